#include "GameMessage.h"

#include "Placement.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>

namespace {

QLabel* textLabel(const QMessageBox* box) {
    return box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

} // namespace

GameMessage::GameMessage(const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, parent) {
    if (QLabel* label = textLabel(this)) {
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(14 * fontMetrics().height());
    }
    if (auto* buttons = findChild<QDialogButtonBox*>())
        buttons->setCenterButtons(true);
}

// The box takes its size as it is shown, and is placed then. Its text stands right of the (empty) icon
// column; a blank margin as wide on its right, and the text as much wider, bring it over the centred button.
void GameMessage::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    if (QLabel* label = textLabel(this); label && label->contentsMargins().isNull()) {
        const int offCentre = label->x() - (width() - label->geometry().right() - 1);
        if (offCentre > 0) {
            label->setContentsMargins(0, 0, offCentre, 0);
            label->setMinimumWidth(label->minimumWidth() + offCentre);
            // The box takes the size this asks for now, so that it is placed at its final size once, before
            // the window system maps it.
            QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
        }
    }
    placement::centreOnScreen(this);
}
