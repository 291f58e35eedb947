/*
 * Drives the settings dialog as a user would, with clicks, keys and typed text, and checks what
 * reaches the main window, the game state and the next opening of the dialog. Each test builds its
 * own Program, so no setting or score carries over from one to the next. A modal dialog holds up
 * the code that opened it, so what happens inside is given beforehand as a callback, which has to
 * close the dialog; results needed later are captured by reference and compared once it has
 * closed. Most of the rules concern when a confirmed stick count takes effect: at once on an
 * untouched row, otherwise with the next new row.
 */
#include "ProgramFixture.h"

#include <QCloseEvent>

namespace {

// The widgets a test works on, looked up by object name. The dialog owns them, so a Controls must
// not outlive it. findChild gives null for a name or type that does not match, so renaming a
// widget shows up here as a null pointer at its first use.
struct Controls {
    QSpinBox* STR;
    QRadioButton* SPGSP;
    QRadioButton* COGSP;
    QPushButton* OK;
    QPushButton* Abrechen;

    explicit Controls(const TE& dialog)
        : STR(dialog.findChild<QSpinBox*>(role::stickCountField)),
          SPGSP(dialog.findChild<QRadioButton*>(role::twoPlayersChoice)),
          COGSP(dialog.findChild<QRadioButton*>(role::computerChoice)),
          OK(dialog.findChild<QPushButton*>("OK")), Abrechen(dialog.findChild<QPushButton*>("Button1")) {}
};

// Opens the settings through the menu and runs `inside` on the shown dialog; `inside` must close it.
// The names dialog, if it comes up on the way, is confirmed as it stands.
void openSettings(Program& p, std::function<void(TE*, Controls)> inside) {
    QVERIFY(p.openDialog(controls::settings::self, [inside](QWidget* modal) {
        // Set up before `inside` runs, because confirming two-player mode can bring up the names
        // dialog while `inside` is still busy with its click or key. Left unanswered, that dialog
        // would keep the click from returning.
        whenModal(controls::names::self, [](QWidget* names) { QTest::keyClick(names, Qt::Key_Return); });
        auto* dialog = static_cast<TE*>(modal);
        inside(dialog, Controls(*dialog));
    }));
    QVERIFY(p.E.isHidden());
}

// The ways to leave the dialog without confirming. None leaves it open, and the typed-text test
// uses it to mark the rows that click OK instead.
enum class Closing { None, Abrechen, Esc, CloseBox };

void close(TE* dialog, const Controls& s, Closing how) {
    switch (how) {
    case Closing::None:
        break;
    case Closing::Abrechen:
        QTest::mouseClick(s.Abrechen, Qt::LeftButton);
        break;
    case Closing::Esc:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    case Closing::CloseBox:
        dialog->close();
        break;
    }
}

} // namespace

// Lets a Closing be stored in a QVariant, which the test tables need for their "how" column and
// QFETCH for reading it back.
Q_DECLARE_METATYPE(Closing)

class EinstellTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests in the order declared here. A slot whose name ends
    // in _data is not a test itself: it fills the table for the slot of the same name, which then
    // runs once for each row.
    void startsWithFifteenSticksAgainstTheComputer();
    void okWithTwoPlayersAsksForNamesAndSwitchesTheButtons();
    void okWithComputerModeBringsTheComputerButtonBack();
    void cancellingRestoresWhatTheDialogHeldWhenOpened();
    void cancellingRestoresWhatTheDialogHeldWhenOpened_data();
    void aChangedCountReplacesOnlyAnUntouchedRow();
    void enterConfirms();
    void theFieldOnlyDeliversFifteenToTwenty();
    void theFieldOnlyDeliversFifteenToTwenty_data();
    void valuesSetFromOutsideTheRangeAreClamped();
    void tabVisitsTheCheckedModeOnly();
    void tabVisitsTheCheckedModeOnly_data();
    void arrowKeysMoveBetweenTheModesAndCheck();
    void everyShowingStartsOnTheFirstControl();
    void okWithAnUnchangedCountKeepsThePenaltysRow();
};

