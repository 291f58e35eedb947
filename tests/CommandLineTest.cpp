// The program started from a shell with no display, or with one that cannot be reached: what each
// command line prints and how it ends.

#include "Version.h"

#include <QProcess>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void eachInvocationPrintsItsLineAndEnds_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");       // standard output starts with this; empty: prints nothing
        QTest::addColumn<QStringList>("error"); // the one line on standard error holds each of these
        QTest::addColumn<QStringList>("environment"); // set for the start, beside no display at all
        const QString version = QStringLiteral("Trelvo %1\n").arg(QLatin1String(trelvo::version));
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Aufruf: trelvo [Optionen]\n"
                                << QStringList{} << QStringList{};
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Aufruf: trelvo [Optionen]\n"
                            << QStringList{} << QStringList{};
        QTest::newRow("--help-all is not offered")
            << QStringList{"--help-all"} << 1 << ""
            << QStringList{"trelvo: Unbekannte Option „help-all“. Mehr mit „trelvo --help“."}
            << QStringList{};
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QStringList{}
                                   << QStringList{};
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QStringList{} << QStringList{};
        QTest::newRow("a toolkit option passes")
            << QStringList{"-platform", "offscreen", "-v"} << 0 << version << QStringList{} << QStringList{};
        QTest::newRow("unknown option")
            << QStringList{"--farbe=rot"} << 1 << ""
            << QStringList{"trelvo: Unbekannte Option „farbe“. Mehr mit „trelvo --help“."} << QStringList{};
        QTest::newRow("stray argument")
            << QStringList{"spielstand.txt"} << 1 << ""
            << QStringList{"trelvo: Unerwartetes Argument „spielstand.txt“. Mehr mit „trelvo --help“."}
            << QStringList{};
        QTest::newRow("no display") << QStringList{} << 1 << ""
                                    << QStringList{"trelvo: Keine grafische Oberfläche gefunden"}
                                    << QStringList{};
        const QString unreachable =
            QStringLiteral("trelvo: Keine grafische Oberfläche erreichbar (versucht: ");
        QTest::newRow("no X server on the display")
            << QStringList{} << 1 << "" << QStringList{unreachable + "X11-Anzeige „:77“)"}
            << QStringList{"DISPLAY=:77"};
        QTest::newRow("no Wayland compositor")
            << QStringList{} << 1 << "" << QStringList{unreachable + "Wayland-Anzeige „nirgends“)"}
            << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=nirgends"};
        QTest::newRow("no such platform")
            << QStringList{} << 1 << "" << QStringList{unreachable + "Plattform „gibtsnicht“)"}
            << QStringList{"QT_QPA_PLATFORM=gibtsnicht"};
        QTest::newRow("no such platform on the command line")
            << QStringList{"-platform", "gibtsnicht"} << 1 << ""
            << QStringList{unreachable + "Plattform „gibtsnicht“)"} << QStringList{};
        QTest::newRow("neither of two displays")
            << QStringList{} << 1 << ""
            << QStringList{unreachable + "Wayland-Anzeige „nirgends“, X11-Anzeige „:77“)"}
            << QStringList{"DISPLAY=:77", "WAYLAND_DISPLAY=nirgends"};
    }

    void eachInvocationPrintsItsLineAndEnds() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QStringList, error);
        QFETCH(QStringList, environment);
        QProcess trelvo;
        QProcessEnvironment started = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            started.remove(QLatin1String(variable));
        started.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        for (const QString& setting : std::as_const(environment))
            started.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        trelvo.setProcessEnvironment(started);
        trelvo.start(QStringLiteral(TRELVO_BINARY), arguments);
        QVERIFY(trelvo.waitForFinished(20000));
        QCOMPARE(trelvo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(trelvo.exitCode(), exitCode);
        const QString printed = QString::fromUtf8(trelvo.readAllStandardOutput());
        const QString complaint = QString::fromUtf8(trelvo.readAllStandardError());
        QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
        if (error.isEmpty()) {
            QCOMPARE(complaint, QString());
        } else {
            QCOMPARE(complaint.count(u'\n'), 1);
            for (const QString& part : error)
                QVERIFY2(complaint.contains(part), qPrintable(complaint));
        }
    }
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
