#include "table/Stick.h"

#include "look/GameStyle.h"
#include "words/ControlNames.h"

#include <QPainter>
#include <QPainterPath>

Stick::Stick(int number, QWidget* parent) : QPushButton(parent), number_(number) {
    setObjectName(controls::window::stick(number));
    setAccessibleName(QStringLiteral("Streichholz %1").arg(number));
    setAutoDefault(true); // a focused stick answers Enter as well as Space
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover); // repaint the head when the pointer comes and goes
}

void Stick::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool down = isDown();
    const bool hot = underMouse() || hasFocus();

    // The wooden shaft, lit from the left.
    const qreal shaftWidth = r.width() * 0.56;
    const QRectF shaft(r.center().x() - shaftWidth / 2, r.top() + r.height() * 0.12, shaftWidth,
                       r.height() * 0.86);
    QLinearGradient wood(shaft.topLeft(), shaft.topRight());
    wood.setColorAt(0.0, down ? QColor(0xc9, 0xa0, 0x62) : QColor(0xf6, 0xd7, 0x9c));
    wood.setColorAt(1.0, down ? QColor(0x8f, 0x67, 0x31) : QColor(0xc8, 0x98, 0x55));
    p.setPen(QPen(QColor(0x6b, 0x4a, 0x1f), 0.6));
    p.setBrush(wood);
    p.drawRoundedRect(shaft, 1.0, 1.0);

    // The head.
    const QRectF head(r.left() + 0.5, r.top() + 0.5, r.width() - 1.0, r.height() * 0.2);
    QRadialGradient tip(head.center() - QPointF(head.width() * 0.2, head.height() * 0.2), head.width());
    tip.setColorAt(0.0, hot ? QColor(0xff, 0x8a, 0x6a) : QColor(0xf0, 0x55, 0x3c));
    tip.setColorAt(1.0, QColor(0x9c, 0x16, 0x10));
    p.setPen(QPen(QColor(0x5e, 0x0c, 0x08), 0.6));
    p.setBrush(tip);
    p.drawEllipse(head);

    // The focus: a white dotted frame along the stick's edge, on the blue (8.6:1), as wide as the factor.
    if (hasFocus())
        drawFocusMark(p, rect(), Qt::white, FocusMark::Dotted, this);
}