void EinstellTest::startsWithFifteenSticksAgainstTheComputer() {
    Program p;
    const Controls s(p.E);
    QCOMPARE(p.E.windowTitle(), QStringLiteral("Einstellungen"));
    QCOMPARE(s.STR->value(), 15);
    QCOMPARE(s.STR->minimum(), 15);
    QCOMPARE(s.STR->maximum(), 20);
    QVERIFY(s.COGSP->isChecked());
    QVERIFY(!s.SPGSP->isChecked());
    QCOMPARE(s.SPGSP->text(), QStringLiteral("SPIELER - SPIELER"));
    QCOMPARE(s.COGSP->text(), QStringLiteral("COMPUTER - SPIELER"));
    QCOMPARE(s.Abrechen->text(), QStringLiteral("Abrechen"));
    QVERIFY(s.OK->isDefault());
    QCOMPARE(p.E.findChild<QLabel*>("Label2")->text(), QStringLiteral("Streichhölzer:"));
    // Noted while the dialog is up, as the focus moves elsewhere once it closes.
    QWidget* focused = nullptr;
    openSettings(p, [&focused](TE* dialog, Controls s) {
        QVERIFY(focusArrivesIn(dialog));
        focused = QApplication::focusWidget();
        QTest::mouseClick(s.Abrechen, Qt::LeftButton);
    });
    QCOMPARE(focused, s.OK); // first in the tab order
}

void EinstellTest::okWithTwoPlayersAsksForNamesAndSwitchesTheButtons() {
    Program p;
    bool namesAsked = false;
    bool computerHiddenWhileAsked = false;
    // The handlers are nested in the order the dialogs appear: the outer one has to be in place
    // before the menu item is triggered, the inner one before OK is clicked. The trigger returns
    // only when both dialogs are done, so the flags can be checked straight after it.
    whenModal("E", [&](QWidget* modal) {
        whenModal("Fr", [&](QWidget* names) {
            namesAsked = true;
            // Read while the names dialog is still open, which shows that the buttons switch on OK
            // and do not wait for the names to be confirmed.
            computerHiddenWhileAsked =
                p.in(role::closeTurn)->isHidden() && !p.in(role::handOverToOne)->isHidden();
            QTest::mouseClick(names->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        });
        Controls s(*static_cast<TE*>(modal));
        s.SPGSP->setChecked(true);
        QVERIFY(!s.COGSP->isChecked());
        QTest::mouseClick(s.OK, Qt::LeftButton);
    });
    p.action(controls::window::Einstellungn1)->trigger();
    QVERIFY(namesAsked);
    QVERIFY(computerHiddenWhileAsked);
    QVERIFY(p.in(role::closeTurn)->isHidden());
    QVERIFY(p.in(role::handOverToOne)->isVisible());
    QVERIFY(p.in(role::handOverToTwo)->isVisible());
    p.expectNamesShown(QStringLiteral("Spieler 1"), QStringLiteral("Spieler 2"));
}

// Back against the computer, the table no longer names the two players: the score lines read "Computer:"
// and "Anwender:" again, at 0 to 0, and the top line and the hidden hand-over buttons "Spieler 1" and
// "Spieler 2"; the names dialog keeps the names for the next time.
void EinstellTest::okWithComputerModeBringsTheComputerButtonBack() {
    Program p;
    p.nameThePlayers(QStringLiteral("Maximilian"), QStringLiteral("Jürgen"));
    // The row starts at 15, so 3 taken here leave exactly the 12 that the second player takes
    // below, the losing last stick among them.
    p.takeFromLeft(3);
    p.click(role::handOverToTwo);
    p.takeFromLeft(12); // Jürgen takes the last stick: a point for Maximilian
    QCOMPARE(p.text(role::firstScoreWins), QStringLiteral("1"));
    openSettings(p, [](TE*, Controls s) {
        QVERIFY(s.SPGSP->isChecked()); // the dialog keeps what was confirmed
        s.COGSP->setChecked(true);
        QTest::mouseClick(s.OK, Qt::LeftButton);
    });
    QVERIFY(p.in(role::closeTurn)->isVisible());
    QVERIFY(p.in(role::handOverToOne)->isHidden());
    QVERIFY(p.in(role::handOverToTwo)->isHidden());
    QCOMPARE(p.text(role::firstScoreCaption), QStringLiteral("Computer:"));
    QCOMPARE(p.text(role::secondScoreCaption), QStringLiteral("Anwender:"));
    QCOMPARE(p.text(role::firstScoreWins), QStringLiteral("0"));
    QCOMPARE(p.text(role::secondScoreWins), QStringLiteral("0"));
    QCOMPARE(p.text(role::nameOnTurn), QStringLiteral("Spieler 1"));
    QCOMPARE(p.in<QPushButton>(role::handOverToOne)->text(), QStringLiteral("Spieler 1"));
    QCOMPARE(p.in<QPushButton>(role::handOverToTwo)->text(), QStringLiteral("Spieler 2"));

    // The game lost to the computer is the computer's.
    p.click(role::newRow);
    p.leaveTheLastStickToTheUser();
    p.takeFromLeft(1);
    // 1 and not 2: the point from the two-player game was cleared by the change of mode, so this
    // one comes from the computer's win alone.
    QCOMPARE(p.text(role::firstScoreWins), QStringLiteral("1"));
    QCOMPARE(p.text(role::firstScoreCaption), QStringLiteral("Computer:"));

    // Two players again: the names as typed the last time, and a series of their own.
    p.confirmSettings(std::nullopt, trelvo::Mode::TwoPlayers, [](TFr* names) {
        QCOMPARE(names->findChild<QLineEdit*>("Edit1")->text(), QStringLiteral("Maximilian"));
        QCOMPARE(names->findChild<QLineEdit*>("Edit2")->text(), QStringLiteral("Jürgen"));
        QTest::mouseClick(names->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    });
    p.expectNamesShown(QStringLiteral("Maximilian"), QStringLiteral("Jürgen"));
    QCOMPARE(p.text(role::firstScoreWins), QStringLiteral("0"));
    QCOMPARE(p.text(role::secondScoreWins), QStringLiteral("0"));
}

void EinstellTest::cancellingRestoresWhatTheDialogHeldWhenOpened_data() {
    QTest::addColumn<Closing>("how");
    QTest::newRow("Abrechen") << Closing::Abrechen;
    QTest::newRow("Esc") << Closing::Esc;
    QTest::newRow("close box") << Closing::CloseBox;
}

void EinstellTest::cancellingRestoresWhatTheDialogHeldWhenOpened() {
    QFETCH(Closing, how);
    Program p;
    openSettings(p, [](TE*, Controls s) {
        s.STR->setValue(18);
        s.SPGSP->setChecked(true);
        QTest::mouseClick(s.OK, Qt::LeftButton);
    });
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(18)); // the row was untouched: applied at once
    // One stick taken puts the row in progress with 17 left. A row of 17 further down therefore
    // shows that neither the cancelled 16 nor a fresh 18 has replaced it.
    p.take(18);

    openSettings(p, [how](TE* dialog, Controls s) {
        s.STR->setValue(16);
        s.COGSP->setChecked(true);
        close(dialog, s, how);
    });
    // What was cancelled is looked for in three places: the game's state, the dialog when it is
    // opened again, and the row dealt next, which has 18 sticks and not 16.
    QCOMPARE(p.Form1.game().state().stickSetting, 18);
    QCOMPARE(p.Form1.game().state().mode, trelvo::Mode::TwoPlayers);
    QVERIFY(p.in(role::closeTurn)->isHidden());  // still two players
    openSettings(p, [](TE* dialog, Controls s) { // and the dialog shows what was confirmed
        QCOMPARE(s.STR->value(), 18);
        QVERIFY(s.SPGSP->isChecked());
        QVERIFY(!s.COGSP->isChecked());
        close(dialog, s, Closing::Esc);
    });
    QCOMPARE(int(visibleSticks(p.Form1).size()), 17);
    p.click(role::newRow);
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(18));
}

