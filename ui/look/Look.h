#pragma once

#include <QColor>
#include <QFont>

class QWidget;
class QString;

// Fonts and colours of the windows, in the terms the layout is drawn in.
namespace look {

inline const QColor surfaceBlue{0, 0, 255};
inline const QColor labelRed{255, 0, 0};
// Lines drawn on the blue surface: a contrast above 5:1 against it.
inline const QColor frameLight{200, 200, 255};

// "MS Sans Serif" where the machine has it, else the platform's sans serif, with the given character
// height in pixels.
QFont fontWithCharHeight(int pixels);
// The same family, as large as fits a line (ascent plus descent) of the given height in pixels.
QFont fontWithLineHeight(int pixels);

// Sizes a label to its text at `place`, moved left as far as needed to end by `rightEdge`, so that a
// wider fallback font never runs it into the field beside it.
void placeBefore(QWidget* label, QPoint place, int rightEdge);

void setTextColor(QWidget* widget, const QColor& color);

// A tooltip that shows `text` literally, never as markup: on one line as wide as half the screen that
// `where` is on, broken into further lines only beyond that, between words (a word wider than a line
// between its characters), and cut short with "…" where it would take more than half the screen's height.
QString toolTip(const QString& text, const QWidget* where);

} // namespace look
