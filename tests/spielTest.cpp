#include "Pixels.h"
#include "ProgramFixture.h"
#include "ScoreBox.h"
#include "Version.h"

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
    void sticksStandWhereDesigned();
    void tabOrderFollowsTheRowThenTheButtons();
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
    void endeClosesTheWindow();
    void narrationLineTellsWhatTheGameDid();
    void enterAfterClickingSticksClosesTheTurn();
    void enterAfterClickingSticksClosesTheTurn_data();
    void tabGoesOnFromTheVanishedControlsPlace();
    void aClosingBoxGivesTheFocusBack();
    void menuShortcutsAndMnemonics();
    void wholeGameFromTheKeyboardAlone();
    void wholeGameFromTheKeyboardAlone_data();
    void scoreLinesSitInsideTheScoreBox();
    void scoreLinesSitInsideTheScoreBox_data();
    void theEndOfAGameIsTold();
    void theEndOfAGameIsTold_data();
    void theTableGrowsWithTheWindow_data();
    void theTableGrowsWithTheWindow();
    void zoomKeysStepTheWindowsSize();
    void theFocusOnTheSurfaceShows_data();
    void theFocusOnTheSurfaceShows();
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
    QCOMPARE(p.text("INFO"), QStringLiteral("Spieler 1"));
    QCOMPARE(p.text("Label4"), QStringLiteral("ist  dran!"));
    QCOMPARE(p.text("KON1"), QStringLiteral("Computer:"));
    QCOMPARE(p.text("GC"), QStringLiteral("0"));
    QCOMPARE(p.text("KON2"), QStringLiteral("Anwender:"));
    QCOMPARE(p.text("GA"), QStringLiteral("0"));
    QCOMPARE(p.in<QGroupBox>("GroupBox1")->title(), QStringLiteral("Gewinne:"));
    QVERIFY(p.in("Button16")->isVisible());
    QVERIFY(p.in("Button17")->isVisible());
    QVERIFY(p.in("SP1")->isHidden());
    QVERIFY(p.in("SP2")->isHidden());
    QVERIFY(p.in("Schummel")->isHidden());
    QVERIFY(p.action("AN")->isChecked());
    QVERIFY(!p.action("CO")->isChecked());
    QCOMPARE(QApplication::focusWidget(), p.stick(1));
    QCOMPARE(p.in("Button16")->geometry(), QRect(136, 184, 75, 25));
    QCOMPARE(p.in("Button17")->geometry(), QRect(216, 184, 73, 25));
    QCOMPARE(p.in("GroupBox1")->geometry(), QRect(8, 152, 113, 81));
    QCOMPARE(p.in("INFO")->pos(), QPoint(88, 8));
    QVERIFY(p.in("Label4")->x() >= 192);
    // One line of one font, no higher than designed.
    QCOMPARE(p.in("Label4")->font(), p.in("INFO")->font());
    QCOMPARE(p.in("Label4")->y(), p.in("INFO")->y());
    QVERIFY(p.in("INFO")->height() <= 29);
    QVERIFY(p.in("Label4")->height() <= 29);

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

void spielTest::sticksStandWhereDesigned() {
    Program p;
    const int lefts[] = {312, 328, 296, 280, 264, 248, 232, 216, 200, 184,
                         168, 152, 136, 120, 104, 88,  72,  56,  40,  24};
    for (int k = 1; k <= 20; ++k) {
        QCOMPARE(p.stick(k)->geometry(), QRect(lefts[k - 1], 56, 9, 81));
        QCOMPARE(p.stick(k)->accessibleName(), QStringLiteral("Streichholz %1").arg(k));
        QVERIFY(p.stick(k)->text().isEmpty());
    }
}

// The score box sits between Weiter and stick 16 but takes no focus itself.
void spielTest::tabOrderFollowsTheRowThenTheButtons() {
    Program p;
    QStringList expected;
    for (int k = 1; k <= 15; ++k)
        expected << QStringLiteral("Button%1").arg(k);
    expected << "Button16"
             << "Button17"
             << "S16"
             << "S17"
             << "S18"
             << "S19"
             << "S20"
             << "SP2"
             << "SP1";
    QStringList chain;
    QWidget* w = p.stick(1);
    do {
        if (expected.contains(w->objectName()) && !chain.contains(w->objectName()))
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != p.stick(1));
    QCOMPARE(chain, expected);
}

