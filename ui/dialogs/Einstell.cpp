#include "dialogs/Einstell.h"

#include "access/Announcer.h"
#include "access/Notification.h"
#include "dialogs/StickCountBox.h"
#include "look/Look.h"
#include "look/Placement.h"
#include "words/ControlNames.h"
#include "words/Wording.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

namespace {

// The modes' captions, shown on their choices and quoted when the dialog tells its values.
const QString twoPlayersCaption = QStringLiteral("SPIELER - SPIELER");
const QString computerCaption = QStringLiteral("COMPUTER - SPIELER");

} // namespace

TE::TE(QWidget* parent) : QDialog(parent) {
    setObjectName(controls::settings::self);
    setWindowTitle(QStringLiteral("Einstellungen"));
    setFont(look::fontWithCharHeight(8));
    setFixedSize(255, 189);
    move(261, 146);

    auto* label = new QLabel(QStringLiteral("Streichhölzer:"), this);
    label->setObjectName(controls::settings::Label2);
    look::placeBefore(label, {51, 39}, 115);

    STR = new StickCountBox(this);
    STR->setObjectName(controls::settings::STR);
    STR->setGeometry(120, 32, 49, 22);
    STR->setRange(trelvo::minRow, trelvo::maxRow);
    STR->setValue(trelvo::minRow);
    STR->setAccessibleName(QStringLiteral("Streichhölzer"));
    label->setBuddy(STR);

    SPGSP = new QRadioButton(twoPlayersCaption, this);
    SPGSP->setObjectName(controls::settings::SPGSP);
    SPGSP->setGeometry(72, 88, 129, 17);
    COGSP = new QRadioButton(computerCaption, this);
    COGSP->setObjectName(controls::settings::COGSP);
    COGSP->setGeometry(72, 104, 153, 17);
    COGSP->setChecked(true);
    // Of the two modes only the checked one is a tab stop; the arrow keys move between them.
    for (QRadioButton* mode : {SPGSP, COGSP})
        connect(mode, &QRadioButton::toggled, this,
                [mode](bool checked) { mode->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus); });
    SPGSP->setFocusPolicy(Qt::ClickFocus);

    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(controls::settings::OK);
    OK->setGeometry(42, 143, 71, 26);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &TE::OKClick);
    // "Abrechen", as designed: the button's caption is kept as it was first spelt.
    Button1 = new QPushButton(QStringLiteral("Abrechen"), this);
    Button1->setObjectName(controls::settings::Button1);
    Button1->setGeometry(160, 143, 73, 26);
    connect(Button1, &QPushButton::clicked, this, &TE::Button1Click);

    values_ = new Announcer(this);
    values_->nameNotifications(controls::settings::values);
    // An arrow at the field's end changes nothing the eye sees either; the ear is told why.
    connect(STR, &StickCountBox::stoodAtLimit, this, [this](int count) {
        values_->tell([count] { return rowLengthLimitText(count, count >= trelvo::maxRow); });
    });

    setTabOrder(OK, Button1);
    setTabOrder(Button1, STR);
    setTabOrder(STR, SPGSP);
    setTabOrder(SPGSP, COGSP);
    scale_.record(this);
}

void TE::load(const SettingsChoice& settings) {
    STR->setValue(settings.rowLength);
    (settings.mode == trelvo::Mode::TwoPlayers ? SPGSP : COGSP)->setChecked(true);
}

void TE::setFactor(qreal factor) {
    scale_.applyToWindow(factor);
}

// Every showing starts with the focus on the first control in tab order, which is OK, as designed. The
// values two and three Tabs away are told as a notification once the dialog is active, after what the
// screen reader says of the dialog and its focus. Not as the dialog's description: Orca 48 says a
// dialog's description twice when it presents the dialog before its focus.
void TE::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        OK->setFocus(Qt::ActiveWindowFocusReason);
        values_->tell([this] {
            return settingsText(STR->value(), SPGSP->isChecked() ? twoPlayersCaption : computerCaption);
        });
    }
    QDialog::showEvent(event);
}

// As designed, the dialog is still shown while `confirmed` is handled: the names dialog, which the main
// window opens from there, runs its own event loop over this one, and this dialog closes once that has
// ended. Deleted meanwhile (the program ending), it is left alone.
void TE::OKClick() {
    STR->interpretText(); // a value still being typed counts, read as the field reads it
    const QPointer<TE> self(this);
    emit confirmed({STR->value(), SPGSP->isChecked() ? trelvo::Mode::TwoPlayers : trelvo::Mode::Computer});
    if (self)
        accept();
}

// "Abrechen": the dialog closes and gives back nothing.
void TE::Button1Click() {
    reject();
}
