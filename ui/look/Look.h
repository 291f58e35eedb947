#pragma once

#include <QColor>
#include <QFont>

class QPalette;
class QWidget;
class QString;

// Fonts and colours of the windows, in the terms the layout is drawn in.
namespace look {

// The designed colours, or every text, stick, line and mark at 7:1 or more against what it is drawn on.
// Only the colours differ: every control keeps its place and size.
enum class Contrast { Designed, High };

// One part of a matchstick: its lit side, its shaded side and the line round it.
struct StickPart {
    QColor lit, shaded, edge;
};
// A matchstick's colours: the shaft lit from the left, up and pressed; the head lit from the top left,
// lighter under the pointer or with the focus.
struct StickColours {
    StickPart shaft, shaftDown, head, headHot;
};

struct TableColours {
    QColor table;     // the table the surface lies on
    QColor caption;   // the name on turn, "ist  dran!" and the score box
    QColor narration; // the line that tells what the game did
    QColor frame;     // the score box's frame
    QColor focus;     // the focus marks of the sticks and the surface
    StickColours stick;
};

// Designed: red captions on a blue table, the frame and the focus marks light on it (above 5:1 and 8:1).
// High: yellow captions, white lines and marks and a bright stick on a black table, each 9:1 or more.
const TableColours& tableColours(Contrast contrast);

// The dialogs', boxes' and menus' colours in high contrast: white on black, yellow where something is
// chosen, light grey where something cannot be used, each 8:1 or more.
QPalette highContrastPalette();

// "MS Sans Serif" where the machine has it, else the platform's sans serif, with the given character
// height in pixels.
QFont fontWithCharHeight(int pixels);
// The same family, as large as fits a line (ascent plus descent) of the given height in pixels.
QFont fontWithLineHeight(int pixels);

// Sizes a label to its text at `place`, moved left as far as needed to end by `rightEdge`, so that a
// wider fallback font never runs it into the field beside it.
void placeBefore(QWidget* label, QPoint place, int rightEdge);

void setTextColor(QWidget* widget, const QColor& color);
// Gives `widget` `color` as its ground (the window colour of its palette).
void setGroundColor(QWidget* widget, const QColor& color);

// A tooltip that shows `text` literally, never as markup: on one line as wide as half the screen that
// `where` is on, broken into further lines only beyond that, between words (a word wider than a line
// between its characters), and cut short with "…" where it would take more than half the screen's height.
QString toolTip(const QString& text, const QWidget* where);

} // namespace look
