#include "Pixels.h"
#include "ProgramFixture.h"
#include "table/ScoreBox.h"
#include "words/Version.h"

#include <QActionGroup>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QWindow>

#include <cmath>

class spielTest : public QObject {
    Q_OBJECT

private slots:
    void startsAsDesigned();
    void wholeGameLostAgainstTheComputer();
    void wholeGameWonAgainstTheComputer();
    void aStickVanishesBeforeOrAfterVerlorenAsDesigned();
    void cheatingIsPunishedWithAFreshRowOfFifteen();
    void menuItemsShareTheButtonsHandlers();
    void whoBeginsTakesEffectAtTheNextRow();
    void whoBeginsTakesEffectAtTheNextRow_data();
    void keyboardPlaysTheGame();
    void cheatWordOnTheFocusedComputerButton();
    void twoPlayerGameScoresForTheWinner();
    void theLineOfNewsTellsEachTurnOfTwo();
    void endeClosesTheWindow();
    void narrationLineTellsWhatTheGameDid();
    void enterAfterClickingSticksClosesTheTurn();
    void enterAfterClickingSticksClosesTheTurn_data();
    void aClosingBoxGivesTheFocusBack();
    void menuShortcutsAndMnemonics();
    void wholeGameFromTheKeyboardAlone();
    void wholeGameFromTheKeyboardAlone_data();
    void theEndOfAGameIsTold();
    void theEndOfAGameIsTold_data();
};

namespace {

// What the window system does when a modal box closes: the window that opened it is active again.
void activateAgain(Program& p) {
    p.Form1.activateWindow();
    QVERIFY(focusArrivesIn(&p.Form1));
}

} // namespace

void spielTest::startsAsDesigned() {
    Program p;
    QCOMPARE(p.Form1.windowTitle(), QStringLiteral("Pombrel"));
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
    QCOMPARE(p.text(role::nameOnTurn), QStringLiteral("Spieler 1"));
    QCOMPARE(p.text(role::isOnTurn), QStringLiteral("ist  dran!"));
    QCOMPARE(p.text(role::firstScoreCaption), QStringLiteral("Computer:"));
    QCOMPARE(p.text(role::firstScoreWins), QStringLiteral("0"));
    QCOMPARE(p.text(role::secondScoreCaption), QStringLiteral("Anwender:"));
    QCOMPARE(p.text(role::secondScoreWins), QStringLiteral("0"));
    QCOMPARE(p.in<QGroupBox>(role::scoreBox)->title(), QStringLiteral("Gewinne:"));
    QVERIFY(p.in(role::closeTurn)->isVisible());
    QVERIFY(p.in(role::newRow)->isVisible());
    QVERIFY(p.in(role::handOverToOne)->isHidden());
    QVERIFY(p.in(role::handOverToTwo)->isHidden());
    QVERIFY(p.in("Schummel")->isHidden());
    QVERIFY(p.action(role::userStarts)->isChecked());
    QVERIFY(!p.action(role::computerStarts)->isChecked());
    // One choice of two, drawn and told as such (radio items), not two boxes to tick.
    const QActionGroup* starters = p.action(role::userStarts)->actionGroup();
    QVERIFY(starters && starters == p.action(role::computerStarts)->actionGroup() && starters->isExclusive());
    QCOMPARE(QApplication::focusWidget(), p.stick(1));
    QCOMPARE(p.in(role::closeTurn)->geometry(), QRect(136, 184, 75, 25));
    QCOMPARE(p.in(role::newRow)->geometry(), QRect(216, 184, 73, 25));
    QCOMPARE(p.in(role::scoreBox)->geometry(), QRect(8, 152, 113, 81));
    QCOMPARE(p.in(role::nameOnTurn)->pos(), QPoint(88, 8));
    QVERIFY(p.in(role::isOnTurn)->x() >= 192);
    // One line of one font, no higher than designed.
    QCOMPARE(p.in(role::isOnTurn)->font(), p.in(role::nameOnTurn)->font());
    QCOMPARE(p.in(role::isOnTurn)->y(), p.in(role::nameOnTurn)->y());
    QVERIFY(p.in(role::nameOnTurn)->height() <= 29);
    QVERIFY(p.in(role::isOnTurn)->height() <= 29);

    const QStringList items{"&Neues Spiel", "&Weiter", "&Computer", "", "&Ende"};
    QStringList shown;
    for (QAction* a : p.Form1.menuBar()->actions().first()->menu()->actions())
        shown << a->text();
    QCOMPARE(shown, items);
    for (const char* pictured : {"NeuesSpiel1", "Weiter1", "Computer1"})
        QVERIFY2(!p.action(pictured)->icon().pixmap(16).isNull(), pictured);
    QVERIFY(!p.Form1.windowIcon().isNull());
    QVERIFY(!p.E.windowIcon().isNull());
    QVERIFY(!p.Form1.windowIcon().pixmap(32).isNull());
    QVERIFY(p.boxes.seen.empty()); // the computer does not open at start
}

