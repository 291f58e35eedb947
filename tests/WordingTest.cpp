#include "Wording.h"

#include "Look.h"

#include <QFontMetrics>
#include <QScreen>
#include <QTest>
#include <QToolTip>

using trelvo::LastStick;
using trelvo::Message;
using trelvo::Mode;
using trelvo::Narration;
using trelvo::Player;

Q_DECLARE_METATYPE(LastStick)
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(Player)
Q_DECLARE_METATYPE(trelvo::Happened)

class WordingTest : public QObject {
    Q_OBJECT

private slots:
    void messagesReadAsTheGameShowsThem() {
        QCOMPARE(messageText(Message::Lost), QStringLiteral("Verloren"));
        QCOMPARE(messageText(Message::Won), QStringLiteral("Gewonnen"));
        QCOMPARE(messageText(Message::Cheated), QStringLiteral("Geschummelt"));
    }

    void narrationTellsWhatTheGameDid_data() {
        QTest::addColumn<int>("laidOut");
        QTest::addColumn<int>("computerTook");
        QTest::addColumn<LastStick>("lastStick");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<Player>("onTurn");
        QTest::addColumn<QString>("text");
        const auto over = [](const QString& who) {
            return QStringLiteral(
                       "Spiel vorbei: %1 das letzte Streichholz genommen. „Weiter“ legt eine neue Reihe.")
                .arg(who);
        };
        const LastStick none = LastStick::NotTaken;
        QTest::newRow("nothing") << 0 << 0 << none << Mode::Computer << Player::One << "";
        QTest::newRow("a row") << 15 << 0 << none << Mode::Computer << Player::One
                               << QStringLiteral("Neue Reihe mit 15 Streichhölzern.");
        QTest::newRow("one stick") << 0 << 1 << none << Mode::Computer << Player::One
                                   << QStringLiteral("Computer nimmt 1 Streichholz.");
        QTest::newRow("three sticks") << 0 << 3 << none << Mode::TwoPlayers << Player::Two
                                      << QStringLiteral("Computer nimmt 3 Streichhölzer.");
        QTest::newRow("a row the computer opened")
            << 18 << 1 << none << Mode::Computer << Player::One
            << QStringLiteral("Neue Reihe mit 18 Streichhölzern. Computer nimmt 1 Streichholz.");
        QTest::newRow("the user took the last stick")
            << 0 << 0 << LastStick::ByPlayer << Mode::Computer << Player::One << over("Du hast");
        QTest::newRow("the computer had to take it")
            << 0 << 1 << LastStick::ByComputer << Mode::Computer << Player::One << over("Der Computer hat");
        QTest::newRow("player 1 took it")
            << 0 << 0 << LastStick::ByPlayer << Mode::TwoPlayers << Player::One << over("Anna hat");
        QTest::newRow("player 2 took it")
            << 0 << 0 << LastStick::ByPlayer << Mode::TwoPlayers << Player::Two << over("Ben hat");
        QTest::newRow("the computer, between two players")
            << 0 << 2 << LastStick::ByComputer << Mode::TwoPlayers << Player::Two << over("Der Computer hat");
    }

    void narrationTellsWhatTheGameDid() {
        QFETCH(int, laidOut);
        QFETCH(int, computerTook);
        QFETCH(LastStick, lastStick);
        QFETCH(Mode, mode);
        QFETCH(Player, onTurn);
        QFETCH(QString, text);
        trelvo::State state;
        state.narration = Narration{laidOut, computerTook, lastStick};
        state.mode = mode;
        state.onTurn = onTurn;
        QCOMPARE(narrationText(state, {QStringLiteral("Anna"), QStringLiteral("Ben")}), text);
    }