void spielTest::wholeGameLostAgainstTheComputer() {
    Program p;
    // The user always takes one; the computer answers along its winning line to 13, 9, 5 and 1.
    for (int left : {13, 9, 5, 1}) {
        p.takeFromLeft(1);
        p.click("Button16");
        QCOMPARE(int(visibleSticks(p.Form1).size()), left);
    }
    QVERIFY(p.boxes.seen.empty());
    const int last = visibleSticks(p.Form1).front();
    p.take(last);
    QCOMPARE(p.boxes.texts(), QStringList{"Verloren"});
    QCOMPARE(p.boxes.seen[0].firstScore, QStringLiteral("0")); // raised once the box is dismissed
    QCOMPARE(p.text("GC"), QStringLiteral("1"));
    QCOMPARE(p.text("GA"), QStringLiteral("0"));
    QVERIFY(visibleSticks(p.Form1).empty());

    p.click("Button16"); // the game is decided: no penalty, no second score
    QCOMPARE(p.boxes.seen.size(), size_t(1));
    QCOMPARE(p.text("GA"), QStringLiteral("0"));

    p.click("Button17");
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
    QCOMPARE(p.text("GC"), QStringLiteral("1"));
}

void spielTest::wholeGameWonAgainstTheComputer() {
    Program p;
    // Leaving the computer 13, 9, 5 and 1 forces it onto its coin flips (1, 1, 2) and then the last stick.
    p.takeFromLeft(2); // 13; it takes 1
    p.click("Button16");
    p.takeFromLeft(3); // 9; it takes 1
    p.click("Button16");
    p.takeFromLeft(3); // 5; it takes 2
    p.click("Button16");
    QCOMPARE(int(visibleSticks(p.Form1).size()), 3);
    p.takeFromLeft(2); // 1
    p.click("Button16");
    QCOMPARE(p.boxes.texts(), QStringList{"Gewonnen"});
    QCOMPARE(int(p.boxes.seen[0].standing.size()), 1); // the box comes before the computer takes it
    QCOMPARE(p.boxes.seen[0].secondScore, QStringLiteral("0"));
    QVERIFY(visibleSticks(p.Form1).empty());
    QCOMPARE(p.text("GA"), QStringLiteral("1"));
    QCOMPARE(p.text("GC"), QStringLiteral("0"));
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
    p.click("Button16");
    QCOMPARE(p.boxes.texts(), QStringList{"Geschummelt"});
    QCOMPARE(p.boxes.seen[0].standing, sticksUpTo(16)); // the row as it stood, before the reset
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
    p.click("Button16"); // nothing taken
    QCOMPARE(p.boxes.texts(), (QStringList{"Geschummelt", "Geschummelt"}));
}

void spielTest::menuItemsShareTheButtonsHandlers() {
    Program p;
    p.take(15);
    p.action("Computer1")->trigger(); // 14: the computer takes 1
    QCOMPARE(int(visibleSticks(p.Form1).size()), 13);
    p.action("Computer1")->trigger();
    QCOMPARE(p.boxes.texts(), QStringList{"Geschummelt"});

    p.takeFromLeft(3);
    p.action("Weiter1")->trigger();
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));

    // Lose a game, then start a new series: the score goes back to zero.
    p.takeFromLeft(14);
    p.take(1);
    QCOMPARE(p.text("GC"), QStringLiteral("1"));
    p.action("Weiter1")->trigger();
    QCOMPARE(p.text("GC"), QStringLiteral("1"));
    p.take(3);
    p.action("NeuesSpiel1")->trigger();
    QCOMPARE(p.text("GC"), QStringLiteral("0"));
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
    p.action("CO")->trigger();
    QVERIFY(p.action("CO")->isChecked());
    QVERIFY(!p.action("AN")->isChecked());
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15)); // nothing else changes yet

    p.action(newRow.toLatin1())->trigger();
    QCOMPARE(visibleSticks(p.Form1), (std::vector{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));

    p.action("AN")->trigger();
    QVERIFY(p.action("AN")->isChecked());
    QVERIFY(!p.action("CO")->isChecked());
    p.action(newRow.toLatin1())->trigger();
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
    p.action("AN")->trigger(); // choosing the checked item keeps it checked
    QVERIFY(p.action("AN")->isChecked());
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
    p.in("Button16")->setFocus();
    QTest::keyClick(p.in("Button16"), Qt::Key_Return); // 13: the computer flips a coin and takes 1
    QCOMPARE(int(visibleSticks(p.Form1).size()), 12);
    QVERIFY(p.boxes.seen.empty());

    // Enter on no push button presses the Computer button: nothing taken, so it is cheating.
    QTest::keyClick(&p.Form1, Qt::Key_Return);
    QCOMPARE(p.boxes.texts(), QStringList{"Geschummelt"});

    p.in("Button17")->setFocus();
    p.take(15);
    QTest::keyClick(p.in("Button17"), Qt::Key_Return);
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
}

