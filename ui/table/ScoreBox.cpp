/*
 * Paints the group box itself, without the style: a one-pixel frame whose top edge breaks off
 * around the title. Title and frame are both placed by the font's height, so the line stays level
 * with the title's middle as the font grows.
 */
#include "table/ScoreBox.h"

#include "look/GameStyle.h"
#include "look/Look.h"
#include "look/SurfaceScale.h"

#include <QPainter>

namespace {

constexpr int titleLeft = 6;
constexpr int titlePadding = 3; // blank space either side of the title, where the frame line breaks off

} // namespace

ScoreBox::ScoreBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

int ScoreBox::scaled(int length) const {
    return scaledLength(length, drawnFactor(this));
}

QRect ScoreBox::titleRect() const {
    const QFontMetrics metrics = fontMetrics();
    return {scaled(titleLeft + titlePadding), 0, metrics.horizontalAdvance(title()), metrics.height()};
}

QRect ScoreBox::frameRect() const {
    // A font 13 pixels high puts the top edge at 6.
    const int top = fontMetrics().height() / 2;
    return rect().adjusted(0, top, -1, -1);
}

void ScoreBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect frame = frameRect();
    const QRect title = titleRect();
    // At factor 1 the title starts at 9 and the gap at 6, so the line's left piece runs from 0 to
    // 6.
    const QRect gap = title.adjusted(-scaled(titlePadding), 0, scaled(titlePadding), 0);
    p.setPen(QPen(look::tableColours(drawnContrast(this)).frame, 1));
    p.setBrush(Qt::NoBrush);
    // The frame, broken off where the title sits in its top edge.
    p.drawLine(frame.topLeft(), {gap.left(), frame.top()});
    p.drawLine(QPoint(gap.right(), frame.top()), frame.topRight());
    p.drawLine(frame.topRight(), frame.bottomRight());
    p.drawLine(frame.bottomRight(), frame.bottomLeft());
    p.drawLine(frame.bottomLeft(), frame.topLeft());
    // The title follows the widget's palette, not the frame's colour.
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, this->title());
}
