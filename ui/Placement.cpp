#include "Placement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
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

QMargins knownFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle && window->isVisible() ? handle->frameMargins() : QMargins();
}

} // namespace

// Before the window is first mapped nobody knows its frame yet: the frame of another of the program's
// windows on the screen stands in for it, and failing that the style's title bar height with a thin border.
QMargins expectedFrame(const QWidget* window) {
    if (const QMargins own = knownFrame(window); !own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (const QMargins frame = knownFrame(other); other != window && !frame.isNull())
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
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect outer(window->pos(), window->size().grownBy(expectedFrame(window)));
    const QPoint shift(shiftInto(outer.left(), outer.right(), area.left(), area.right()),
                       shiftInto(outer.top(), outer.bottom(), area.top(), area.bottom()));
    if (!shift.isNull())
        window->move(window->pos() + shift);
}

namespace {

// Places the window each time it is shown, before the window system maps it.
class OnScreen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            moveOnScreen(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

void keepOnScreen(QWidget* window) {
    window->installEventFilter(new OnScreen(window));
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
