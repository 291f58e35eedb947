#include "dialogs/Nameu.h"

#include "look/Look.h"
#include "look/Placement.h"
#include "words/ControlNames.h"
#include "words/Wording.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

QLineEdit* makeNameEdit(QWidget* parent, const QString& name, const QString& text, QLabel* label, int top) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setGeometry(120, top, 121, 21);
    edit->setAccessibleName(label->text());
    label->setBuddy(edit);
    return edit;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QPoint place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    look::placeBefore(label, place, 116);
    return label;
}

} // namespace

TFr::TFr(QWidget* parent) : QDialog(parent) {
    setObjectName(controls::names::self);
    setWindowTitle(QStringLiteral("Namen?"));
    setFont(look::fontWithCharHeight(11));
    setFixedSize(306, 175);
    move(216, 135);

    QLabel* label1 =
        makeLabel(this, controls::names::Label1, defaultName(trelvo::Player::One) + u':', {72, 40});
    QLabel* label2 =
        makeLabel(this, controls::names::Label2, defaultName(trelvo::Player::Two) + u':', {72, 64});
    // Each field shares its label's top: the first spans 40 to 61, leaving 3 pixels before the
    // second at 64.
    Edit1 = makeNameEdit(this, controls::names::Edit1, defaultName(trelvo::Player::One), label1, 40);
    Edit2 = makeNameEdit(this, controls::names::Edit2, defaultName(trelvo::Player::Two), label2, 64);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(controls::names::Button1);
    Button1->setGeometry(120, 128, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TFr::Button1Click);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Button1);
    // Comes last, once all controls have their designed places and font.
    scale_.record(this);
}

void TFr::setFactor(qreal factor) {
    scale_.applyToWindow(factor);
}

// Every showing starts in the first name's field, whichever field was used last.
void TFr::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, such as on restoring a minimised window,
    // and leaves the focus alone.
    if (!event->spontaneous())
        Edit1->setFocus(Qt::ActiveWindowFocusReason);
    QDialog::showEvent(event);
}

// OK: the names go to the main window, and the dialog closes.
void TFr::Button1Click() {
    // Sent before accept(), so directly connected slots get the names first; they go out
    // unchecked, even when empty.
    emit confirmed(Edit1->text(), Edit2->text());
    accept();
}

// Esc presses OK, as Enter does: the one button is the dialog's cancel button too.
void TFr::reject() {
    if (closing_)
        QDialog::reject();
    else
        Button1Click();
}

// The window's close box (or the window manager's key for it) runs no handler: the dialog goes, and every
// name shown stays as it was. Two players play all the same, as the settings confirmed before it opened.
void TFr::closeEvent(QCloseEvent* event) {
    closing_ = true;
    QDialog::closeEvent(event);
    closing_ = false;
}
