// The event sounds: which sound each thing the game does asks for, that the window plays them only where
// "Töne" is checked, and, through libcanberra itself in a process of its own, that a run where nothing can
// play them says so once and writes nothing else.

#include "access/EventSounds.h"

#include "ProgramFixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

#include <cstring>
#include <memory>

Q_DECLARE_METATYPE(trelvo::Events)
Q_DECLARE_METATYPE(std::optional<Sound>)

namespace {

// What the window asked to be played, in order.
class Recorder : public SoundOutput {
public:
    explicit Recorder(std::vector<Sound>& played) : played_(played) {}
    void play(Sound sound) override { played_.push_back(sound); }

private:
    std::vector<Sound>& played_;
};

// This program in a process of its own that plays two sounds through the desktop's sounds, under
// `environment`, and what it wrote to the standard error output.
QString errorOutputOfTwoSounds(const QStringList& environment) {
    QProcess child;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : environment)
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    child.setProcessEnvironment(variables);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--play-two-sounds")});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return QStringLiteral("(the child did not end well: %1)").arg(child.exitCode());
    return QString::fromUtf8(child.readAllStandardError());
}

} // namespace

class EventSoundsTest : public QObject {
    Q_OBJECT

private slots:
    void eachEventAsksForItsSound_data() {
        using namespace trelvo;
        QTest::addColumn<Events>("events");
        QTest::addColumn<std::optional<Sound>>("sound");
        QTest::addColumn<QString>("id");
        const State at;
        QTest::newRow("a stick taken")
            << Events{StickTaken{3}} << std::optional{Sound::StickTaken} << "audio-volume-change";
        QTest::newRow("a hand-over") << Events{HandedOver{}} << std::optional{Sound::TurnClosed} << "message";
        QTest::newRow("the computer's answer")
            << Events{ComputerTook{2}} << std::optional{Sound::ComputerMoved} << "message-new-instant";
        QTest::newRow("a take and the answer, told as one")
            << Events{StickTaken{1}, ComputerTook{1}} << std::optional{Sound::ComputerMoved}
            << "message-new-instant";
        QTest::newRow("the computer took the last")
            << Events{Told{Message::Won, at}, ComputerTook{1}} << std::optional{Sound::RowWon} << "complete";
        QTest::newRow("the last stick taken") << Events{StickTaken{1}, Told{Message::Lost, at}}
                                              << std::optional{Sound::RowLost} << "dialog-warning";
        QTest::newRow("a penalty and its row") << Events{Told{Message::Cheated, at}, RowLaidOut{15}}
                                               << std::optional{Sound::Cheated} << "suspend-error";
        QTest::newRow("a fresh row the computer opens")
            << Events{RowLaidOut{15}, ComputerTook{2}} << std::optional{Sound::RowLaidOut} << "service-login";
        QTest::newRow("a press after the end")
            << Events{PressedAfterEnd{}} << std::optional{Sound::CannotAct} << "bell";
        QTest::newRow("who begins, chosen") << Events{StarterChosen{}} << std::optional<Sound>{} << QString();
        QTest::newRow("the beginning") << Events{Begun{}} << std::optional<Sound>{} << QString();
    }

    // One sound an operation, its most telling event's, by the theme's name for it.
    void eachEventAsksForItsSound() {
        QFETCH(trelvo::Events, events);
        QFETCH(std::optional<Sound>, sound);
        QFETCH(QString, id);
        QCOMPARE(soundOf(newsOf(events, trelvo::State::initial())), sound);
        if (sound)
            QCOMPARE(QString::fromLatin1(soundEventId(*sound)), id);
    }

    // Each sound is a file of its own in the desktop's theme, followed through the theme's links: a
    // penalty never sounds like a lost row.
    void eachSoundIsAFileOfItsOwn() {
        QMap<QString, QString> soundOfFile;
        for (int k = 0; k <= int(Sound::CannotAct); ++k) {
            const QString id = QString::fromLatin1(soundEventId(Sound(k)));
            const QString file =
                QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                       QStringLiteral("sounds/freedesktop/stereo/%1.oga").arg(id));
            QVERIFY2(!file.isEmpty(), qPrintable(id + QStringLiteral(" is not in the theme")));
            const QString played = QFileInfo(file).canonicalFilePath();
            QVERIFY2(
                !soundOfFile.contains(played),
                qPrintable(QStringLiteral("%1 and %2 play %3").arg(soundOfFile.value(played), id, played)));
            soundOfFile.insert(played, id);
        }
    }

    // Unchecked at the start where no screen reader runs (the test has no session bus), the window plays
    // nothing; checked, each operation's sound, and a zoom key that cannot act.
    void theWindowPlaysWhereTonesAreChecked() {
        Program p;
        std::vector<Sound> played;
        p.Form1.setSoundOutput(std::make_unique<Recorder>(played));
        QVERIFY(!p.action(QString(controls::window::soundsItem))->isChecked());
        p.takeFromLeft(1);
        QVERIFY(played.empty());
        p.action(QString(controls::window::soundsItem))->trigger();
        p.takeFromLeft(1);
        p.click(QString::fromLatin1(role::closeTurn));
        p.action(QString(controls::window::smallerItem))->trigger(); // at the designed size already
        QCOMPARE(played, (std::vector<Sound>{Sound::StickTaken, Sound::ComputerMoved, Sound::CannotAct}));
        p.action(QString(controls::window::soundsItem))->trigger();
        p.takeFromLeft(1);
        QCOMPARE(played.size(), std::size_t(3));
    }

    // Through libcanberra itself, where nothing can play: no sound card ALSA can open (its configuration
    // gone) and no sound server. Said once for both sounds, in the program's own words, and nothing of
    // ALSA's own; where the theme lacks the sound, that is said instead.
    void aRunThatCannotPlayTellsOnce_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("told");
        const QStringList nothingPlays{QStringLiteral("CANBERRA_DRIVER=alsa"),
                                       QStringLiteral("ALSA_CONFIG_PATH=/nonexistent/alsa.conf")};
        QTest::newRow("no device, the theme there")
            << nothingPlays
            << "trelvo: Die Töne bleiben stumm: Weder ein Tonserver noch ein Tongerät spielt sie ab.\n";
        QTest::newRow("no theme") << (nothingPlays +
                                      QStringList{QStringLiteral("XDG_DATA_DIRS=/nonexistent")})
                                  << "trelvo: Die Töne bleiben stumm: Das Klangthema hat den Klang "
                                     "„audio-volume-change“ nicht; unter Debian bringt ihn das Paket "
                                     "sound-theme-freedesktop.\n";
    }

    void aRunThatCannotPlayTellsOnce() {
        QFETCH(QStringList, environment);
        QFETCH(QString, told);
        QCOMPARE(errorOutputOfTwoSounds(environment), told);
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--play-two-sounds") == 0) {
        QCoreApplication application(argc, argv);
        const std::unique_ptr<SoundOutput> sounds = desktopSounds();
        sounds->play(Sound::StickTaken);
        sounds->play(Sound::ComputerMoved);
        return 0;
    }
    QApplication application(argc, argv);
    EventSoundsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EventSoundsTest.moc"
