// What the main window keeps of a game beyond the rules' state: the names as shown, what the narration
// line tells of, and what the screen reader has yet to be told, once.

#include "table/NewsLog.h"

#include "Game.h"

#include <QTest>

using namespace trelvo;

class NewsLogTest : public QObject {
    Q_OBJECT

private slots:
    // Everything recorded since the last announcement is told once, worded when it is taken; what was
    // forgotten is not told.
    void eachEventIsToldOnce() {
        NewsLog log;
        Game game;
        log.record(game.begin());
        log.record(game.takeStick(15));
        const std::array<QString, 2> starters{QStringLiteral("Anwender"), QStringLiteral("Computer")};
        QCOMPARE(log.takeAnnouncement(game.state(), starters), QStringLiteral("Noch 14 Streichhölzer."));
        QCOMPARE(log.takeAnnouncement(game.state(), starters), QString());
        log.record(game.takeStick(14));
        log.forgetUntold();
        QCOMPARE(log.takeAnnouncement(game.state(), starters), QString());
        log.record(game.closeTurn()); // two taken: the computer answers 13 with a coin flip, 1
        QCOMPARE(log.takeAnnouncement(game.state(), starters),
                 QStringLiteral("Computer nimmt 1 Streichholz. Noch 12 Streichhölzer."));
        QCOMPARE(log.view(game.state(), {}).narration.whole(),
                 QStringLiteral("Computer nimmt 1 Streichholz."));
    }

    // The score lines carry "Computer" and "Anwender" until the players are named, then their names as
    // shown, as the rules keep them; a name left empty is the place's own, and a name is one line. Back
    // against the computer, the names are gone.
    void namesAsShown() {
        Game game;
        const State& s = game.state();
        QCOMPARE(NewsLog::scoreCaption(s, 0), QStringLiteral("Computer"));
        QCOMPARE(NewsLog::scoreCaption(s, 1), QStringLiteral("Anwender"));
        QCOMPARE(NewsLog::names(s)[1], QStringLiteral("Spieler 2"));
        (void)game.confirmSettings(15, Mode::TwoPlayers);
        (void)game.confirmPlayers(NewsLog::namePlayers(QStringLiteral("Anna\nLena"), QStringLiteral("  ")));
        QCOMPARE(NewsLog::scoreCaption(s, 0), NewsLog::names(s)[0]);
        QCOMPARE(NewsLog::scoreCaption(s, 1), QStringLiteral("Spieler 2"));
        QVERIFY(!NewsLog::names(s)[0].contains(u'\n'));
        QVERIFY(NewsLog::names(s)[0].startsWith(QStringLiteral("Anna")));
        (void)game.confirmSettings(15, Mode::Computer);
        QCOMPARE(NewsLog::scoreCaption(s, 0), QStringLiteral("Computer"));
        QCOMPARE(NewsLog::names(s)[0], QStringLiteral("Spieler 1"));
    }
};

QTEST_MAIN(NewsLogTest)
#include "NewsLogTest.moc"
