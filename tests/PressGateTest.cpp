// A held key presses once: on every button that closes a turn or lays a row, on the window's own Enter,
// and never again on a message box that its press opened, nor on the window once that box has closed. A
// double-click on a button that closes a turn presses it once, too.

#include "ProgramFixture.h"
#include "start/AppSetup.h"

#include <QLineEdit>
#include <qpa/qwindowsysteminterface.h>
#include <QSignalSpy>

using Repeats = Keyboard::Repeats;

namespace {

// Two clicks within the double-click interval, as the window system delivers them.
void doubleClick(QWidget* target) {
    QWindow* window = target->window()->windowHandle();
    QTest::mouseDClick(window, Qt::LeftButton, {}, target->mapTo(target->window(), target->rect().center()));
}

} // namespace

class PressGateTest : public QObject {
    Q_OBJECT

private slots:
    // Whatever sign the repeats carry (the toolkit's mark, or none, in X11's pairs or as presses alone).
    void aHeldKeyPressesTheFocusedButtonOnce_data() {
        QTest::addColumn<QString>("button"); // focused, or "surface": the focus left on the window
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<int>("key");
        QTest::addColumn<Repeats>("repeats");
        QTest::addColumn<int>("remaining"); // once it has pressed once
        const std::pair<const char*, Qt::Key> keys[] = {{"Return", Qt::Key_Return},
                                                        {"keypad Enter", Qt::Key_Enter},
                                                        {"Space", Qt::Key_Space},
                                                        {"Select", Qt::Key_Select}};
        constexpr auto unmarked = Repeats::UnmarkedPairs;
        for (auto [name, key] : keys) {
            QTest::addRow("Computer, %s", name) << role::closeTurn << false << int(key) << unmarked << 13;
            QTest::addRow("Weiter, %s", name) << role::newRow << false << int(key) << unmarked << 15;
            QTest::addRow("Weiter of two players, %s", name)
                << role::newRow << true << int(key) << unmarked << 15;
            QTest::addRow("SP1, %s", name) << role::handOverToOne << true << int(key) << unmarked << 14;
            QTest::addRow("SP2, %s", name) << role::handOverToTwo << true << int(key) << unmarked << 14;
        }
        for (auto [name, key] : {std::pair{"Return", Qt::Key_Return}, {"Space", Qt::Key_Space}})
            for (auto [kind, repeats] :
                 {std::pair{"marked", Repeats::Marked}, {"presses only", Repeats::PressesOnly}}) {
                QTest::addRow("Computer, %s, %s repeats", name, kind)
                    << role::closeTurn << false << int(key) << repeats << 13;
                QTest::addRow("SP2, %s, %s repeats", name, kind)
                    << role::handOverToTwo << true << int(key) << repeats << 14;
            }
        QTest::addRow("the window's Enter, Return")
            << "surface" << false << int(Qt::Key_Return) << unmarked << 13;
        QTest::addRow("the window's Enter, keypad Enter")
            << "surface" << false << int(Qt::Key_Enter) << unmarked << 13;
    }

    // One press closes the turn or lays the row; a second would be an empty turn and cost the row. A
    // separate press after the release is a press of its own.
    void aHeldKeyPressesTheFocusedButtonOnce() {
        QFETCH(QString, button);
        QFETCH(bool, twoPlayers);
        QFETCH(int, key);
        QFETCH(Repeats, repeats);
        QFETCH(int, remaining);
        Program p;
        if (twoPlayers)
            p.playTwoPlayers();
        Keyboard keyboard;
        if (button == "surface") {
            keyboard.hold(Qt::Key_Space, Repeats::UnmarkedPairs); // stick 1 goes; the focus stays
            QVERIFY(p.stick(1)->isHidden());
        } else {
            p.take(15);
            p.in(button.toLatin1())->setFocus();
        }
        auto* pressed =
            p.in<QPushButton>(button == "surface" ? QString::fromLatin1(role::closeTurn) : button);
        QSignalSpy presses(pressed, &QAbstractButton::clicked);
        keyboard.hold(Qt::Key(key), repeats, 10);
        QCOMPARE(presses.count(), 1);
        QVERIFY(p.boxes.seen.empty());
        const trelvo::State& s = p.Form1.game().state();
        QCOMPARE(s.turnStart, s.remaining);
        QCOMPARE(s.remaining, remaining);
        if (button != "surface") // a hand-over leaves the focus on the row
            pressed->setFocus();
        keyboard.hold(Qt::Key(key), Repeats::UnmarkedPairs); // after the release, a press of its own
        QCOMPARE(presses.count(), 2);
    }

