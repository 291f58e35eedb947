// Timings of the main window at work: one stick click through to the redrawn window, one press of the
// Computer button with the computer's move, one whole game, and a resize that lays the surface out for a
// new factor. Not part of the test command.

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

    // The table resized to one of ten sizes, each a factor of its own: the surface laid out for it, without
    // the painting that follows.
    void surfaceLayout() {
        Program p;
        QWidget* table = p.in(controls::window::table);
        const QWidget* surface = p.in(controls::window::surface);
        const QSize designed = table->size();
        int step = 0;
        QBENCHMARK {
            step = (step + 1) % 10;
            table->resize(designed + QSize(40 * (step + 1), 25 * (step + 1)));
            if (surface->width() == designed.width())
                qFatal("the surface was not laid out anew");
        }
    }

    // The window resized to one of ten sizes through the window system, laid out and painted.
    void windowResize() {
        Program p;
        QWidget* table = p.in(controls::window::table);
        const QSize designed = p.Form1.size();
        int step = 0;
        const auto resizeOnce = [&] {
            step = (step + 1) % 10;
            const QSize size = designed + QSize(40 * (step + 1), 25 * (step + 1));
            p.Form1.resize(size);
            QCoreApplication::processEvents();
            if (p.Form1.size() != size || table->size() == designed)
                qFatal("the window did not take the size");
        };
        QBENCHMARK {
            resizeOnce();
        }
    }
};

QTEST_MAIN(spielBench)
#include "spielBench.moc"
