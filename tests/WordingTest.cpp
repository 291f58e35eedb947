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

    // After a change of mode or new names, an end of a game that names who took the last stick no longer
    // fits, and nothing of it is told.
    void anEndUnderAnotherLineUpIsNotTold() {
        for (LastStick last : {LastStick::ByPlayer, LastStick::ByComputer}) {
            trelvo::State state;
            state.narration = Narration{0, 1, last, 0};
            state.lineUp = 1;
            QCOMPARE(narrationText(state, {QStringLiteral("Anna"), QStringLiteral("Ben")}), QString());
        }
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
    }

    void emptyNamesShowAsTheirPlace() {
        QFETCH(QString, typed);
        QFETCH(Player, player);
        QFETCH(QString, shown);
        QCOMPARE(shownName(typed, player), shown);
    }

    // One line up to half the screen's width, more lines beyond, cut short at half its height; never markup.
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

        const QString name3(10000, u'w');
        const QString tip3 = look::toolTip(name3, &where);
        QVERIFY(lines(tip3) * metrics.height() <= half.height());
        QVERIFY(tip3.contains(u'…'));
    }
};

QTEST_MAIN(WordingTest)
#include "WordingTest.moc"
