// The program started from a shell with no display: what each command line prints and how it ends.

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
        const QString version = QStringLiteral("Trelvo %1\n").arg(QLatin1String(trelvo::version));
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Aufruf: " << QStringList{};
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Aufruf: " << QStringList{};
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QStringList{};
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QStringList{};
        QTest::newRow("a toolkit option passes")
            << QStringList{"-platform", "offscreen", "-v"} << 0 << version << QStringList{};
        QTest::newRow("unknown option") << QStringList{"--farbe=rot"} << 1 << ""
                                        << QStringList{"trelvo: ", "farbe", "Mehr mit „trelvo --help“."};
        QTest::newRow("stray argument")
            << QStringList{"spielstand.txt"} << 1 << ""
            << QStringList{"trelvo: unerwartetes Argument „spielstand.txt“. Mehr mit „trelvo --help“."};
        QTest::newRow("no display") << QStringList{} << 1 << ""
                                    << QStringList{"trelvo: keine grafische Oberfläche gefunden"};
    }

    void eachInvocationPrintsItsLineAndEnds() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QStringList, error);
        QProcess trelvo;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(variable));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        trelvo.setProcessEnvironment(environment);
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