void spielTest::wholeGameLostAgainstTheComputer() {
    Program p;
    // The user always takes one; the computer answers along its winning line to 13, 9, 5 and 1.
    for (int left : {13, 9, 5, 1}) {
        p.takeFromLeft(1);
        p.click(role::closeTurn);
        QCOMPARE(int(visibleSticks(p.Form1).size()), left);
    }
    QVERIFY(p.boxes.seen.empty());
    const int last = visibleSticks(p.Form1).front();
    p.take(last);
    QCOMPARE(p.boxes.texts(), QStringList{"Verloren"});
    QCOMPARE(p.boxes.seen[0].firstScore, QStringLiteral("0")); // raised once the box is dismissed
    QCOMPARE(p.text(role::firstScoreWins), QStringLiteral("1"));
    QCOMPARE(p.text(role::secondScoreWins), QStringLiteral("0"));
    QVERIFY(visibleSticks(p.Form1).empty());

    p.click(role::closeTurn); // the game is decided: no penalty, no second score
    QCOMPARE(p.boxes.seen.size(), size_t(1));
    QCOMPARE(p.text(role::secondScoreWins), QStringLiteral("0"));

    p.click(role::newRow);
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
    QCOMPARE(p.text(role::firstScoreWins), QStringLiteral("1"));
}

void spielTest::wholeGameWonAgainstTheComputer() {
    Program p;
    // Leaving the computer 13, 9, 5 and 1 forces it onto its coin flips (1, 1, 2) and then the last stick.
    p.takeFromLeft(2); // 13; it takes 1
    p.click(role::closeTurn);
    p.takeFromLeft(3); // 9; it takes 1
    p.click(role::closeTurn);
    p.takeFromLeft(3); // 5; it takes 2
    p.click(role::closeTurn);
    QCOMPARE(int(visibleSticks(p.Form1).size()), 3);
    p.takeFromLeft(2); // 1
    p.click(role::closeTurn);
    QCOMPARE(p.boxes.texts(), QStringList{"Gewonnen"});
    QCOMPARE(int(p.boxes.seen[0].standing.size()), 1); // the box comes before the computer takes it
    QCOMPARE(p.boxes.seen[0].secondScore, QStringLiteral("0"));
    QVERIFY(visibleSticks(p.Form1).empty());
    QCOMPARE(p.text(role::secondScoreWins), QStringLiteral("1"));
    QCOMPARE(p.text(role::firstScoreWins), QStringLiteral("0"));
}

void spielTest::aStickVanishesBeforeOrAfterVerlorenAsDesigned() {
    // Play down to one stick of the given number, then take it.
    for (int last : {7, 12, 14, 15}) {
        Program p;
        for (int k = 15; k >= 1; --k)
            if (k != last && int(visibleSticks(p.Form1).size()) > 1)
                p.take(k);
        p.take(last);
        QCOMPARE(p.boxes.texts(), QStringList{"Verloren"});
        const bool standsDuringBox = last != 12 && last != 15;
        QCOMPARE(p.boxes.seen[0].standing == std::vector{last}, standsDuringBox);
        QVERIFY(p.stick(last)->isHidden());
    }
}

void spielTest::cheatingIsPunishedWithAFreshRowOfFifteen() {
    Program p;
    p.confirmSettings(20);
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(20));
    p.takeFromLeft(4);
    p.click(role::closeTurn);
    QCOMPARE(p.boxes.texts(), QStringList{"Geschummelt"});
    QCOMPARE(p.boxes.seen[0].standing, sticksUpTo(16)); // the row as it stood, before the reset
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
    p.click(role::closeTurn); // nothing taken
    QCOMPARE(p.boxes.texts(), (QStringList{"Geschummelt", "Geschummelt"}));
}