    // Return held on Computer with nothing taken: the box it opens stays up under the repeats and the
    // release, and answers only a new press.
    void aKeyStillHeldDoesNotAnswerTheBoxItOpened_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Repeats>("repeats");
        QTest::newRow("Return, unmarked") << int(Qt::Key_Return) << Repeats::UnmarkedPairs;
        QTest::newRow("Return, marked") << int(Qt::Key_Return) << Repeats::Marked;
        // A button presses on the release of Space: at the first repeat, while the key is still held.
        QTest::newRow("Space, unmarked") << int(Qt::Key_Space) << Repeats::UnmarkedPairs;
    }

    void aKeyStillHeldDoesNotAnswerTheBoxItOpened() {
        QFETCH(int, key);
        QFETCH(Repeats, repeats);
        const auto held = Qt::Key(key);
        Program p;
        p.boxes.answering = false;
        p.in(role::closeTurn)->setFocus();
        Keyboard keyboard;
        bool stayedUp = false;
        whenModal("", [&](QWidget* box) {
            if (held == Qt::Key_Space)
                keyboard.pressAgain(held);
            keyboard.repeat(held, repeats, 10);
            keyboard.release(held);
            QVERIFY(waitUntilIdle());
            stayedUp = QApplication::activeModalWidget() == box && box->isVisible();
            QTest::keyClick(box, Qt::Key_Return); // a new press answers it
        });
        keyboard.press(held);
        if (held == Qt::Key_Space)
            keyboard.release(held);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(stayedUp);
        QCOMPARE(p.Form1.game().state().remaining, 15);
        QCOMPARE(p.Form1.game().state().turnStart, 15);
    }

    // The box is answered with the mouse while Return is still held: its repeats then come to the main
    // window, which must not close another turn with them.
    void aKeyHeldThroughABoxDoesNotActOnTheWindowAfterIt() {
        Program p;
        p.boxes.answering = false;
        QWidget* computer = p.in(role::closeTurn);
        computer->setFocus();
        QSignalSpy presses(static_cast<QPushButton*>(computer), &QAbstractButton::clicked);
        Keyboard keyboard;
        whenModal("", [&](QWidget* box) {
            keyboard.repeat(Qt::Key_Return, Repeats::UnmarkedPairs, 3);
            QTest::mouseClick(okButtonOf(box), Qt::LeftButton);
        });
        keyboard.press(Qt::Key_Return); // nothing taken: "Geschummelt"
        QVERIFY(!QApplication::activeModalWidget());
        p.Form1.activateWindow();
        QVERIFY(focusArrivesIn(&p.Form1));
        p.take(15);
        keyboard.repeat(Qt::Key_Return, Repeats::UnmarkedPairs, 5);
        keyboard.release(Qt::Key_Return);
        QCOMPARE(presses.count(), 1);
        QCOMPARE(p.Form1.game().state().remaining, 14); // the turn after the box is still open
    }

    void aKeyWhoseReleaseWasLostPressesAgain_data();
    void aKeyWhoseReleaseWasLostPressesAgain();
    void withoutTimeStampsEachPressActsOnce();
    void onlySpaceIsTypedWhenHeldInATextField_data();
    void onlySpaceIsTypedWhenHeldInATextField();
    void aDoubleClickPressesOnce_data();
    void aDoubleClickPressesOnce();
    void aBurstOfClicksPressesOnce_data();
    void aBurstOfClicksPressesOnce();
    void quickClicksOnTwoButtonsPressEach();
    void sticksTakeOneStickAClick();
    void aClickThatClosesADialogGoesNoFurther_data();
    void aClickThatClosesADialogGoesNoFurther();
    void aDoubleClickThatOpensABoxDoesNotAnswerIt();
};

