// Plays long random sequences of what a player can do on the real windows: clicks on visible controls,
// every menu item, keys on the focused control, the settings and names dialogs answered at random, every
// message box answered. After each event the window must show the game's state, the row must match the
// remaining count, and a decided game must have raised exactly one score by exactly one.
//
// TRELVO_MONKEY_SEED sets the seed (it is printed on failure), TRELVO_MONKEY_EVENTS the number of events.

#include "ProgramFixture.h"
#include "words/Wording.h"

#include <random>

namespace {

// Falls back when the variable is unset, empty, negative, not a number or too large for 32 bits.
// "0" is a valid value: as the event count, it makes run() play nothing and report no failure.
std::uint32_t fromEnvironment(const char* name, std::uint32_t fallback) {
    bool ok = false;
    const std::uint32_t value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// Names a hostile user might give, each to be shown literally on one line.
const QStringList hostileNames{"",
                               " ",
                               QString(10000, u'w'),
                               QStringLiteral("مرحبا بالعالم"),
                               QStringLiteral("Zoe\u0308 A\u030a"),
                               QStringLiteral("🔥🙂👩‍👩‍👧"),
                               "<b>markup</b>",
                               "<img src=x onerror=alert(1)>",
                               "&",
                               "&&",
                               "Tab\tund\nZeile",
                               QString("N") + QChar(0) + "UL",
                               "Anna",
                               "Ben"};

// Typed key by key into the stick count field, unlike setValue(), so partial and refused input is
// exercised too; answerSettings() then checks the value the field settles on.
const QStringList spinInputs{"abc", "", "-5", "999999999999", "17.5", "2 0", "15", "18", "20", "16"};

// One generator feeds the events as well as the dialog answers, so adding, dropping or reordering
// a draw anywhere changes what a known seed replays. It keeps a reference to the Program, which
// must outlive it.
class Monkey {
public:
    Monkey(Program& program, std::uint32_t seed) : p_(program), seed_(seed), rng_(seed) {
        p_.boxes.answering = false; // the boxes are answered at random below
        // A zero interval fires whenever an event loop has nothing else to do. A click that opens
        // a modal dialog does not return until the dialog closes, but the dialog's own loop keeps
        // this timer running, and that gets it answered.
        answerer_.setInterval(0);
        QObject::connect(&answerer_, &QTimer::timeout, [this] { answerModal(); });
        answerer_.start();
    }

    // Plays `events` events; returns an empty string, or what went wrong and how to replay it.
    QString run(int events) {
        for (event_ = 0; event_ < events && failure_.isEmpty(); ++event_) {
            // A copy, not a reference: the event changes the game's state, and check() needs the
            // values from before it.
            const trelvo::State before = p_.Form1.game().state();
            const bool wasDecided = p_.Form1.game().isDecided();
            messages_.clear();
            what_.clear();
            lineUpChanged_ = false;
            play();
            check(before, wasDecided);
            // Counts only the step from undecided to decided, so further events on a finished game
            // add nothing.
            decided_ += !wasDecided && p_.Form1.game().isDecided();
            penalties_ += int(messages_.count("Geschummelt"));
        }
        // event_ has already moved on here: a failure in the very first event is reported as event
        // 0, while this line says 1 event.
        qInfo("seed %u: %d events, %d games decided, %d penalties, %d settings and %d names dialogs answered",
              seed_, event_, decided_, penalties_, settingsAnswered_, namesAnswered_);
        return failure_;
    }

private:
    // Both ends are included, and lo must not exceed hi. The standard fixes the numbers of mt19937
    // but not how the distribution maps them, so a seed may replay differently with another
    // standard library.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(int percent) { return pick(1, 100) <= percent; }
    // The list must not be empty, or pick() would get the range 0 to -1. The reference points into
    // the list, so callers passing a temporary copy the element within the same statement.
    template <typename T> const T& oneOf(const QList<T>& items) {
        return items[pick(0, int(items.size()) - 1)];
    }

    // The main window's visible, enabled controls that `accept` takes: what a player could reach.
    template <typename Accept> QList<QWidget*> usableControls(Accept accept) const {
        QList<QWidget*> controls;
        for (QWidget* w : p_.Form1.findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && w->window() == &p_.Form1 && accept(w))
                controls << w;
        return controls;
    }

    // Out of 100 rolls: 25 whole turns, 20 single sticks, 17 buttons, 15 menu items, 10 focus
    // changes and 13 keys. A roll of 45 still clicks a stick, 46 clicks a button.
    void play() {
        const int roll = pick(1, 100);
        if (roll <= 25)
            playATurn();
        else if (roll <= 45)
            clickStick();
        else if (roll <= 62)
            clickButton();
        else if (roll <= 77)
            chooseMenuItem();
        else if (roll <= 87)
            focusSomething();
        else
            pressKey();
    }

    void clickStick() {
        const std::vector<int> standing = visibleSticks(p_.Form1);
        if (standing.empty())
            return clickButton();
        // The draw is an index, not a stick number: with sticks 4, 7 and 9 standing, drawing 1
        // clicks stick 7.
        const int k = standing[std::size_t(pick(0, int(standing.size()) - 1))];
        what_ = QStringLiteral("click stick %1").arg(k);
        QTest::mouseClick(p_.stick(k), Qt::LeftButton);
    }

    // One to three sticks, then the turn closed as a fair player would close it.
    void playATurn() {
        const int take = pick(1, 3);
        for (int i = 0; i < take; ++i) {
            // Looked up afresh for each click, because the previous click changed the row and may
            // have taken the last stick.
            const std::vector<int> standing = visibleSticks(p_.Form1);
            if (standing.empty())
                break;
            QTest::mouseClick(p_.stick(standing[std::size_t(pick(0, int(standing.size()) - 1))]),
                              Qt::LeftButton);
        }
        // Mode and player are read after the sticks were taken, so the button fits the game as it
        // stands now. Player one closes with the button that hands over to two.
        const bool computerMode = p_.Form1.game().state().mode == trelvo::Mode::Computer;
        const bool playerOneOnTurn = p_.Form1.game().state().onTurn == trelvo::Player::One;
        const char* close =
            computerMode ? role::closeTurn : (playerOneOnTurn ? role::handOverToTwo : role::handOverToOne);
        // Records the number drawn; fewer sticks may have been clicked if the row ran out.
        what_ = QStringLiteral("turn of %1, closed with %2").arg(take).arg(close);
        QTest::mouseClick(p_.in<QAbstractButton>(close), Qt::LeftButton);
    }

    void clickButton() {
        if (chance(10)) { // a label, the score box or the table itself: nothing may happen
            QWidget* w = oneOf(usableControls([](QWidget* c) { return !qobject_cast<QAbstractButton*>(c); }));
            what_ = QStringLiteral("click on ") + w->objectName();
            QTest::mouseClick(w, Qt::LeftButton);
            return;
        }
        QList<QWidget*> buttons;
        // The mode decides which of these are visible. With two players both hand-over buttons can
        // be drawn, including the one a fair player would not press.
        for (const char* name : {role::closeTurn, role::newRow, role::handOverToOne, role::handOverToTwo})
            if (QWidget* b = p_.in(name); b->isVisible() && b->isEnabled())
                buttons << b;
        QWidget* b = oneOf(buttons);
        what_ = QStringLiteral("click ") + b->objectName();
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void chooseMenuItem() {
        // The names are the actions' object names. check() recognises a new series by the text
        // "menu NeuesSpiel1" built from them, so the prefix and that name must stay in step with
        // it.
        static const QList<const char*> items{"NeuesSpiel1",   "Weiter1",        "Computer1",
                                              "Ende1",         role::userStarts, role::computerStarts,
                                              "Einstellungn1", "rulesItem",      "standingItem",
                                              "lastNewsItem",  "rowMovesItem",   "aboutItem"};
        const char* item = oneOf(items);
        what_ = QStringLiteral("menu ") + item;
        p_.action(item)->trigger();
        if (qstrcmp(item, "Ende1") == 0) {
            if (p_.Form1.isVisible())
                fail("Ende left the window open");
            p_.Form1.show(); // and play on, as after a fresh start
            p_.Form1.activateWindow();
        }
    }

    void focusSomething() {
        // Qt::StrongFocus and Qt::WheelFocus contain the TabFocus bit as well, so controls with
        // those policies pass too.
        const auto focusable = [](QWidget* c) { return (c->focusPolicy() & Qt::TabFocus) != 0; };
        // Half the draws go to the closing button, since the letters Z, O and T make a move while
        // it has the focus. It is hidden between two players; the event then does nothing.
        QWidget* w = chance(50) ? p_.in(role::closeTurn) : oneOf(usableControls(focusable));
        what_ = QStringLiteral("focus ") + w->objectName();
        if (w->isVisible())
            w->setFocus();
    }

    void pressKey() {
        // Z, O and T are listed twice, making them 6 of 17 draws, so that the cheat word has a
        // better chance of coming up in order.
        static const QList<int> keys{
            Qt::Key_Z,       Qt::Key_O,      Qt::Key_T,      Qt::Key_Z,     Qt::Key_O,     Qt::Key_T,
            Qt::Key_A,       Qt::Key_X,      Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab,
            Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_F1,     Qt::Key_F2,    Qt::Key_F3};
        const int key = oneOf(keys);
        // No widget has the focus while the application is inactive; the key then goes to the
        // window itself.
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != &p_.Form1)
            target = &p_.Form1;
        const Qt::KeyboardModifiers modifiers = chance(20) ? Qt::ShiftModifier : Qt::NoModifier;
        what_ = QStringLiteral("key %1 on %2")
                    .arg(QKeySequence(key | modifiers).toString(), target->objectName());
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }

    // ---- the dialogs and boxes, answered from inside their event loops --------------------------

    void answerModal() {
        QWidget* modal = QApplication::activeModalWidget();
        // The timer fires many times while one dialog is up; answering_ keeps it from queuing a
        // second answer to the same one.
        if (!modal || answering_ == modal)
            return;
        answering_ = modal;
        // Queued, so that a dialog opened by this answer is answered by this timer too.
        QTimer::singleShot(0, modal, [this, modal] {
            if (QApplication::activeModalWidget() != modal) { // closed meanwhile: nobody can answer it now
                // Forgotten, so that the dialog can be answered if it is up again later.
                answering_ = nullptr;
                return;
            }
            if (auto* box = qobject_cast<GameMessage*>(modal))
                answerBox(box);
            else if (auto* settings = qobject_cast<TE*>(modal))
                answerSettings(settings);
            else if (auto* names = qobject_cast<TFr*>(modal))
                answerNames(names);
            else
                QTest::keyClick(modal, chance(50) ? Qt::Key_Return : Qt::Key_Escape);
            // The answer may have opened another dialog, whose own answer has since changed
            // answering_; only this dialog's mark is cleared. Once cleared, a dialog that stayed
            // open or is shown again gets a new answer.
            if (answering_ == modal)
                answering_ = nullptr;
        });
    }

    void answerBox(GameMessage* box) {
        // Noted before the box is dismissed; check() counts these texts to tell endings, and run()
        // to tell penalties.
        messages_ << box->text();
        if (box->windowTitle() != QStringLiteral("Trelvo"))
            fail("a message box without the program's title");
        switch (pick(0, 2)) {
        case 0:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        default:
            QTest::mouseClick(okButtonOf(box), Qt::LeftButton);
        }
    }

    void answerSettings(TE* dialog) {
        ++settingsAnswered_;
        auto* count = dialog->findChild<QSpinBox*>(role::stickCountField);
        if (chance(50)) {
            // The draw may lie outside the field's range, in which case QSpinBox::setValue()
            // brings it to the nearest bound.
            count->setValue(pick(10, 25));
        } else {
            QLineEdit* field = count->findChild<QLineEdit*>();
            count->setFocus();
            // With the old number selected, the first typed character replaces it instead of being
            // added to it.
            field->selectAll();
            QTest::keyClicks(field, oneOf(spinInputs));
        }
        if (chance(50))
            dialog->findChild<QRadioButton*>(chance(50) ? role::twoPlayersChoice : role::computerChoice)
                ->setChecked(true);
        switch (pick(0, 4)) {
        case 0:
            QTest::mouseClick(dialog->findChild<QPushButton*>("OK"), Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(dialog, Qt::Key_Return);
            break;
        case 2:
            QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
            break;
        case 3:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        default:
            dialog->close();
        }
        // Read after the dialog was answered, whichever way that was, so the limits must hold for
        // cancelled and half-typed input too.
        const int value = count->value();
        if (value < trelvo::minRow || value > trelvo::maxRow)
            fail(QStringLiteral("the stick count field holds %1").arg(value));
    }

    void answerNames(TFr* dialog) {
        ++namesAnswered_;
        auto* first = dialog->findChild<QLineEdit*>("Edit1");
        auto* second = dialog->findChild<QLineEdit*>("Edit2");
        if (chance(70))
            first->setText(oneOf(hostileNames));
        if (chance(70))
            second->setText(oneOf(hostileNames));
        // Drawn before the expected names are touched, because the close box must leave them as
        // they were. Return, the button and also Escape count as confirming.
        const int how = pick(0, 3);
        if (how == 3) { // closed as by its close box: nothing confirmed, the names shown stay
            dialog->close();
            return;
        }
        const std::array<QString, 2> captionsBefore = captions();
        // Read back from the fields rather than from the drawn names: a field left alone by its 70
        // percent draw still counts with the text it shows.
        names_ = {shownName(first->text(), trelvo::Player::One),
                  shownName(second->text(), trelvo::Player::Two)};
        named_ = true;
        // Naming the players for the first time turns the captions from Computer and Anwender into
        // their names, which counts as a change; confirming the same names again does not, and
        // check() then expects the score to stay. The || keeps a change noted earlier in the same
        // event.
        lineUpChanged_ = lineUpChanged_ || captions() != captionsBefore;
        switch (how) {
        case 0:
            QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(dialog, Qt::Key_Return);
            break;
        default:
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    }

    // ---- what must hold after every event --------------------------------------------------------

    // The score lines' captions as the model has them: the names only while they were given since two
    // players began.
    std::array<QString, 2> captions() const {
        return named_ ? names_ : std::array{QStringLiteral("Computer"), QStringLiteral("Anwender")};
    }

    // Brings the expected names up to date first, then compares the window with them. The first
    // mismatch ends the check.
    void check(const trelvo::State& before, bool wasDecided) {
        const trelvo::Game& game = p_.Form1.game();
        const trelvo::State& now = game.state();
        if (now.mode != before.mode) {
            lineUpChanged_ = true;
            if (now.mode == trelvo::Mode::Computer) { // back to the computer: nobody is named any more
                names_ = {QStringLiteral("Spieler 1"), QStringLiteral("Spieler 2")};
                named_ = false;
            }
        }
        if (QApplication::activeModalWidget())
            return fail("a dialog was left open");
        // Covers all sticks, including those beyond the current row, which must be hidden.
        // isHidden() asks about the stick itself, whatever the state of its window.
        for (int k = 1; k <= trelvo::stickCount; ++k)
            if (p_.stick(k)->isHidden() == game.stands(k))
                return fail(QStringLiteral("stick %1 is shown wrongly").arg(k));
        // The count may drop below zero, while the number of standing sticks cannot; a count of -1
        // therefore matches an empty row.
        if (game.standingCount() != std::max(now.remaining, 0))
            return fail(QStringLiteral("%1 sticks stand for a count of %2")
                            .arg(game.standingCount())
                            .arg(now.remaining));
        if (p_.text(role::firstScoreWins) != QString::number(now.computerOrPlayerOneWins) ||
            p_.text(role::secondScoreWins) != QString::number(now.userOrPlayerTwoWins))
            return fail("the score labels differ from the score");
        const bool computerMode = now.mode == trelvo::Mode::Computer;
        if (p_.in(role::closeTurn)->isHidden() == computerMode ||
            p_.in(role::handOverToOne)->isHidden() != computerMode ||
            p_.in(role::handOverToTwo)->isHidden() != computerMode)
            return fail("the buttons do not match the mode");
        // The top line uses names_, not captions(): against the computer it still says "Spieler
        // 1", while the score lines say Computer and Anwender.
        const QString onTurn = names_[now.onTurn == trelvo::Player::One ? 0 : 1];
        if (p_.in(role::nameOnTurn)->accessibleName() != onTurn)
            return fail("the top line does not name the player on turn");
        if (p_.in(role::firstScoreCaption)->accessibleName() != captions()[0] + ':' ||
            p_.in(role::secondScoreCaption)->accessibleName() != captions()[1] + ':' ||
            p_.in(role::handOverToOne)->accessibleName() != names_[0] ||
            p_.in(role::handOverToTwo)->accessibleName() != names_[1])
            return fail("the score lines do not carry the names");
        // Equal states mean that both are checked or neither is.
        if (p_.action(role::userStarts)->isChecked() == p_.action(role::computerStarts)->isChecked())
            return fail("not exactly one of Anwender and Computer is checked");

        const bool newSeries = what_ == QStringLiteral("menu NeuesSpiel1");
        const int secondGain = now.userOrPlayerTwoWins - before.userOrPlayerTwoWins;
        const int firstGain = now.computerOrPlayerOneWins - before.computerOrPlayerOneWins;
        // "Geschummelt" is left out on purpose: a penalty ends no game and must not move a score.
        const int endings = int(messages_.count("Verloren") + messages_.count("Gewonnen"));
        // Here the score starts over, so a gain says nothing: going from 3 to 0 would read as -3.
        // Both scores must simply be zero.
        if (newSeries || lineUpChanged_) {
            if (now.userOrPlayerTwoWins != 0 || now.computerOrPlayerOneWins != 0)
                return fail("a new series or line-up kept a score");
        } else if (!wasDecided && game.isDecided()) {
            // Gains of 1 and 0, or 0 and 1, pass along with exactly one ending box; 1 and 1, or 2
            // and 0, fail.
            if (!((secondGain == 1 && firstGain == 0) || (secondGain == 0 && firstGain == 1)) || endings != 1)
                return fail("a decided game did not raise exactly one score by one");
        } else if (secondGain != 0 || firstGain != 0 || endings != 0) {
            return fail("a score changed without a game being decided");
        }
    }

    void fail(const QString& why) {
        // Keeps the first failure, as later ones may just follow from it. The event carries on
        // after this call; run() stops before the next one.
        if (failure_.isEmpty())
            failure_ = QStringLiteral("event %1 (%2), seed %3: %4 [TRELVO_MONKEY_SEED=%3 replays it]")
                           .arg(event_)
                           .arg(what_)
                           .arg(seed_)
                           .arg(why);
    }

    Program& p_;
    // Kept for the messages, since rng_ cannot give its seed back once it has been drawn from.
    std::uint32_t seed_;
    std::mt19937 rng_;
    QTimer answerer_;
    // The dialog whose answer is queued or under way, or null.
    QWidget* answering_ = nullptr;
    QStringList messages_;
    // Player one first, as the indexes in check() and captions() expect.
    std::array<QString, 2> names_{QStringLiteral("Spieler 1"), QStringLiteral("Spieler 2")};
    bool named_ = false;
    bool lineUpChanged_ = false; // by the event under way: another mode, or other captions
    int event_ = 0;
    int decided_ = 0;
    int penalties_ = 0;
    int settingsAnswered_ = 0;
    int namesAnswered_ = 0;
    // The event in words, for the failure message; check() also compares it.
    QString what_;
    QString failure_;
};

} // namespace

class monkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomPlayKeepsTheWindowTrueToTheGame() {
        const std::uint32_t seed = fromEnvironment("TRELVO_MONKEY_SEED", 20261216);
        const int events = int(fromEnvironment("TRELVO_MONKEY_EVENTS", 20000));
        // Otherwise closing the only window would ask the application to quit in the middle of the
        // run.
        QApplication::setQuitOnLastWindowClosed(false); // "Ende" is one of the events
        // Declared before the Monkey, so that it is destroyed after it, when the timer that
        // answers its dialogs is gone.
        Program p;
        Monkey monkey(p, seed);
        const QString failure = monkey.run(events);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

QTEST_MAIN(monkeyTest)
#include "monkeyTest.moc"
