#include "table/PlayButton.h"

#include "input/PressGate.h"

#include <QMouseEvent>

PlayButton::PlayButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAutoDefault(true); // a focused button answers Enter itself
}

void PlayButton::mousePressEvent(QMouseEvent* event) {
    swallowing_ = PressGate::continuesBurstOn(this, event);
    if (swallowing_) {
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void PlayButton::mouseReleaseEvent(QMouseEvent* event) {
    if (swallowing_ && event->button() == Qt::LeftButton) {
        swallowing_ = false;
        event->accept();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

// The second click of a double-click, reported as such: the first click has pressed the button already.
void PlayButton::mouseDoubleClickEvent(QMouseEvent* event) {
    swallowing_ = true;
    event->accept();
}