void PressGateTest::aKeyWhoseReleaseWasLostPressesAgain_data() {
    QTest::addColumn<QString>("lost"); // where the release went: a blocked window gets no key events
    QTest::newRow("to another program, which had the keyboard") << "another program";
    QTest::newRow("to nobody, while the box it opened came up") << "a box opening";
    QTest::newRow("to nobody, while a box closed over it") << "a box";
    QTest::newRow("nowhere, and the key sent nothing for longer than a repeat takes") << "silence";
}

// Return pressed and never seen going up is not held any more once its release may have gone elsewhere:
// the next press of it closes a turn of its own.
void PressGateTest::aKeyWhoseReleaseWasLostPressesAgain() {
    QFETCH(QString, lost);
    Program p;
    p.boxes.answering = false;
    QVERIFY(activated(p));
    auto* computer = p.in<QPushButton>(role::closeTurn);
    computer->setFocus();
    QSignalSpy presses(computer, &QAbstractButton::clicked);
    Keyboard keyboard;
    if (lost == "a box opening") {
        // Nothing taken: "Geschummelt", which a new press of Return answers.
        bool answered = false;
        whenModal("", [&](QWidget* box) {
            // Keys go to the box once it has the focus.
            QTRY_VERIFY(QGuiApplication::focusWindow() == box->windowHandle());
            keyboard.press(Qt::Key_Return);
            answered = !box->isVisible();
            if (!answered)
                static_cast<QDialog*>(box)->reject();
        });
        keyboard.press(Qt::Key_Return);
        QVERIFY(answered);
        return;
    }
    if (lost == "a box") {
        // Nothing taken: "Geschummelt", answered by a press of Return whose release is lost as the box
        // closes.
        whenModal("", [&](QWidget* box) {
            // Keys go to the box once it has the focus.
            QTRY_VERIFY(QGuiApplication::focusWindow() == box->windowHandle());
            keyboard.press(Qt::Key_Return);
        });
        keyboard.press(Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        p.Form1.activateWindow();
        QVERIFY(focusArrivesIn(&p.Form1));
        computer->setFocus();
    } else {
        p.take(15);
        keyboard.press(Qt::Key_Return); // the turn closed, the computer answers
        QCOMPARE(presses.count(), 1);
        presses.clear();
        if (lost == "another program") {
            QWindowSystemInterface::handleApplicationStateChanged<
                QWindowSystemInterface::SynchronousDelivery>(Qt::ApplicationInactive);
            QWindowSystemInterface::handleApplicationStateChanged<
                QWindowSystemInterface::SynchronousDelivery>(Qt::ApplicationActive);
        } else {
            keyboard.pause(2500);
        }
    }
    p.takeFromLeft(1);
    QVERIFY(waitUntilIdle());
    const int before = p.Form1.game().state().remaining;
    keyboard.press(Qt::Key_Return);
    keyboard.release(Qt::Key_Return);
    const trelvo::State& s = p.Form1.game().state();
    QVERIFY2(s.remaining < before, "the computer answered the turn");
    QCOMPARE(s.turnStart, s.remaining);
    QVERIFY(p.boxes.seen.empty()); // no empty turn closed
}

// A window system that gives no time stamps: the toolkit's marks and the key still down tell the
// repeats, and each press after a release, by a hand that let go, acts.
void PressGateTest::withoutTimeStampsEachPressActsOnce() {
    Program p;
    QVERIFY(activated(p));
    auto* computer = p.in<QPushButton>(role::closeTurn);
    QSignalSpy presses(computer, &QAbstractButton::clicked);
    Keyboard keyboard(false);
    for (int turn = 1; turn <= 2; ++turn) {
        p.takeFromLeft(1);
        computer->setFocus();
        keyboard.pause(100);
        keyboard.hold(Qt::Key_Return, Repeats::Marked);
        QCOMPARE(presses.count(), turn);
    }
    QVERIFY(p.boxes.seen.empty());
}

void PressGateTest::onlySpaceIsTypedWhenHeldInATextField_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("entered"); // how often the field took the key as Enter
    QTest::newRow("Space") << int(Qt::Key_Space) << "     " << 0;
    QTest::newRow("Return") << int(Qt::Key_Return) << "" << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "" << 1;
}