void spielTest::cheatWordOnTheFocusedComputerButton() {
    Program p;
    p.takeFromLeft(5); // five taken: the Computer button would punish this
    QWidget* computer = p.in("Button16");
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

void spielTest::twoPlayerGameScoresForTheWinner() {
    Program p;
    p.nameThePlayers("Anna", "Ben");
    QVERIFY(p.in("Button16")->isHidden());
    QCOMPARE(p.text("INFO"), QStringLiteral("Anna"));
    QCOMPARE(p.text("KON1"), QStringLiteral("Anna:"));
    QCOMPARE(p.text("KON2"), QStringLiteral("Ben:"));

    // Anna and Ben alternate, three sticks a turn, until Ben must take the last stick.
    p.takeFromLeft(3);
    p.click("SP2");
    QCOMPARE(p.text("INFO"), QStringLiteral("Ben"));
    p.click("SP1"); // nothing taken: cheating, a fresh row of 15
    QCOMPARE(p.boxes.texts(), QStringList{"Geschummelt"});
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
    QCOMPARE(p.text("INFO"), QStringLiteral("Ben"));
    for (int turn = 0; turn < 4; ++turn) {
        p.takeFromLeft(turn % 2 ? 2 : 1); // Ben 1, Anna 2, Ben 1, Anna 2: 9 left
        p.click(turn % 2 ? "SP2" : "SP1");
    }
    p.takeFromLeft(3); // Ben: 6
    p.click("SP1");
    p.takeFromLeft(1); // Anna: 5
    p.click("SP2");
    p.takeFromLeft(3); // Ben: 2
    p.click("SP1");
    p.takeFromLeft(1); // Anna: 1
    p.click("SP2");
    QCOMPARE(p.text("INFO"), QStringLiteral("Ben"));
    p.takeFromLeft(1);
    QCOMPARE(p.boxes.texts(), (QStringList{"Geschummelt", "Verloren"}));
    QCOMPARE(p.text("GC"), QStringLiteral("1")); // Anna's line
    QCOMPARE(p.text("GA"), QStringLiteral("0"));

    p.click("Button17");
    QCOMPARE(p.text("INFO"), QStringLiteral("Ben")); // a new row does not change whose turn it is
    p.takeFromLeft(1);
    p.click("SP1");
    p.takeFromLeft(14);                          // Anna takes the rest of the row
    QCOMPARE(p.text("GA"), QStringLiteral("1")); // Ben's line
    QCOMPARE(p.text("GC"), QStringLiteral("1"));
}

void spielTest::endeClosesTheWindow() {
    Program p;
    p.action("Ende1")->trigger();
    QVERIFY(!p.Form1.isVisible());
    QVERIFY(p.boxes.seen.empty());
}

void spielTest::narrationLineTellsWhatTheGameDid() {
    Program p;
    auto* line = p.in<QLabel>("narration");
    QVERIFY(line->text().isEmpty());
    QVERIFY(line->geometry().top() >= p.in("GroupBox1")->geometry().bottom());
    QVERIFY(line->geometry().bottom() < p.in("surface")->height());

    p.take(15);
    QVERIFY(line->text().isEmpty());
    p.click("Button16");
    QCOMPARE(line->text(), QStringLiteral("Computer nimmt 1 Streichholz."));
    p.takeFromLeft(1);
    p.click("Button16"); // 12: it takes 3
    QCOMPARE(line->text(), QStringLiteral("Computer nimmt 3 Streichhölzer."));
    p.click("Button16");
    QCOMPARE(line->text(), QStringLiteral("Neue Reihe mit 15 Streichhölzern."));
    QCOMPARE(p.text("INFO"), QStringLiteral("Spieler 1"));
    QCOMPARE(p.text("GC"), QStringLiteral("0"));

    p.action("CO")->trigger();
    p.action("Weiter1")->trigger();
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
    QCOMPARE(p.text("INFO"), QStringLiteral("Spieler 1"));
}

void spielTest::tabGoesOnFromTheVanishedControlsPlace() {
    Program p;
    QCOMPARE(QApplication::focusWidget(), p.stick(1));
    typeKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.stick(2));
    typeKey(Qt::Key_Space);
    QVERIFY(p.stick(2)->isHidden());
    typeKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.stick(3));
    typeKey(Qt::Key_Space);
    typeKey(Qt::Key_Backtab); // back past stick 2, which has gone
    QCOMPARE(QApplication::focusWidget(), p.stick(1));

    // A stick the computer takes leaves the focus with the window too: from 13 it takes stick 1.
    p.action("Computer1")->trigger();
    QVERIFY(p.stick(1)->isHidden());
    QVERIFY(!qobject_cast<Stick*>(QApplication::focusWidget()));
    typeKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.stick(4));
    typeKey(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), p.in("SP1")->isVisible()   ? p.in("SP1")
                                          : p.in("S20")->isVisible() ? p.in("S20")
                                                                     : p.in("Button17"));
}