void spielTest::menuItemsShareTheButtonsHandlers() {
    Program p;
    p.take(15);
    p.action(controls::window::Computer1)->trigger(); // 14: the computer takes 1
    QCOMPARE(int(visibleSticks(p.Form1).size()), 13);
    p.action(controls::window::Computer1)->trigger();
    QCOMPARE(p.boxes.texts(), QStringList{"Geschummelt"});

    p.takeFromLeft(3);
    p.action(controls::window::Weiter1)->trigger();
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));

    // Lose a game, then start a new series: the score goes back to zero.
    p.takeFromLeft(14);
    p.take(1);
    QCOMPARE(p.text(role::firstScoreWins), QStringLiteral("1"));
    p.action(controls::window::Weiter1)->trigger();
    QCOMPARE(p.text(role::firstScoreWins), QStringLiteral("1"));
    p.take(3);
    p.action(controls::window::NeuesSpiel1)->trigger();
    QCOMPARE(p.text(role::firstScoreWins), QStringLiteral("0"));
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
}

void spielTest::whoBeginsTakesEffectAtTheNextRow_data() {
    QTest::addColumn<QString>("newRow");
    QTest::newRow("Weiter") << "Weiter1";
    QTest::newRow("Neues Spiel") << "NeuesSpiel1";
}

void spielTest::whoBeginsTakesEffectAtTheNextRow() {
    QFETCH(QString, newRow);
    Program p;
    p.action(role::computerStarts)->trigger();
    QCOMPARE(p.Form1.game().state().starter, trelvo::Starter::Computer);
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15)); // nothing else changes yet

    p.action(newRow.toLatin1())->trigger();
    QCOMPARE(visibleSticks(p.Form1), (std::vector{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));

    p.action(role::userStarts)->trigger();
    QCOMPARE(p.Form1.game().state().starter, trelvo::Starter::User);
    p.action(newRow.toLatin1())->trigger();
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
    // The items are a choice of one: choosing the checked one again keeps it, and the game, as they are.
    p.action(role::userStarts)->trigger();
    QVERIFY(p.action(role::userStarts)->isChecked());
    QVERIFY(!p.action(role::computerStarts)->isChecked());
    QCOMPARE(p.Form1.game().state().starter, trelvo::Starter::User);
}

void spielTest::keyboardPlaysTheGame() {
    Program p;
    QTest::keyClick(p.stick(1), Qt::Key_Return); // a focused stick answers Enter...
    QVERIFY(p.stick(1)->isHidden());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // the focus stayed with the window
    QCOMPARE(int(visibleSticks(p.Form1).size()), 14);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // on from stick 1's place
    QCOMPARE(QApplication::focusWidget(), p.stick(2));
    QTest::keyClick(p.stick(2), Qt::Key_Space); // ...and Space
    QCOMPARE(int(visibleSticks(p.Form1).size()), 13);
    p.in(role::closeTurn)->setFocus();
    QTest::keyClick(p.in(role::closeTurn), Qt::Key_Return); // 13: the computer flips a coin and takes 1
    QCOMPARE(int(visibleSticks(p.Form1).size()), 12);
    QVERIFY(p.boxes.seen.empty());

    // Enter on no push button presses the Computer button: nothing taken, so it is cheating.
    QTest::keyClick(&p.Form1, Qt::Key_Return);
    QCOMPARE(p.boxes.texts(), QStringList{"Geschummelt"});

    p.in(role::newRow)->setFocus();
    p.take(15);
    QTest::keyClick(p.in(role::newRow), Qt::Key_Return);
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
}

void spielTest::cheatWordOnTheFocusedComputerButton() {
    Program p;
    p.takeFromLeft(5); // five taken: the Computer button would punish this
    QWidget* computer = p.in(role::closeTurn);
    computer->setFocus();
    QTest::keyClicks(computer, QStringLiteral("OZT")); // wrong order: emptied, no move
    QCOMPARE(int(visibleSticks(p.Form1).size()), 10);
    QTest::keyClicks(computer, QStringLiteral("zot")); // lower case is ignored
    QCOMPARE(int(visibleSticks(p.Form1).size()), 10);
    QTest::keyClicks(computer, QStringLiteral("ZOT"));
    QCOMPARE(int(visibleSticks(p.Form1).size()), 9); // from 10 it takes 1
    QVERIFY(p.boxes.seen.empty());
    QVERIFY(p.in("Schummel")->isHidden());
}