void EinstellTest::aChangedCountReplacesOnlyAnUntouchedRow() {
    Program p;
    // Empties the record of message boxes, so that the check at the end speaks only for the steps
    // of this test.
    p.boxes.seen.clear();
    openSettings(p, [](TE*, Controls s) {
        s.STR->setValue(20);
        QTest::mouseClick(s.OK, Qt::LeftButton);
    });
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(20));

    p.take(20);
    openSettings(p, [](TE*, Controls s) {
        s.STR->setValue(16);
        QTest::mouseClick(s.OK, Qt::LeftButton);
    });
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(19)); // a game in progress stays as it is
    p.click(role::closeTurn); // and plays on: from 19 the computer takes 2 to leave 17
    QCOMPARE(int(visibleSticks(p.Form1).size()), 17);
    // The 16 confirmed during the game was kept, and takes effect with this row.
    p.click(role::newRow);
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(16));
    QVERIFY(p.boxes.seen.empty());
}

void EinstellTest::enterConfirms() {
    Program p;
    openSettings(p, [](TE* dialog, Controls s) {
        // The focus is put in the count field to show that Return confirms from there too, through
        // the default button OK. The row of 15 is untouched, so it becomes 17 at once.
        s.STR->setFocus();
        s.STR->setValue(17);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(17));
}

void EinstellTest::theFieldOnlyDeliversFifteenToTwenty_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Closing>("how");
    QTest::addColumn<int>("expected"); // the field's value afterwards and the next row's sticks
    // The field held 16 when it was opened. It takes any text; OK reads a typed integer clamped into 15 to
    // 20 and anything else as 15, and cancelling restores 16.
    const struct {
        const char* typed;
        int onOk;
    } cases[] = {
        {"abc", 15}, {"", 15},   {"-5", 15}, {"999999999999", 20},           {"17.5", 15}, {"2 0", 15},
        {"19", 19},  {"25", 20}, {"9", 15},  {"99999999999999999999999", 20}};
    // Three rows for each text, 30 in all. "25", for instance, gives 20 on OK, but 16 after Esc or
    // the close box, since cancelling brings back the count held at opening. The two long numbers
    // exceed 32 and 64 bits and must still end at 20, not wrap round.
    for (const auto& c : cases) {
        QTest::addRow("%s, OK", c.typed) << QString::fromLatin1(c.typed) << Closing::None << c.onOk;
        QTest::addRow("%s, Esc", c.typed) << QString::fromLatin1(c.typed) << Closing::Esc << 16;
        QTest::addRow("%s, close box", c.typed) << QString::fromLatin1(c.typed) << Closing::CloseBox << 16;
    }
}