// In a text field a held Space types blanks, as everywhere else; a held Return is taken once.
void PressGateTest::onlySpaceIsTypedWhenHeldInATextField() {
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(int, entered);
    setUpApplication(); // the gate, as the program has it
    QWidget window;
    auto* field = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QSignalSpy enters(field, &QLineEdit::returnPressed);
    Keyboard().hold(Qt::Key(key), Repeats::Marked);
    QCOMPARE(field->text(), typed);
    QCOMPARE(enters.count(), entered);
}

void PressGateTest::aDoubleClickPressesOnce_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Computer") << role::closeTurn;
    QTest::newRow(role::handOverToTwo) << role::handOverToTwo;
}

// One press closes the turn; a second would be an empty turn and cost the row.
void PressGateTest::aDoubleClickPressesOnce() {
    QFETCH(QString, button);
    Program p;
    if (button != role::closeTurn)
        p.playTwoPlayers();
    p.take(15);
    doubleClick(p.in<QPushButton>(button.toLatin1()));
    QVERIFY(p.boxes.seen.empty());
    const trelvo::State& s = p.Form1.game().state();
    QCOMPARE(s.turnStart, s.remaining);
    QCOMPARE(s.remaining, button == role::closeTurn ? 13 : 14);
    p.click(button.toLatin1()); // a separate press later is a turn of its own: nothing taken, cheating
    QCOMPARE(p.boxes.texts(), QStringList{"Geschummelt"});
}

void PressGateTest::aBurstOfClicksPressesOnce_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("apart"); // milliseconds from press to press
    QTest::addColumn<int>("first"); // the mouse button of the first click; the others are left clicks
    for (const char* button : {role::closeTurn, role::newRow, role::handOverToTwo}) {
        QTest::addRow("%s, three clicks 60 ms apart", button) << button << 3 << 60 << int(Qt::LeftButton);
        QTest::addRow("%s, five clicks 120 ms apart", button) << button << 5 << 120 << int(Qt::LeftButton);
    }
    // A click of another button presses nothing, and begins no burst: the left click after it acts.
    QTest::addRow("Button16, a right click and a left one")
        << role::closeTurn << 2 << 60 << int(Qt::RightButton);
}

// However many clicks follow one another within the double-click interval, the button is pressed once;
// a click after a pause presses it again.
void PressGateTest::aBurstOfClicksPressesOnce() {
    QFETCH(QString, button);
    QFETCH(int, clicks);
    QFETCH(int, apart);
    QFETCH(int, first);
    QVERIFY(apart * 2 < QGuiApplication::styleHints()->mouseDoubleClickInterval());
    Program p;
    if (button == role::handOverToTwo)
        p.playTwoPlayers();
    p.take(15);
    auto* target = p.in<QPushButton>(button.toLatin1());
    QSignalSpy presses(target, &QAbstractButton::clicked);
    clickBurst(target, clicks, apart, Qt::MouseButton(first));
    QCOMPARE(presses.count(), 1);
    QVERIFY(p.boxes.seen.empty()); // no empty turn closed
    clickBurst(target, 1, apart);  // after a pause: a press of its own
    QCOMPARE(presses.count(), 2);
}

