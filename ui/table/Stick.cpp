#include "table/Stick.h"

#include "look/FocusMark.h"
#include "look/GameStyle.h"
#include "look/Look.h"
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
    const look::TableColours& table = look::tableColours(drawnContrast(this));
    const look::StickColours& colours = table.stick;

    // The wooden shaft, lit from the left.
    const qreal shaftWidth = r.width() * 0.56;
    const QRectF shaft(r.center().x() - shaftWidth / 2, r.top() + r.height() * 0.12, shaftWidth,
                       r.height() * 0.86);
    const look::StickPart& wood = down ? colours.shaftDown : colours.shaft;
    QLinearGradient grain(shaft.topLeft(), shaft.topRight());
    grain.setColorAt(0.0, wood.lit);
    grain.setColorAt(1.0, wood.shaded);
    p.setPen(QPen(wood.edge, 0.6));
    p.setBrush(grain);
    p.drawRoundedRect(shaft, 1.0, 1.0);

    // The head.
    const QRectF head(r.left() + 0.5, r.top() + 0.5, r.width() - 1.0, r.height() * 0.2);
    const look::StickPart& top = hot ? colours.headHot : colours.head;
    QRadialGradient tip(head.center() - QPointF(head.width() * 0.2, head.height() * 0.2), head.width());
    tip.setColorAt(0.0, top.lit);
    tip.setColorAt(1.0, top.shaded);
    p.setPen(QPen(top.edge, 0.6));
    p.setBrush(tip);
    p.drawEllipse(head);

    // The focus: a dotted frame along the stick's edge, as wide as the factor.
    if (hasFocus())
        drawFocusMark(p, rect(), table.focus, FocusMark::Dotted, this);
}