void spielTest::aClosingBoxGivesTheFocusBack() {
    Program p;
    p.boxes.answering = false;
    auto answer = [] { whenModal("", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }); };
    QWidget* computer = p.in("Button16");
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
    QCOMPARE(p.text("GC"), QStringLiteral("1"));
    QCOMPARE(p.text("GA"), QStringLiteral("0"));
}

void spielTest::menuShortcutsAndMnemonics() {
    Program p;
    QCOMPARE(p.action("NeuesSpiel1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(p.action("Ende1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(p.action("Spielregeln1")->shortcut(), QKeySequence(Qt::Key_F1));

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
            QVERIFY(tabTo(settings->findChild<QWidget*>("COGSP")));
            typeKey(Qt::Key_Up); // onto "SPIELER - SPIELER", checking it
            typeKey(Qt::Key_Return);
        });
        typeKey(Qt::Key_O, Qt::AltModifier);
        QVERIFY(QApplication::activePopupWidget());
        typeKey(Qt::Key_E);
        QVERIFY(p.E.isHidden());
        QVERIFY(focusArrivesIn(&p.Form1));
        QVERIFY(p.in("SP1")->isVisible());
        p.expectNamesShown(QStringLiteral("x"), QStringLiteral("y"));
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
            QVERIFY(tabTo(p.in(playerOne ? "SP2" : "SP1")));
            typeKey(Qt::Key_Space);
            playerOne = !playerOne;
            typeKey(Qt::Key_Tab); // from the hand-over buttons round to the row
        } else {
            typeKey(Qt::Key_Return);
        }
    }
    QCOMPARE(p.boxes.texts(), QStringList{"Verloren"});
    // Against the computer the user took the last stick; of two players the one on turn did.
    const bool firstLine = !twoPlayers || !playerOne;
    QCOMPARE(p.text("GC"), QString::number(firstLine ? 1 : 0));
    QCOMPARE(p.text("GA"), QString::number(firstLine ? 0 : 1));
    QVERIFY(tabTo(p.in("Button17")));
    typeKey(Qt::Key_Space);
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
}

void spielTest::scoreLinesSitInsideTheScoreBox_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("at start") << ""
                              << "";
    QTest::newRow("named") << "Anna"
                           << "Ben";
    QTest::newRow("long names") << QString(200, u'W') << QString(200, u'm');
}