// A quick player's turns, each click soon after the one before: a stick, SP2, a stick, SP1. Each hand-over
// button begins a burst of its own, and hands over.
void PressGateTest::quickClicksOnTwoButtonsPressEach() {
    Program p;
    p.playTwoPlayers();
    clickInBurst(p.stick(15), std::nullopt);
    clickInBurst(p.in(role::handOverToTwo), 60);
    QCOMPARE(p.Form1.game().state().onTurn, trelvo::Player::Two);
    clickInBurst(p.stick(14), 60);
    clickInBurst(p.in(role::handOverToOne), 60);
    endBurst();
    QVERIFY(p.boxes.seen.empty());
    QCOMPARE(p.Form1.game().state().onTurn, trelvo::Player::One);
    QCOMPARE(p.Form1.game().state().turnStart, 13);
}

// Each click on a stick takes it, however quickly the clicks follow one another.
void PressGateTest::sticksTakeOneStickAClick() {
    Program p;
    for (int k : {15, 14, 13}) {
        clickBurst(p.stick(k), 1, 60);
        QTest::lastMouseTimestamp -= QGuiApplication::styleHints()->mouseDoubleClickInterval() - 60;
    }
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(12));
}

void PressGateTest::aClickThatClosesADialogGoesNoFurther_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("clicks");
    for (const char* dialog : {"Geschummelt", "Einstellungen", "Namen?", "Spielregeln"})
        QTest::addRow("%s, a double-click", dialog) << dialog << 2;
    QTest::addRow("Geschummelt, a triple-click") << "Geschummelt" << 3;
}

// The first click of a burst on a dialog's or box's OK closes it; the rest of the burst, which lands on the
// stick that lay beneath, takes nothing. A click on the stick after a pause takes it.
void PressGateTest::aClickThatClosesADialogGoesNoFurther() {
    QFETCH(QString, dialog);
    QFETCH(int, clicks);
    Program p;
    p.boxes.answering = false;
    const auto clickOk = [](QWidget* modal) {
        const QList<QPushButton*> buttons = modal->findChildren<QPushButton*>();
        const auto ok = std::ranges::find_if(buttons, [](QPushButton* b) { return b->text() == "OK"; });
        QVERIFY(ok != buttons.end());
        clickInBurst(*ok, std::nullopt);
        QVERIFY(!modal->isVisible());
    };
    const QHash<QString, QString> names{{"Geschummelt", ""},
                                        {"Einstellungen", controls::settings::self},
                                        {"Namen?", controls::names::self},
                                        {"Spielregeln", "Spielregeln"}};
    QVERIFY(p.openDialog(names.value(dialog), clickOk));
    QVERIFY(!QApplication::activeModalWidget());
    for (int i = 1; i < clicks; ++i)
        clickInBurst(p.stick(15), 60);
    endBurst();
    QVERIFY(p.stick(15)->isVisible());
    QVERIFY(!p.stick(15)->isDown());
    QCOMPARE(p.Form1.game().state().remaining, 15);
    clickBurst(p.stick(15), 1, 60);
    QVERIFY(p.stick(15)->isHidden());
}

// The other way round: a double-click on Computer with nothing taken closes the turn once, and its second
// click, on the "Geschummelt" that came up, leaves the box up; a click on OK after a pause answers it.
void PressGateTest::aDoubleClickThatOpensABoxDoesNotAnswerIt() {
    Program p;
    p.boxes.answering = false;
    bool stayedUp = false;
    QVERIFY(p.openDialog(
        QString(),
        [&](QWidget* box) {
            QWidget* ok = okButtonOf(box);
            clickInBurst(ok, 60); // the double-click's second click
            stayedUp = box->isVisible();
            endBurst();
            clickInBurst(ok, std::nullopt);
            QVERIFY(!box->isVisible());
        },
        [&p] { clickInBurst(p.in(role::closeTurn), std::nullopt); }));
    QVERIFY(stayedUp);
}

QTEST_MAIN(PressGateTest)
#include "PressGateTest.moc"
