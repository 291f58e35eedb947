/*
 * Builds a dialog at fixed pixel positions whose controls are themselves the stored settings:
 * stickCount and mode read them directly. A snapshot taken at construction and again at each
 * showing is the only second copy. OK sends the snapshot's count along with the current values and
 * then closes; every cancelling path ends in reject, which writes the snapshot back into the
 * controls.
 */
#include "Einstell.h"

#include "Look.h"
#include "StickCountBox.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

TE::TE(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("E"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    setFont(look::charHeight(8));
    resize(255, 189);
    move(261, 146);

    auto* label = new QLabel(QStringLiteral("Streichhölzer:"), this);
    label->setObjectName(QStringLiteral("Label2"));
    // The right edge of 115 keeps the label 5 pixels clear of the count box, which starts at 120,
    // even where the font runs wide.
    look::placeBefore(label, {51, 39}, 115);

    STR = new StickCountBox(this);
    STR->setObjectName(QStringLiteral("STR"));
    STR->setGeometry(120, 32, 49, 22);
    STR->setRange(trelvo::minRow, trelvo::maxRow);
    STR->setValue(trelvo::minRow);
    STR->setAccessibleName(QStringLiteral("Streichhölzer"));
    label->setBuddy(STR);

    SPGSP = new QRadioButton(QStringLiteral("SPIELER - SPIELER"), this);
    SPGSP->setObjectName(QStringLiteral("SPGSP"));
    SPGSP->setGeometry(72, 88, 129, 17);
    COGSP = new QRadioButton(QStringLiteral("COMPUTER - SPIELER"), this);
    COGSP->setObjectName(QStringLiteral("COGSP"));
    COGSP->setGeometry(72, 104, 153, 17);
    COGSP->setChecked(true);
    // Of the two modes only the checked one is a tab stop; the arrow keys move between them.
    for (QRadioButton* mode : {SPGSP, COGSP})
        connect(mode, &QRadioButton::toggled, this, [mode](bool checked) {
            mode->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        });
    // COGSP was checked before the connections were made, so no toggled signal has set the
    // policies yet. COGSP keeps the radio button's own policy, and the unchecked SPGSP is taken
    // out of the tab order by hand.
    SPGSP->setFocusPolicy(Qt::ClickFocus);

    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(42, 143, 71, 26);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &TE::OKClick);
    Button1 = new QPushButton(QStringLiteral("Abrechen"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(160, 143, 73, 26);
    connect(Button1, &QPushButton::clicked, this, &TE::Button1Click);

    setTabOrder(OK, Button1);
    setTabOrder(Button1, STR);
    setTabOrder(STR, SPGSP);
    setTabOrder(SPGSP, COGSP);

    // Comes last because the snapshot reads the count box and both radio buttons.
    FormCreate();
}

void TE::FormCreate() {
    takeSnapshot();
}

void TE::takeSnapshot() {
    snapshot_ = {STR->value(), SPGSP->isChecked(), COGSP->isChecked()};
}

int TE::stickCount() const {
    return STR->value();
}

trelvo::Mode TE::mode() const {
    return SPGSP->isChecked() ? trelvo::Mode::TwoPlayers : trelvo::Mode::Computer;
}

// Every showing starts from what the dialog holds now, with the focus on the first control in tab order.
void TE::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, as when a minimised window is restored. A
    // snapshot taken then would turn unconfirmed edits into the state that cancelling returns to.
    if (!event->spontaneous()) {
        takeSnapshot();
        OK->setFocus(Qt::ActiveWindowFocusReason);
    }
    QDialog::showEvent(event);
}

void TE::OKClick() {
    STR->interpretText(); // a value still being typed counts, clamped into range
    // The snapshot still holds the count from the opening, since it is renewed only at the next
    // showing.
    emit confirmed(snapshot_.stickCount, stickCount(), mode());
    accept();
}

void TE::Button1Click() {
    reject();
}

// Both buttons are set because the checked one of an exclusive pair ignores setChecked(false).
// Opened with COGSP and changed to SPGSP, the call on SPGSP does nothing, and checking COGSP then
// unchecks it.
void TE::reject() {
    STR->setValue(snapshot_.stickCount);
    SPGSP->setChecked(snapshot_.twoPlayers);
    COGSP->setChecked(snapshot_.computer);
    QDialog::reject();
}