// Of two players, every take and every hand-over tells in the line of news what happened and whose turn
// it is, as the computer's moves do against it.
void spielTest::theLineOfNewsTellsEachTurnOfTwo() {
    Program p;
    p.nameThePlayers("Anna", "Ben");
    const std::pair<std::function<void()>, QString> steps[] = {
        {[] {}, ""}, // the game begins with the row as it lies
        {[&p] { p.takeFromLeft(1); }, "Anna hat 1 Streichholz genommen. Noch 14 Streichhölzer."},
        {[&p] { p.takeFromLeft(1); }, "Anna hat 2 Streichhölzer genommen. Noch 13 Streichhölzer."},
        {[&p] { p.click(role::handOverToTwo); }, "Noch 13 Streichhölzer. Ben ist dran."},
        {[&p] { p.takeFromLeft(1); }, "Ben hat 1 Streichholz genommen. Noch 12 Streichhölzer."},
        {[&p] { p.click(role::handOverToOne); }, "Noch 12 Streichhölzer. Anna ist dran."},
        {[&p] { p.takeFromLeft(1); }, "Anna hat 1 Streichholz genommen. Noch 11 Streichhölzer."},
        {[&p] { p.action(controls::window::Computer1)->trigger(); }, "Computer nimmt 2 Streichhölzer."},
        {[&p] { p.click(role::handOverToTwo); },
         "Neue Reihe mit 15 Streichhölzern."}, // nothing taken: Geschummelt
    };
    for (const auto& [step, line] : steps) {
        step();
        QCOMPARE(p.text(controls::window::narration), line);
    }
    QCOMPARE(p.boxes.texts(), QStringList{"Geschummelt"});
}

void spielTest::twoPlayerGameScoresForTheWinner() {
    Program p;
    p.nameThePlayers("Anna", "Ben");
    QVERIFY(p.in(role::closeTurn)->isHidden());
    QCOMPARE(p.text(role::nameOnTurn), QStringLiteral("Anna"));
    QCOMPARE(p.text(role::firstScoreCaption), QStringLiteral("Anna:"));
    QCOMPARE(p.text(role::secondScoreCaption), QStringLiteral("Ben:"));

    // Anna and Ben alternate, three sticks a turn, until Ben must take the last stick.
    p.takeFromLeft(3);
    p.click(role::handOverToTwo);
    QCOMPARE(p.text(role::nameOnTurn), QStringLiteral("Ben"));
    p.click(role::handOverToOne); // nothing taken: cheating, a fresh row of 15
    QCOMPARE(p.boxes.texts(), QStringList{"Geschummelt"});
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
    QCOMPARE(p.text(role::nameOnTurn), QStringLiteral("Ben"));
    for (int turn = 0; turn < 4; ++turn) {
        p.takeFromLeft(turn % 2 ? 2 : 1); // Ben 1, Anna 2, Ben 1, Anna 2: 9 left
        p.click(turn % 2 ? role::handOverToTwo : role::handOverToOne);
    }
    p.takeFromLeft(3); // Ben: 6
    p.click(role::handOverToOne);
    p.takeFromLeft(1); // Anna: 5
    p.click(role::handOverToTwo);
    p.takeFromLeft(3); // Ben: 2
    p.click(role::handOverToOne);
    p.takeFromLeft(1); // Anna: 1
    p.click(role::handOverToTwo);
    QCOMPARE(p.text(role::nameOnTurn), QStringLiteral("Ben"));
    p.takeFromLeft(1);
    QCOMPARE(p.boxes.texts(), (QStringList{"Geschummelt", "Verloren"}));
    QCOMPARE(p.text(role::firstScoreWins), QStringLiteral("1")); // Anna's line
    QCOMPARE(p.text(role::secondScoreWins), QStringLiteral("0"));

    p.click(role::newRow);
    QCOMPARE(p.text(role::nameOnTurn), QStringLiteral("Ben")); // a new row does not change whose turn it is
    p.takeFromLeft(1);
    p.click(role::handOverToOne);
    p.takeFromLeft(14);                                           // Anna takes the rest of the row
    QCOMPARE(p.text(role::secondScoreWins), QStringLiteral("1")); // Ben's line
    QCOMPARE(p.text(role::firstScoreWins), QStringLiteral("1"));
}

