#include "dialogs/GameMessage.h"

#include "look/Placement.h"
#include "look/SurfaceScale.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The box is an alert to assistive technology, as the toolkit's own message boxes are, named by its
// message, not by its caption: a screen reader shows an alert on the braille line by its name and role
// alone, around the focused OK, so that a caption there would leave the message unread. Spoken, the name is
// the message once: Orca leaves out a label inside the alert that repeats the alert's name.
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(GameMessage* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    // Asked while the box is being made, before its message is there (Qt 6.8's bridge asks then), it
    // answers with the caption.
    QString text(QAccessible::Text type) const override {
        const QString message = static_cast<const GameMessage*>(widget())->text();
        return type == QAccessible::Name && !message.isEmpty() ? message : QAccessibleWidget::text(type);
    }
};

} // namespace

QAccessibleInterface* alertAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(GameMessage::staticMetaObject.className()) && object->isWidgetType())
        return new AlertAccessible(static_cast<GameMessage*>(object));
    return nullptr;
}

// A box of fixed size with a caption and a close button only, as a message box is.
GameMessage::GameMessage(const QString& text, QWidget* parent, qreal factor)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QApplication::applicationName());

    text_ = new QLabel(text, this);
    text_->setObjectName(QStringLiteral("text"));
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignCenter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    drawAt(factor);
}

// The font, and with it the text's room, the button and the margins, at `factor`; where the box would
// not fit its screen, frame and all, at the largest factor at which it does.
void GameMessage::drawAt(qreal factor) {
    const QFont designed = font();
    drawFitting(this, factor, [this, &designed](qreal f) {
        // At factor 1 the font is left as the box was made, unless a larger one was tried first.
        if (const QFont drawn = scaledFont(designed, f); font() != drawn)
            setFont(drawn);
        text_->setMinimumWidth(14 * text_->fontMetrics().height());
        layout()->invalidate();
        return sizeHint();
    });
}

QString GameMessage::text() const {
    return text_ != nullptr ? text_->text() : QString();
}

// The box has taken its size as it is shown, and is placed then, before the window system maps it.
void GameMessage::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placement::centreOnScreen(this);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