void spielTest::scoreLinesSitInsideTheScoreBox() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    Program p;
    if (!first.isEmpty())
        p.nameThePlayers(first, second);
    auto* box = p.in<ScoreBox>("GroupBox1");
    QCOMPARE(box->geometry(), QRect(8, 152, 113, 81));
    for (const char* line : {"KON1", "GC", "KON2", "GA"}) {
        const QRect place = p.in(line)->geometry();
        QVERIFY2(box->frameInner().contains(place), line);
        QVERIFY2(place.top() > box->titleRect().bottom(), line);
    }
    QCOMPARE(p.in("KON1")->pos(), QPoint(8, 16));
    QCOMPARE(p.in("KON2")->pos(), QPoint(8, 48));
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
    auto* line = p.in<QLabel>("narration");
    if (!twoPlayers && computerTakesIt) {
        p.leaveTheLastStickToTheComputer();
        p.click("Button16");
    } else if (!twoPlayers) {
        p.leaveTheLastStickToTheUser();
        p.takeFromLeft(1);
    } else {
        // Four turns of three leave three sticks, with the chosen player on turn.
        for (const char* next : {"SP2", "SP1", secondPlayer ? "SP2" : "SP1", secondPlayer ? "SP2" : "SP1"}) {
            p.takeFromLeft(3);
            p.click(next);
        }
        p.takeFromLeft(computerTakesIt ? 2 : 3);
        if (computerTakesIt)
            p.action("Computer1")->trigger();
    }
    QVERIFY(p.Form1.game().isDecided());
    QCOMPARE(line->text(),
             QStringLiteral("Spiel vorbei: %1 das letzte Streichholz genommen. „Weiter“ legt eine "
                            "neue Reihe.")
                 .arg(who));
    QVERIFY(line->geometry().bottom() < p.in("surface")->height());
    QVERIFY(line->heightForWidth(line->width()) <= line->height()); // the whole sentence in view

    // A change of mode makes the sentence no longer fit; it goes.
    p.confirmSettings(std::nullopt, twoPlayers ? trelvo::Mode::Computer : trelvo::Mode::TwoPlayers);
    QCOMPARE(line->text(), QString());
    // A turn closed on the decided game still tells how to go on.
    p.click(twoPlayers ? "Button16" : "SP1");
    QCOMPARE(line->text(), QStringLiteral("Spiel vorbei. „Weiter“ legt eine neue Reihe."));
    QVERIFY(p.boxes.seen.size() <= 1); // the box that ended the game, and nothing more
}

namespace {

// Every named control of the surface with its geometry there, and the pixel sizes of the fonts drawn.
struct SurfaceLayout {
    QSize size;
    QHash<QString, QRect> controls;
    QHash<QString, int> fontPixels;
};

SurfaceLayout layoutOf(const QWidget* surface) {
    SurfaceLayout out{surface->size(), {}, {}};
    for (const QWidget* control : surface->findChildren<QWidget*>())
        if (!control->objectName().isEmpty()) {
            out.controls[control->objectName()] = control->geometry();
            out.fontPixels[control->objectName()] = control->font().pixelSize();
        }
    return out;
}

bool near(int actual, qreal expected, qreal slack = 1) {
    return std::abs(actual - expected) <= slack;
}

// `shown` is `designed` drawn larger by `factor`: each control's edges within a pixel, a text label's
// size with its text, within a twentieth; each font's pixel size within one.
void expectScaled(const SurfaceLayout& shown, const SurfaceLayout& designed, qreal factor, const Program& p) {
    QVERIFY(near(shown.size.width(), designed.size.width() * factor));
    QVERIFY(near(shown.size.height(), designed.size.height() * factor));
    for (auto it = designed.controls.cbegin(); it != designed.controls.cend(); ++it) {
        const QRect d = it.value();
        const QRect s = shown.controls.value(it.key());
        const QByteArray where = it.key().toLatin1() + " at " + QByteArray::number(factor);
        // A text is drawn in whole pixels of font size: where it sets a size, or a place after it, that
        // follows the text, within a twentieth.
        const bool text = qobject_cast<QLabel*>(p.in(it.key())) != nullptr;
        const auto slack = [text](qreal length) { return text ? std::max(1.0, length / 20) : 1.0; };
        QVERIFY2(near(s.x(), d.x() * factor, slack(d.x() * factor)) && near(s.y(), d.y() * factor), where);
        const qreal slackX = slack(d.width() * factor);
        const qreal slackY = slack(d.height() * factor);
        QVERIFY2(near(s.width(), d.width() * factor, slackX) && near(s.height(), d.height() * factor, slackY),
                 where);
        QVERIFY2(near(shown.fontPixels.value(it.key()), designed.fontPixels.value(it.key()) * factor), where);
    }
}

} // namespace

