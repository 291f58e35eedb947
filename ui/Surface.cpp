/*
 * Draws nothing but a focus frame, whose thickness follows the scale factor.
 */
#include "Surface.h"

#include "SurfaceScale.h"

#include <QPainter>

#include <algorithm>

Surface::Surface(QWidget* parent) : QWidget(parent) {}

void Surface::setScale(qreal factor) {
    if (factor == factor_)
        return;
    factor_ = factor;
    update();
}

void Surface::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    // Never thinner than 2 pixels, however small the factor.
    const int width = std::max(2, scaledLength(2, factor_));
    QPainter p(this);
    QPen pen(Qt::white, width, Qt::DashLine);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Half the pen's width plus one pixel keeps the whole stroke inside the widget: a width of 2
    // gives an inset of 2, so the line covers pixels 1 to 3 from the edge.
    const qreal inset = width / 2.0 + 1;
    p.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

void Surface::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The frame depends on the focus, so gaining and losing it both ask for a repaint.
    update();
}

void Surface::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
