#pragma once

#include <QStyle>

class QPainter;
class QStyleOption;
class QStyleOptionComplex;
class QWidget;

// The controls' parts as the program's style draws them in high contrast: every edge a control is known
// by in the text colour, as wide as the factor `widget` is drawn at, where the desktop's style draws them
// a shade off the ground, which on black is black.
namespace highContrast {

// A button's face in the button colour, a field's and a text area's ground in the base colour, each
// inside an edge of text colour; a choice's indicator as an edge, filled where it is on; a menu's and a
// group's frame as an edge. True where `element` was drawn so; false where it is drawn as the desktop's
// style draws it.
bool drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget);
// A scroll bar and a spin box, whole; `style` places their parts.
void drawScrollBar(const QStyle* style, const QStyleOptionComplex* option, QPainter* painter,
                   const QWidget* widget);
void drawSpinBox(const QStyle* style, const QStyleOptionComplex* option, QPainter* painter,
                 const QWidget* widget);

} // namespace highContrast
