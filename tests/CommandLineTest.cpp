// The program started from a shell with no display, or with one that cannot be reached: what each
// command line prints and how it ends.

#include "words/Version.h"

#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QProcess>
#include <QTest>

// Both tests start the built binary at TRELVO_BINARY as a child process and judge it from outside,
// by how it ends and by the bytes on its two output streams. The slot ending in _data supplies the
// rows for the slot of the same name, which Qt Test runs once per row.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // The values of a row are streamed in the order in which the columns are added, and QFETCH
    // finds them by column name and exact type, so a new column means a new value in every row.
    void eachInvocationPrintsItsLineAndEnds_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");       // standard output starts with this; empty: prints nothing
        QTest::addColumn<QStringList>("error"); // the one line on standard error holds each of these
        QTest::addColumn<QStringList>("environment"); // set for the start, beside no display at all
        // Built from the constant in the header, so that a new version number needs no change in
        // the rows.
        const QString version = QStringLiteral("Trelvo %1\n").arg(QLatin1String(trelvo::version));
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Aufruf: trelvo [Optionen]\n"
                                << QStringList{} << QStringList{};
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Aufruf: trelvo [Optionen]\n"
                            << QStringList{} << QStringList{};
        QTest::newRow("--help-all is not offered")
            << QStringList{"--help-all"} << 1 << ""
            << QStringList{"trelvo: Unbekannte Option „help-all“. Mehr mit „trelvo --help“."}
            << QStringList{};
        // Every start is under LANG=C, which is not UTF-8; these under locales that override it.
        QTest::newRow("--help, LC_ALL=POSIX") << QStringList{"--help"} << 0 << "Aufruf: trelvo [Optionen]\n"
                                              << QStringList{} << QStringList{"LC_ALL=POSIX"};
        // LC_ALL outranks both LC_CTYPE and LANG. The German quotation marks „ and “ do not exist
        // in Latin-1, yet the row expects them, because the slot decodes the output as UTF-8
        // whatever the locale says.
        QTest::newRow("unknown option, a Latin-1 locale")
            << QStringList{"-x"} << 1 << ""
            << QStringList{"trelvo: Unbekannte Option „x“. Mehr mit „trelvo --help“."}
            << QStringList{"LC_ALL=de_DE.ISO-8859-1", "LC_CTYPE=de_DE"};
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QStringList{}
                                   << QStringList{};
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QStringList{} << QStringList{};
        // The toolkit's option and its value must both be used up before the program judges the
        // rest; otherwise "offscreen" would count as a stray argument.
        QTest::newRow("a toolkit option passes")
            << QStringList{"-platform", "offscreen", "-v"} << 0 << version << QStringList{} << QStringList{};
        // The complaint names the option without its dashes and without the value: "--farbe=rot"
        // is reported as „farbe“.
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
        // The common beginning ends at the open bracket. Each row adds what was tried and the
        // closing bracket, which pins down that nothing else is listed after it.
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
        // With both displays set and no platform named, both attempts must be listed, Wayland
        // first, although the row sets DISPLAY first.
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
        // The child inherits the test's environment except for the display variables. They are
        // removed before the row's settings go in; the other way round, a row's own DISPLAY=:77
        // would be lost again.
        QProcessEnvironment started = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            started.remove(QLatin1String(variable));
        started.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        // Splits at the first equals sign: "LC_ALL=POSIX" gives the name LC_ALL and the value
        // POSIX. The second call takes everything up to the end, so a value may itself contain an
        // equals sign.
        for (const QString& setting : std::as_const(environment))
            started.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        trelvo.setProcessEnvironment(started);
        trelvo.start(QStringLiteral(TRELVO_BINARY), arguments);
        // Fails if the program cannot be started or is still running after 20 seconds, for
        // instance because it opened a window instead of ending.
        QVERIFY(trelvo.waitForFinished(20000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(trelvo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(trelvo.exitCode(), exitCode);
        const QString printed = QString::fromUtf8(trelvo.readAllStandardOutput());
        const QString complaint = QString::fromUtf8(trelvo.readAllStandardError());
        // Every text starts with the empty string, so an empty expectation needs its own test that
        // nothing was printed.
        QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
        if (error.isEmpty()) {
            QCOMPARE(complaint, QString());
        } else {
            // Exactly one line break means one complete line, without further messages from the
            // toolkit.
            QCOMPARE(complaint.count(u'\n'), 1);
            for (const QString& part : error)
                QVERIFY2(complaint.contains(part), qPrintable(complaint));
        }
    }

    // As after a build from source without Debian's qt6-translations-l10n: the toolkit's translations
    // folder is empty, in a mount namespace of the test's own. The game still starts, and says in one
    // German line what is missing and which package brings it.
    void startsWithoutTheToolkitsCatalogueAndSaysWhatIsMissing() {
        // The same path is covered by the empty mount below and expected in the message at the
        // end.
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QProcess trelvo;
        QProcessEnvironment started = QProcessEnvironment::systemEnvironment();
        started.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        started.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        trelvo.setProcessEnvironment(started);
        // The arguments after the script become its $0, the binary, and $1, the folder. Mapping to
        // root in a new user namespace is what permits the mount. With exec the game takes the
        // place of the shell, so state() and kill() below concern the game itself.
        trelvo.start(QStringLiteral("unshare"),
                     {QStringLiteral("--map-root-user"), QStringLiteral("--mount"), QStringLiteral("sh"),
                      QStringLiteral("-c"), QStringLiteral("mount -t tmpfs none \"$1\" && exec \"$0\""),
                      QStringLiteral(TRELVO_BINARY), folder});
        QVERIFY(trelvo.waitForStarted(5000));
        // No event loop here: the output is read as it comes.
        QString complaint;
        QElapsedTimer waited;
        waited.start();
        while (!complaint.contains(u'\n') && trelvo.state() == QProcess::Running &&
               !waited.hasExpired(20000)) {
            // The short wait lets the loop look again at the process and the time limit even when
            // nothing is printed.
            trelvo.waitForReadyRead(100);
            complaint += QString::fromUtf8(trelvo.readAllStandardError());
        }
        // An error from unshare itself means the machine refuses the namespace, which says nothing
        // about the game, so the test is skipped.
        if (trelvo.state() == QProcess::NotRunning && complaint.startsWith(QLatin1String("unshare:")))
            QSKIP(qPrintable(QStringLiteral("no mount namespace to be had here: ") + complaint));
        // Still running a while later: it started and plays, in spite of the missing texts.
        trelvo.waitForFinished(500);
        // Noted before the kill, after which the process would have ended in any case.
        const bool running = trelvo.state() == QProcess::Running;
        trelvo.kill();
        trelvo.waitForFinished(5000);
        complaint += QString::fromUtf8(trelvo.readAllStandardError());
        QVERIFY2(running, qPrintable(complaint));
        // What the toolkit prints of its offscreen platform may follow.
        QCOMPARE(
            complaint.section(u'\n', 0, 0),
            QStringLiteral("trelvo: Die deutschen Texte der Qt-Bibliothek fehlen (qtbase_de.qm in „%1“); "
                           "Standardknöpfe und Kontextmenüs bleiben englisch. Unter Debian bringt sie "
                           "das Paket qt6-translations-l10n.")
                .arg(folder));
    }
};

// No application object is created: the test needs no display of its own, and QProcess works here
// through its blocking waits.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