void EinstellTest::theFieldOnlyDeliversFifteenToTwenty() {
    QFETCH(QString, typed);
    QFETCH(Closing, how);
    QFETCH(int, expected);
    Program p;
    p.confirmSettings(16);
    openSettings(p, [&](TE* dialog, Controls s) {
        // The line edit inside the spin box takes the keys directly. Its text is selected first,
        // so that the typing replaces the 16 and is not added to it.
        QLineEdit* field = s.STR->findChild<QLineEdit*>();
        s.STR->setFocus();
        field->selectAll();
        // An empty text sends no keys, so the selected 16 has to be deleted by hand; otherwise it
        // would stay in the field.
        if (typed.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        if (how == Closing::None)
            QTest::mouseClick(s.OK, Qt::LeftButton);
        else
            close(dialog, s, how);
    });
    QCOMPARE(p.Form1.game().state().stickSetting, expected);
    // Compares the text and not the value, so that leftovers such as "abc" or "25" would be
    // noticed even where the value behind them is right.
    openSettings(p, [expected](TE* dialog, Controls s) {
        QCOMPARE(s.STR->text(), QString::number(expected));
        close(dialog, s, Closing::Esc);
    });
    p.click(role::newRow);
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(expected));
}

void EinstellTest::valuesSetFromOutsideTheRangeAreClamped() {
    Program p;
    const Controls s(p.E);
    // Set from code, with the dialog never shown: the spin box itself brings 25 down to 20 and 3
    // up to 15, without help from OK.
    s.STR->setValue(25);
    QCOMPARE(s.STR->value(), 20);
    s.STR->setValue(3);
    QCOMPARE(s.STR->value(), 15);
}

void EinstellTest::tabVisitsTheCheckedModeOnly_data() {
    QTest::addColumn<bool>("twoPlayers");
    QTest::addColumn<bool>("forward");
    // Four controls make up the ring, so the fifth key press has to arrive where the first did.
    // The mode that is not checked is missing from each chain, because a group of radio buttons is
    // a single stop for Tab.
    QTest::addColumn<QStringList>("chain"); // from OK, the controls that Tab or Shift+Tab reach in turn
    QTest::newRow("computer mode, Tab")
        << false << true
        << QStringList{"Button1", role::stickCountField, role::computerChoice, "OK", "Button1"};
    QTest::newRow("two players, Tab")
        << true << true
        << QStringList{"Button1", role::stickCountField, role::twoPlayersChoice, "OK", "Button1"};
    QTest::newRow("computer mode, Shift+Tab")
        << false << false
        << QStringList{role::computerChoice, role::stickCountField, "Button1", "OK", role::computerChoice};
    QTest::newRow("two players, Shift+Tab") << true << false
                                            << QStringList{role::twoPlayersChoice, role::stickCountField,
                                                           "Button1", "OK", role::twoPlayersChoice};
}

