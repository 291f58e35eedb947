// Timings of the main window at work: one stick click through to the redrawn window, one press of the
// Computer button with the computer's move, and one whole game. Not part of the test command.

#include "ProgramFixture.h"

class spielBench : public QObject {
    Q_OBJECT

private slots:
    // One click on a standing stick; a fresh row follows whenever the row runs down to one stick.
    void stickClick() {
        Program p;
        QBENCHMARK {
            p.takeFromLeft(1);
            if (visibleSticks(p.Form1).size() < 2)
                p.Form1.Button17Click();
        }
    }

    // The user's stick and the Computer button with the computer's answer; a fresh row when few are left.
    void computerPress() {
        Program p;
        QBENCHMARK {
            p.takeFromLeft(1);
            p.click("Button16");
            if (visibleSticks(p.Form1).size() < 5)
                p.Form1.Button17Click();
        }
    }

    // "Weiter", then one stick and the Computer button, turn after turn, until the game is decided.
    void wholeGame() {
        Program p;
        QBENCHMARK {
            p.click("Button17");
            while (!p.Form1.game().isDecided()) {
                p.takeFromLeft(1);
                if (!p.Form1.game().isDecided())
                    p.click("Button16");
            }
        }
    }
};

QTEST_MAIN(spielBench)
#include "spielBench.moc"
