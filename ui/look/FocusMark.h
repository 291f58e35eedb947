#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

// The focus marks, each a frame along the inside of its area, as wide as the factor `widget` is drawn at:
// dotted one pixel wide (a button, a choice, a stick), solid two (a field, a text area), dashed two (the
// playing surface itself). Every focus mark of the program is drawn by it.
enum class FocusMark { Dotted, Solid, Dashed };
void drawFocusMark(QPainter& painter, const QRect& area, const QColor& colour, FocusMark mark,
                   const QWidget* widget);
