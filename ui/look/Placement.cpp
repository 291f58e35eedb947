#include "look/Placement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace placement {

namespace {

// How far a span from `start` to `end` must move to lie within `low` to `high`; the start wins where it
// cannot lie within at all.
int shiftInto(int start, int end, int low, int high) {
    if (end > high)
        return std::max(high - end, low - start);
    return start < low ? low - start : 0;
}

// How far `outer`, a window with its frame, must move to lie wholly in its screen's available area.
QPoint shiftOnScreen(const QWidget* window, const QRect& outer) {
    const QScreen* screen = window->screen();
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    return {shiftInto(outer.left(), outer.right(), area.left(), area.right()),
            shiftInto(outer.top(), outer.bottom(), area.top(), area.bottom())};
}

constexpr const char* knownFrameProperty = "trelvoKnownFrame";

// The frame the window manager gives `window` now; none while it is not mapped.
QMargins currentFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle && window->isVisible() ? handle->frameMargins() : QMargins();
}

QMargins widest(QMargins a, QMargins b) {
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
            std::max(a.bottom(), b.bottom())};
}

// What is known of `window`'s frame with what it has now, side by side.
QMargins frameOf(const QWidget* window) {
    return widest(knownFrame(window), currentFrame(window));
}

} // namespace

// A window manager draws a maximised or full-screen window with less frame or none, and a window leaving
// that state keeps the frame it had there until the window manager has framed it anew: so each side is
// the widest it has been seen with.
void learnFrame(QWidget* window) {
    if (const QMargins frame = frameOf(window); frame != knownFrame(window))
        window->setProperty(knownFrameProperty, QVariant::fromValue(frame));
}

QMargins knownFrame(const QWidget* window) {
    return window->property(knownFrameProperty).value<QMargins>();
}

OnScreen::OnScreen(QWidget* window) : window_(window) {
    window->installEventFilter(this);
}

// The frame is learnt wherever the window manager may have framed the window anew, and at its
// activation, which comes before a player can maximise it.
bool OnScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        moveOnScreen(window_);
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        learnFrame(window_);
        break;
    default:
        break;
    }
    return false;
}

// Before the window is first mapped nobody knows its frame yet: the frame of another of the program's
// windows on the screen stands in for it, and failing that the style's title bar height with a thin border.
QMargins expectedFrame(const QWidget* window) {
    if (const QMargins own = frameOf(window); !own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (const QMargins frame = frameOf(other); other != window && !frame.isNull())
            return frame;
    const int border = 4;
    return {border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border};
}

QSize roomOnScreen(const QWidget* window) {
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry().size().shrunkBy(expectedFrame(window)) : QSize();
}

qreal fittingFactor(const QWidget* window, QSize drawn, qreal factor) {
    const QSize room = roomOnScreen(window);
    if (room.isEmpty())
        return std::min<qreal>(factor, 1);
    const qreal over = std::max(qreal(drawn.width()) / room.width(), qreal(drawn.height()) / room.height());
    return over > 1 ? std::max<qreal>(1, factor / over) : factor;
}

void moveOnScreen(QWidget* window) {
    const QRect outer(window->pos(), window->size().grownBy(expectedFrame(window)));
    if (const QPoint shift = shiftOnScreen(window, outer); !shift.isNull())
        window->move(window->pos() + shift);
}

QRect placedOnScreen(const QWidget* window, const QRect& inside) {
    return inside.translated(shiftOnScreen(window, inside.marginsAdded(expectedFrame(window))));
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = expectedFrame(window);
    const QSize outer = window->size().grownBy(frame);
    const QPoint frameTopLeft(area.left() + (area.width() - outer.width()) / 2,
                              area.top() + (area.height() - outer.height()) / 2);
    // Set as the place of the window's inside, which the window system keeps as given whether or not it
    // knows the frame yet; a place given for the frame would be taken for the inside before the map.
    window->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window->size()));
}

} // namespace placement
