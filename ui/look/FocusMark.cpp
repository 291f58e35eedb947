/*
 * Draws a rectangular frame whose pen depends on the kind of mark and the widget's factor, and
 * leaves the painter's state as it found it.
 */
#include "look/FocusMark.h"

#include "look/SurfaceScale.h"

#include <QPainter>

#include <algorithm>

void drawFocusMark(QPainter& painter, const QRect& area, const QColor& colour, FocusMark mark,
                   const QWidget* widget) {
    struct Line {
        int designedWidth;
        Qt::PenStyle style;
        Qt::PenCapStyle cap; // the dashes' ends reach half the width past them, as the dots' do not
    };
    const Line line = mark == FocusMark::Dotted  ? Line{1, Qt::DotLine, Qt::FlatCap}
                      : mark == FocusMark::Solid ? Line{2, Qt::SolidLine, Qt::FlatCap}
                                                 : Line{2, Qt::DashLine, Qt::SquareCap};
    // Below a factor of 1 the line keeps its designed width.
    const int width = std::max(line.designedWidth, scaledLength(line.designedWidth, drawnFactor(widget)));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour, width, line.style);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(line.cap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal half = width / 2.0;
    painter.drawRect(QRectF(area).adjusted(half, half, -half, -half));
    painter.restore();
}
