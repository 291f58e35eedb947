#include "PlayButton.h"

#include <QMouseEvent>
#include <QPainter>

PlayButton::PlayButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAutoDefault(true); // a focused button answers Enter itself
}

// The first click of the pair has pressed the button already; the second press is swallowed, and the
// release that follows finds the button up and does nothing.
void PlayButton::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

// The style's focus frame is a faint line; a black frame inside the light face has a contrast far above
// 3:1 against both the face and the blue around the button.
void PlayButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(3, 3, -4, -4));
}