    void emptyNamesShowAsTheirPlace_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Player>("player");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty, first") << "" << Player::One << "Spieler 1";
        QTest::newRow("empty, second") << "" << Player::Two << "Spieler 2";
        QTest::newRow("blanks") << "   " << Player::One << "Spieler 1";
        QTest::newRow("tab and newline") << "\t\n" << Player::Two << "Spieler 2";
        QTest::newRow("a name with blanks") << " Anna " << Player::One << " Anna ";
        QTest::newRow("a line break inside") << "An\nna" << Player::Two << "An na";
        QTest::newRow("a line separator inside") << QStringLiteral("An\u2028na") << Player::One << "An na";
        QTest::newRow("a paragraph separator inside")
            << QStringLiteral("An\u2029na") << Player::Two << "An na";
    }

    void emptyNamesShowAsTheirPlace() {
        QFETCH(QString, typed);
        QFETCH(Player, player);
        QFETCH(QString, shown);
        QCOMPARE(shownName(typed, player), shown);
    }

    // After a change of mode or new names, an end of a game that names who took the last stick no longer
    // fits: nothing of it is told, whoever took it; a turn closed on it still tells how to go on.
    void narrationAfterTheEndUnderAnotherLineUp() {
        for (LastStick last : {LastStick::ByPlayer, LastStick::ByComputer}) {
            trelvo::State state;
            state.remaining = 0;
            state.lineUp = 1;
            state.narration = Narration{0, 1, last, 0};
            const std::array<QString, 2> names{QStringLiteral("Al"), QStringLiteral("Bo")};
            QCOMPARE(narrationText(state, names), QString());
            state.narration.pressedAfterEnd = true;
            QCOMPARE(narrationText(state, names),
                     QStringLiteral("Spiel vorbei. „Weiter“ legt eine neue Reihe."));
        }
    }

    // What is told after an operation: the singular where one stick is meant, the names as shown, and
    // nothing where nothing changed.
    void announcementsTellWhatChanged_data() {
        QTest::addColumn<trelvo::Happened>("happened");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<LastStick>("lastStick");
        QTest::addColumn<QString>("text");
        using H = trelvo::Happened;
        QTest::newRow("nothing") << H{} << 12 << Mode::Computer << LastStick::NotTaken << QString();
        QTest::newRow("one stick left")
            << H{0, 0, true, false} << 1 << Mode::Computer << LastStick::NotTaken << "Noch 1 Streichholz.";
        QTest::newRow("the computer takes one")
            << H{0, 1, false, false} << 16 << Mode::Computer << LastStick::NotTaken
            << "Computer nimmt 1 Streichholz. Noch 16 Streichhölzer.";
        QTest::newRow("the computer opens")
            << H{20, 3, false, false} << 17 << Mode::Computer << LastStick::NotTaken
            << "Neue Reihe mit 20 Streichhölzern. Der Computer fängt an und nimmt 3 Streichhölzer. Noch 17 "
               "Streichhölzer.";
        QTest::newRow("a hand-over, the name as typed")
            << H{0, 0, false, true} << 9 << Mode::TwoPlayers << LastStick::NotTaken << "<b>Bo</b> ist dran.";
        QTest::newRow("the last stick, two players")
            << H{0, 0, true, false} << 0 << Mode::TwoPlayers << LastStick::ByPlayer
            << "Spiel vorbei: <b>Bo</b> hat das letzte Streichholz genommen. Stand: Al 3, <b>Bo</b> 4. "
               "„Weiter“ "
               "legt eine neue Reihe.";
        QTest::newRow("a press after the end")
            << H{.pressedAfterEnd = true} << 0 << Mode::Computer << LastStick::NotTaken
            << "Das Spiel ist vorbei. „Weiter“ legt eine neue Reihe.";
        QTest::newRow("the beginning") << H{.begun = true} << 15 << Mode::Computer << LastStick::NotTaken
                                       << "15 Streichhölzer auf dem Tisch.";
        QTest::newRow("a new series")
            << H{.laidOut = 15, .scoresCleared = true} << 15 << Mode::TwoPlayers << LastStick::NotTaken
            << "Neues Spiel. Stand: Al 3, <b>Bo</b> 4. Neue Reihe mit 15 Streichhölzern. <b>Bo</b> ist dran.";
        QTest::newRow("the computer's move, two players")
            << H{.computerTook = 2} << 7 << Mode::TwoPlayers << LastStick::NotTaken
            << "Computer nimmt 2 Streichhölzer. Noch 7 Streichhölzer. <b>Bo</b> ist dran.";
    }

    void announcementsTellWhatChanged() {
        QFETCH(trelvo::Happened, happened);
        QFETCH(int, remaining);
        QFETCH(Mode, mode);
        QFETCH(LastStick, lastStick);
        QFETCH(QString, text);
        trelvo::State state;
        state.remaining = remaining;
        state.mode = mode;
        state.onTurn = Player::Two;
        state.firstLineWins = 3;
        state.secondLineWins = 4;
        state.narration.lastStick = lastStick;
        const std::array<QString, 2> names{QStringLiteral("Al"), QStringLiteral("<b>Bo</b>")};
        std::optional<trelvo::Told> told; // the box that ends a game
        if (lastStick != LastStick::NotTaken)
            told = trelvo::Told{Message::Lost, state};
        QCOMPARE(announcementText({told, state, happened}, names, {names, names}), text);
    }

    // A choice of who begins is told with the chosen item's caption, and with a move it comes last.
    void aChoiceOfWhoBeginsIsToldWithItsCaption() {
        const Captions captions{{QStringLiteral("Computer"), QStringLiteral("Anwender")},
                                {QStringLiteral("Anwender"), QStringLiteral("Computer")}};
        trelvo::State state;
        state.starter = trelvo::Starter::Computer;
        QCOMPARE(announcementText({{}, state, {.starterChosen = true}}, {}, captions),
                 QStringLiteral("Wer fängt an: Computer. Das gilt ab der nächsten Reihe."));
        state.starter = trelvo::Starter::User;
        state.remaining = 12;
        QCOMPARE(
            announcementText({{}, state, {.stickTaken = true, .starterChosen = true}}, {}, captions),
            QStringLiteral("Noch 12 Streichhölzer. Wer fängt an: Anwender. Das gilt ab der nächsten Reihe."));
    }

    // One line up to half the screen's width, more lines beyond, broken between words, cut short at half its
    // height; never markup.
    void toolTipsKeepLongNamesOnFewLines() {
        QWidget where;
        const QSize half = where.screen()->availableGeometry().size() / 2;
        const QFontMetrics metrics(QToolTip::font());
        const auto lines = [](const QString& tip) { return tip.count(QStringLiteral("<br>")) + 1; };

        const QString name1 = QStringLiteral("Maximiliane <b>&</b> Friederike von Hohenzollern-Sigmaringen");
        QVERIFY(metrics.horizontalAdvance(name1) < half.width());
        const QString tip1 = look::toolTip(name1, &where);
        QCOMPARE(lines(tip1), 1);
        QVERIFY(tip1.contains(name1.toHtmlEscaped()));

        const QString name2(3 * half.width() / metrics.horizontalAdvance(u'w'), u'w');
        QCOMPARE(lines(look::toolTip(name2, &where)), 3);

        // Words break between them, never inside one.
        QString name4;
        while (metrics.horizontalAdvance(name4) < 2 * half.width())
            name4 += QStringLiteral("Friederike Maximiliane ");
        const QString tip4 = look::toolTip(name4.trimmed(), &where);
        QCOMPARE(lines(tip4), 3);
        for (qsizetype at = tip4.indexOf(QStringLiteral("<br>")); at != -1;
             at = tip4.indexOf(QStringLiteral("<br>"), at + 1))
            QVERIFY2(tip4.at(at - 1) == u' ' && tip4.at(at + 4).isUpper(), qPrintable(tip4));

        const QString name3(10000, u'w');
        const QString tip3 = look::toolTip(name3, &where);
        QVERIFY(lines(tip3) * metrics.height() <= half.height());
        QVERIFY(tip3.contains(u'…'));
    }
};

QTEST_MAIN(WordingTest)
#include "WordingTest.moc"