void spielTest::endeClosesTheWindow() {
    Program p;
    p.action(controls::window::Ende1)->trigger();
    QVERIFY(!p.Form1.isVisible());
    QVERIFY(p.boxes.seen.empty());
}

void spielTest::narrationLineTellsWhatTheGameDid() {
    Program p;
    auto* line = p.in<QLabel>(controls::window::narration);
    QVERIFY(line->text().isEmpty());
    QVERIFY(line->geometry().top() >= p.in(role::scoreBox)->geometry().bottom());
    QVERIFY(line->geometry().bottom() < p.in(controls::window::surface)->height());

    p.take(15);
    QVERIFY(line->text().isEmpty());
    p.click(role::closeTurn);
    QCOMPARE(line->text(), QStringLiteral("Computer nimmt 1 Streichholz."));
    p.takeFromLeft(1);
    p.click(role::closeTurn); // 12: it takes 3
    QCOMPARE(line->text(), QStringLiteral("Computer nimmt 3 Streichhölzer."));
    // While "Geschummelt" is up, the line still tells the computer's move; then the penalty's row.
    QString underTheBox;
    p.boxes.answering = false;
    QVERIFY(p.openDialog(QString(), [&](QWidget* box) {
        underTheBox = line->text();
        static_cast<QDialog*>(box)->accept();
    }));
    p.boxes.answering = true;
    QCOMPARE(underTheBox, QStringLiteral("Computer nimmt 3 Streichhölzer."));
    QCOMPARE(line->text(), QStringLiteral("Neue Reihe mit 15 Streichhölzern."));
    QCOMPARE(p.text(role::nameOnTurn), QStringLiteral("Spieler 1"));
    QCOMPARE(p.text(role::firstScoreWins), QStringLiteral("0"));

    p.action(role::computerStarts)->trigger();
    p.action(controls::window::Weiter1)->trigger();
    QCOMPARE(line->text(),
             QStringLiteral("Neue Reihe mit 15 Streichhölzern. Computer nimmt 2 Streichhölzer."));
}

// A mouse click focuses the stick it takes; once the stick has gone, Enter presses Computer and never
// takes the stick that follows in the tab order.
void spielTest::enterAfterClickingSticksClosesTheTurn_data() {
    QTest::addColumn<QList<int>>("clicked");
    QTest::addColumn<bool>("twoPlayers");
    QTest::addColumn<QList<int>>("standing"); // afterwards
    QList<int> afterStick5{2, 3, 4};
    for (int k = 6; k <= 15; ++k)
        afterStick5 << k; // 14 left: the computer took stick 1
    QTest::newRow("stick 5") << QList<int>{5} << false << afterStick5;
    // 12 left: the computer takes 3 to leave 9.
    QTest::newRow("the three highest")
        << QList<int>{15, 14, 13} << false << QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 12};
    QList<int> allButStick15;
    for (int k = 1; k <= 14; ++k)
        allButStick15 << k;
    QTest::newRow("two players: Enter does nothing") << QList<int>{15} << true << allButStick15;
}

void spielTest::enterAfterClickingSticksClosesTheTurn() {
    QFETCH(QList<int>, clicked);
    QFETCH(bool, twoPlayers);
    QFETCH(QList<int>, standing);
    Program p;
    if (twoPlayers)
        p.playTwoPlayers();
    for (int k : clicked)
        p.take(k);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused && focused->isVisible());
    QVERIFY(!qobject_cast<QAbstractButton*>(focused)); // nothing that Enter or Space would press
    typeKey(Qt::Key_Return);
    typeKey(Qt::Key_Space);
    QCOMPARE(visibleSticks(p.Form1), std::vector<int>(standing.begin(), standing.end()));
    QVERIFY(p.boxes.seen.empty());
    QCOMPARE(p.text(role::nameOnTurn), QStringLiteral("Spieler 1"));
}