void spielTest::theTableGrowsWithTheWindow_data() {
    QTest::addColumn<qreal>("factor"); // 0: the window maximised
    QTest::newRow("designed") << 1.0;
    QTest::newRow("one and a half") << 1.5;
    QTest::newRow("twice") << 2.0;
    QTest::newRow("maximised") << 0.0;
}

// The whole surface grows by the largest factor the window's client area holds, in its middle, and is
// played where it is drawn; back at the designed size, everything is where it was, to the pixel.
void spielTest::theTableGrowsWithTheWindow() {
    QFETCH(qreal, factor);
    Program p;
    QWidget* surface = p.in("surface");
    QWidget* table = p.in("table");
    const SurfaceLayout designed = layoutOf(surface);
    QCOMPARE(designed.controls.value("Button16"), QRect(136, 184, 75, 25));
    QCOMPARE(table->size(), designed.size);
    if (factor == 0) {
        p.Form1.showMaximized();
        QTRY_VERIFY(table->width() > designed.size.width());
        factor = std::min(qreal(table->width()) / designed.size.width(),
                          qreal(table->height()) / designed.size.height());
    } else {
        // 40 pixels wider than the factor needs: the height sets the factor, and the surface stands in
        // the middle of the width.
        const QSize room(int(std::lround(designed.size.width() * factor)) + 40,
                         int(std::lround(designed.size.height() * factor)));
        p.Form1.resize(p.Form1.size() + room - table->size());
        QTRY_COMPARE(table->size(), room);
    }
    expectScaled(layoutOf(surface), designed, factor, p);
    QVERIFY(table->rect().contains(surface->geometry()));
    // Every text whole at its size: the top line, and the narration's two lines within the surface.
    for (const char* name : {"INFO", "Label4", "KON1", "GC", "KON2", "GA"}) {
        auto* label = p.in<QLabel>(name);
        QVERIFY2(label->width() >= label->sizeHint().width(), name);
    }
    auto* narration = p.in<QLabel>("narration");
    QVERIFY(narration->height() >= 2 * narration->fontMetrics().height());
    QVERIFY(narration->geometry().bottom() < surface->height());
    QVERIFY((surface->geometry().center() - table->rect().center()).manhattanLength() <= 2);
    QVERIFY(p.Form1.rect().contains(p.stick(20)->mapTo(&p.Form1, p.stick(20)->rect().bottomLeft())));

    // A click at the lower end of stick 15 as drawn, which at the designed size is below every stick.
    const QPoint lowEnd =
        p.stick(15)->mapTo(&p.Form1, QPoint(p.stick(15)->width() / 2, p.stick(15)->height() - 3));
    QTest::mouseClick(p.Form1.windowHandle(), Qt::LeftButton, {}, lowEnd);
    QVERIFY(p.stick(15)->isHidden());
    p.click("Button17");

    p.Form1.showNormal();
    p.Form1.resize(p.Form1.size() + designed.size - table->size());
    QTRY_COMPARE(table->size(), designed.size);
    const SurfaceLayout back = layoutOf(surface);
    QCOMPARE(back.size, designed.size);
    for (auto it = designed.controls.cbegin(); it != designed.controls.cend(); ++it)
        QCOMPARE(back.controls.value(it.key()), it.value());
    QCOMPARE(surface->pos(), QPoint(0, 0));
    p.Form1.resize(p.Form1.size() - QSize(100, 100)); // smaller than designed it cannot be made
    QVERIFY(waitUntilIdle());
    QCOMPARE(table->size(), designed.size);
}