void EinstellTest::tabVisitsTheCheckedModeOnly() {
    QFETCH(bool, twoPlayers);
    QFETCH(bool, forward);
    QFETCH(QStringList, chain);
    Program p;
    p.confirmSettings(std::nullopt, twoPlayers ? trelvo::Mode::TwoPlayers : trelvo::Mode::Computer);
    QStringList reached;
    openSettings(p, [&](TE* dialog, Controls s) {
        QVERIFY(focusArrivesIn(dialog));
        QCOMPARE(QApplication::focusWidget(), s.OK);
        for (int i = 0; i < chain.size(); ++i) {
            typeKey(forward ? Qt::Key_Tab : Qt::Key_Backtab);
            QWidget* w = QApplication::focusWidget();
            // The focus may be reported on the line edit inside the count field, so any widget
            // within the field counts as the field.
            reached << (s.STR->isAncestorOf(w) ? QString::fromLatin1(role::stickCountField)
                                               : w->objectName());
        }
        close(dialog, s, Closing::Esc);
    });
    QCOMPARE(reached, chain);
}

void EinstellTest::arrowKeysMoveBetweenTheModesAndCheck() {
    Program p;
    openSettings(p, [](TE* dialog, Controls s) {
        QVERIFY(focusArrivesIn(dialog));
        s.COGSP->setFocus();
        // An arrow key moves the focus within the group and checks the button it reaches, which
        // unchecks the other one.
        typeKey(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), s.SPGSP);
        QVERIFY(s.SPGSP->isChecked());
        QVERIFY(!s.COGSP->isChecked());
        typeKey(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), s.COGSP);
        QVERIFY(s.COGSP->isChecked());
        typeKey(Qt::Key_Up);
        typeKey(Qt::Key_Return); // confirms two-player mode
    });
    QVERIFY(p.in(role::handOverToOne)->isVisible());
}

void EinstellTest::everyShowingStartsOnTheFirstControl() {
    Program p;
    // The second round is the real test: the first leaves the focus on the stick count and on the
    // second name, and both dialogs must still open on their first control.
    for (int showing = 0; showing < 2; ++showing) {
        QWidget* settingsFocus = nullptr;
        QWidget* namesFocus = nullptr;
        whenModal("E", [&](QWidget* dialog) {
            const Controls s(*static_cast<TE*>(dialog));
            whenModal("Fr", [&](QWidget* names) {
                QVERIFY(focusArrivesIn(names));
                namesFocus = QApplication::focusWidget();
                names->findChild<QWidget*>("Edit2")->setFocus(); // last used: the second name
                typeKey(Qt::Key_Return);
            });
            QVERIFY(focusArrivesIn(dialog));
            settingsFocus = QApplication::focusWidget();
            s.STR->setFocus(); // last used: the stick count
            s.SPGSP->setChecked(true);
            QTest::mouseClick(s.OK, Qt::LeftButton);
        });
        p.action(controls::window::Einstellungn1)->trigger();
        QCOMPARE(settingsFocus, p.E.findChild<QWidget*>("OK"));
        QCOMPARE(namesFocus, p.Fr.findChild<QWidget*>("Edit1"));
    }
}

// After a penalty in an 18-stick game the row of 15 is untouched; switching to two players with the count
// left at 18 keeps that row, and the computer, who begins, does not open it.
void EinstellTest::okWithAnUnchangedCountKeepsThePenaltysRow() {
    Program p;
    p.confirmSettings(18);
    // With the computer beginning, closing the turn below without taking a stick counts as
    // cheating. The penalty deals a row of 15 although the setting stays at 18, and that
    // difference is what this test relies on.
    p.action(role::computerStarts)->trigger();
    p.click(role::closeTurn); // nothing taken
    QCOMPARE(p.boxes.texts(), QStringList{"Geschummelt"});
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
    openSettings(p, [](TE*, Controls s) {
        s.SPGSP->setChecked(true);
        QTest::mouseClick(s.OK, Qt::LeftButton);
    });
    QCOMPARE(visibleSticks(p.Form1), sticksUpTo(15));
    QCOMPARE(p.Form1.game().state().remaining, 15);
    p.click(role::newRow); // the count applies from the next fresh row, which the computer opens
    // 18 sticks less the 1 the computer takes, its winning move from 18. A kept setting of 15
    // would have given 13, as the computer takes 2 from 15.
    QCOMPARE(p.Form1.game().state().remaining, 17);
}

// Supplies main, with a QApplication for the widgets. The .moc file is included below because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(EinstellTest)
#include "EinstellTest.moc"