void spielTest::aClosingBoxGivesTheFocusBack() {
    Program p;
    p.boxes.answering = false;
    auto answer = [] { whenModal("", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }); };
    QWidget* computer = p.in(role::closeTurn);
    computer->setFocus();
    answer();
    typeKey(Qt::Key_Return); // nothing taken: "Geschummelt"
    activateAgain(p);
    QCOMPARE(QApplication::focusWidget(), computer);

    // The last stick stands while "Verloren" is up and goes when it closes: the focus stays with the
    // window, and Enter then presses Computer on a decided game, which does nothing.
    p.takeFromLeft(14);
    answer();
    p.take(1);
    QVERIFY(p.stick(1)->isHidden());
    activateAgain(p);
    QVERIFY(QApplication::focusWidget() && !qobject_cast<QAbstractButton*>(QApplication::focusWidget()));
    QVERIFY(QApplication::focusWidget()->isVisible());
    typeKey(Qt::Key_Return);
    QCOMPARE(p.text(role::firstScoreWins), QStringLiteral("1"));
    QCOMPARE(p.text(role::secondScoreWins), QStringLiteral("0"));
}

void spielTest::menuShortcutsAndMnemonics() {
    Program p;
    QCOMPARE(p.action(controls::window::NeuesSpiel1)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(p.action(controls::window::Ende1)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(p.action(controls::window::rulesItem)->shortcut(), QKeySequence(Qt::Key_F1));

    // Every menu and every item has a mnemonic, none twice within one menu.
    const std::function<void(const QList<QAction*>&, const QString&)> checkMenu =
        [&](const QList<QAction*>& items, const QString& where) {
            QSet<QChar> letters;
            for (QAction* item : items) {
                if (item->isSeparator())
                    continue;
                const QString text = item->text();
                const qsizetype amp = text.indexOf(u'&');
                QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(where + ": " + text));
                const QChar letter = text[amp + 1].toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(where + ": " + text));
                letters.insert(letter);
                if (item->menu())
                    checkMenu(item->menu()->actions(), text);
            }
        };
    checkMenu(p.Form1.menuBar()->actions(), QStringLiteral("menu bar"));

    p.take(15);
    p.take(14);
    typeKey(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
    typeKey(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!p.Form1.isVisible());
}

void spielTest::wholeGameFromTheKeyboardAlone_data() {
    QTest::addColumn<bool>("twoPlayers");
    QTest::newRow("against the computer") << false;
    QTest::newRow("two players") << true;
}

// Tab, Space and Enter play a whole game; the settings and names are given by keys too.
void spielTest::wholeGameFromTheKeyboardAlone() {
    QFETCH(bool, twoPlayers);
    Program p;
    if (twoPlayers) {
        whenModal("E", [](QWidget* settings) {
            whenModal("Fr", [](QWidget* names) {
                QVERIFY(focusArrivesIn(names));
                QTest::keyClicks(nullptr, QStringLiteral("x")); // into the first field, selected as shown
                typeKey(Qt::Key_Tab);
                QTest::keyClicks(nullptr, QStringLiteral("y"));
                typeKey(Qt::Key_Return);
            });
            QVERIFY(focusArrivesIn(settings));
            QVERIFY(tabTo(settings->findChild<QWidget*>(role::computerChoice)));
            typeKey(Qt::Key_Up); // onto "SPIELER - SPIELER", checking it
            typeKey(Qt::Key_Return);
        });
        typeKey(Qt::Key_O, Qt::AltModifier);
        QVERIFY(QApplication::activePopupWidget());
        typeKey(Qt::Key_E);
        QVERIFY(p.E.isHidden());
        QVERIFY(focusArrivesIn(&p.Form1));
        QVERIFY(p.in(role::handOverToOne)->isVisible());
        p.expectNamesShown(QStringLiteral("x"), QStringLiteral("y"));
        // Named, the players begin on the row, not on a hand-over button.
        QVERIFY(qobject_cast<Stick*>(QApplication::focusWidget()));
    }
    // Each turn takes the next standing stick in tab order and closes with Enter or the hand-over button.
    bool playerOne = true;
    while (!p.Form1.game().isDecided()) {
        if (!qobject_cast<Stick*>(QApplication::focusWidget()))
            typeKey(Qt::Key_Tab);
        QVERIFY(qobject_cast<Stick*>(QApplication::focusWidget()));
        typeKey(Qt::Key_Space);
        if (p.Form1.game().isDecided())
            break;
        if (twoPlayers) {
            QVERIFY(tabTo(p.in(playerOne ? role::handOverToTwo : role::handOverToOne)));
            typeKey(Qt::Key_Space);
            playerOne = !playerOne;
            // The keyboard rests on the row again, not on the other hand-over button, whose Space would
            // close an empty turn.
            QVERIFY(qobject_cast<Stick*>(QApplication::focusWidget()));
            QCOMPARE(p.Form1.game().state().onTurn, playerOne ? trelvo::Player::One : trelvo::Player::Two);
        } else {
            typeKey(Qt::Key_Return);
        }
    }
    QCOMPARE(p.boxes.texts(), QStringList{"Verloren"});
    // Against the computer the user took the last stick; of two players the one on turn did.
    const bool firstLine = !twoPlayers || !playerOne;
    QCOMPARE(p.text(role::firstScoreWins), QString::number(firstLine ? 1 : 0));
    QCOMPARE(p.text(role::secondScoreWins), QString::number(firstLine ? 0 : 1));
    QVERIFY(tabTo(p.in(role::newRow)));
    typeKey(Qt::Key_Space);
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
}

void spielTest::theEndOfAGameIsTold_data() {
    QTest::addColumn<bool>("twoPlayers");
    QTest::addColumn<bool>("computerTakesIt"); // else the player on turn
    QTest::addColumn<bool>("secondPlayer");    // two players: the second player is on turn
    QTest::addColumn<QString>("who");
    QTest::newRow("the user takes it") << false << false << false << "Du hast";
    QTest::newRow("the computer has to") << false << true << false << "Der Computer hat";
    QTest::newRow("player 1 takes it") << true << false << false << "Anna hat";
    QTest::newRow("player 2 takes it") << true << false << true << "Ben hat";
    QTest::newRow("the computer, called from the menu") << true << true << true << "Der Computer hat";
}

void spielTest::theEndOfAGameIsTold() {
    QFETCH(bool, twoPlayers);
    QFETCH(bool, computerTakesIt);
    QFETCH(bool, secondPlayer);
    QFETCH(QString, who);
    Program p;
    if (twoPlayers)
        p.nameThePlayers("Anna", "Ben");
    auto* line = p.in<QLabel>(controls::window::narration);
    if (!twoPlayers && computerTakesIt) {
        p.leaveTheLastStickToTheComputer();
        p.click(role::closeTurn);
    } else if (!twoPlayers) {
        p.leaveTheLastStickToTheUser();
        p.takeFromLeft(1);
    } else {
        // Four turns of three leave three sticks, with the chosen player on turn.
        for (const char* next : {role::handOverToTwo, role::handOverToOne,
                                 secondPlayer ? role::handOverToTwo : role::handOverToOne,
                                 secondPlayer ? role::handOverToTwo : role::handOverToOne}) {
            p.takeFromLeft(3);
            p.click(next);
        }
        p.takeFromLeft(computerTakesIt ? 2 : 3);
        if (computerTakesIt)
            p.action(controls::window::Computer1)->trigger();
    }
    QVERIFY(p.Form1.game().isDecided());
    QCOMPARE(line->text(),
             QStringLiteral("Spiel vorbei: %1 das letzte Streichholz genommen. „Weiter“ legt eine "
                            "neue Reihe.")
                 .arg(who));
    QVERIFY(line->geometry().bottom() < p.in(controls::window::surface)->height());
    QVERIFY(line->heightForWidth(line->width()) <= line->height()); // the whole sentence in view

    // A change of mode makes the sentence no longer fit; it goes.
    p.confirmSettings(std::nullopt, twoPlayers ? trelvo::Mode::Computer : trelvo::Mode::TwoPlayers);
    QCOMPARE(line->text(), QString());
    // A turn closed on the decided game still tells how to go on.
    p.click(twoPlayers ? role::closeTurn : role::handOverToOne);
    QCOMPARE(line->text(), QStringLiteral("Spiel vorbei. „Weiter“ legt eine neue Reihe."));
    QVERIFY(p.boxes.seen.size() <= 1); // the box that ended the game, and nothing more
}

QTEST_MAIN(spielTest)
#include "spielTest.moc"