// Strg++ and Strg+- step the window's size by a quarter of the designed size, never below it nor beyond
// the screen; Strg+0 gives the designed size back, from a maximised window too.
void spielTest::zoomKeysStepTheWindowsSize() {
    Program p;
    QVERIFY(activated(p));
    QWidget* table = p.in("table");
    QWidget* surface = p.in("surface");
    const SurfaceLayout designed = layoutOf(surface);
    const auto tableAt = [&](qreal factor) {
        return QSize(int(std::lround(designed.size.width() * factor)),
                     int(std::lround(designed.size.height() * factor)));
    };
    QCOMPARE(p.action("Groesser1")->shortcuts().value(0), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QCOMPARE(p.action("Kleiner1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QCOMPARE(p.action("Originalgroesse1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));

    typeKey(Qt::Key_Plus, Qt::ControlModifier);
    QTRY_COMPARE(table->size(), tableAt(1.25));
    expectScaled(layoutOf(surface), designed, 1.25, p);
    typeKey(Qt::Key_Plus, Qt::ControlModifier);
    QTRY_COMPARE(table->size(), tableAt(1.5));
    typeKey(Qt::Key_Minus, Qt::ControlModifier);
    QTRY_COMPARE(table->size(), tableAt(1.25));
    typeKey(Qt::Key_Minus, Qt::ControlModifier);
    QTRY_COMPARE(table->size(), designed.size);
    typeKey(Qt::Key_Minus, Qt::ControlModifier); // never smaller than designed
    QVERIFY(waitUntilIdle());
    QCOMPARE(table->size(), designed.size);

    const QRect screen = p.Form1.screen()->availableGeometry();
    for (int i = 0; i < 20; ++i)
        typeKey(Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(waitUntilIdle());
    QVERIFY(table->width() > designed.size.width());
    QVERIFY2(screen.contains(p.Form1.frameGeometry()), "the steps that do not fit the screen are not taken");
    typeKey(Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(table->size(), designed.size);

    p.Form1.showMaximized();
    QTRY_VERIFY(table->width() > designed.size.width());
    typeKey(Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(table->size(), designed.size);
    QVERIFY(!p.Form1.isMaximized());
    const SurfaceLayout back = layoutOf(surface);
    for (auto it = designed.controls.cbegin(); it != designed.controls.cend(); ++it)
        QCOMPARE(back.controls.value(it.key()), it.value());
}

// The focus resting on the surface shows as a frame along its edge, in a colour that stands out on the
// blue, at any size; it goes when a control has the focus.
void spielTest::theFocusOnTheSurfaceShows_data() {
    QTest::addColumn<qreal>("factor");
    QTest::newRow("designed") << 1.0;
    QTest::newRow("twice") << 2.0;
}

void spielTest::theFocusOnTheSurfaceShows() {
    QFETCH(qreal, factor);
    Program p;
    QVERIFY(activated(p));
    QWidget* surface = p.in("surface");
    QWidget* table = p.in("table");
    const QSize designed = surface->size();
    p.Form1.resize(
        p.Form1.size() - table->size() +
        QSize(int(std::lround(designed.width() * factor)), int(std::lround(designed.height() * factor))));
    QTRY_VERIFY(near(surface->width(), designed.width() * factor));
    // The colours of the band along the surface's edge, as deep as the mark is at this factor.
    const auto surfaceEdgeColours = [&] {
        return edgeColours(surface->grab().toImage(), int(std::lround(4 * factor)));
    };
    const QRgb blue = QColor(0, 0, 255).rgb() & 0xffffff;
    QCOMPARE(surfaceEdgeColours(), QSet<QRgb>{blue});

    p.stick(1)->setFocus();
    typeKey(Qt::Key_Space); // stick 1 goes; the focus rests on the surface
    QVERIFY(p.stick(1)->isHidden());
    QCOMPARE(QApplication::focusWidget(), surface);
    const auto luminance = [](QColor c) {
        const auto channel = [](qreal v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const QSet<QRgb> marked = surfaceEdgeColours();
    qreal best = 0;
    for (QRgb colour : marked)
        best = std::max(best, (luminance(QColor(colour)) + 0.05) / (luminance(QColor(blue)) + 0.05));
    QVERIFY2(best >= 3, qPrintable(QStringLiteral("contrast %1 to the blue").arg(best)));

    typeKey(Qt::Key_Tab); // on to stick 2: the mark goes
    QCOMPARE(QApplication::focusWidget(), p.stick(2));
    QCOMPARE(surfaceEdgeColours(), QSet<QRgb>{blue});
}

QTEST_MAIN(spielTest)
#include "spielTest.moc"
