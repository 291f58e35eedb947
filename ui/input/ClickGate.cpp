#include "input/ClickGate.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

namespace {

// The program's dialogs and boxes are shown modal; its main window and menus are not.
bool isDialog(const QWindow* window) {
    return window != nullptr && window->modality() != Qt::NonModal;
}

} // namespace

ClickGate::ClickGate(QObject* parent) : QObject(parent) {}

bool ClickGate::continuesBurstElsewhere(QWindow* window, quint64 time) {
    const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // The time stamps are the window system's; a press made up elsewhere (by a test tool, say) may bear
    // another clock. So the presses count as a burst only where they also came that close as they arrived,
    // with room for a loaded event queue.
    const bool burst = lastPress_ && time >= *lastPress_ && time - *lastPress_ < interval &&
                       sinceLastPress_.isValid() && quint64(sinceLastPress_.elapsed()) < 2 * interval;
    lastPress_ = time;
    sinceLastPress_.start();
    if (burst && burstWindow_ != window && (beganInDialog_ || isDialog(window)))
        return true;
    // A burst that goes on in its window, or between windows none of which is a dialog, is as good as one
    // that begins there.
    burstWindow_ = window;
    beganInDialog_ = isDialog(window);
    return false;
}

// Mouse events come from the window system to a window first, and are handed on from there to the control
// under the pointer: looking at them there sees each click once.
bool ClickGate::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!watched->isWindowType() ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
         type != QEvent::MouseButtonRelease))
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    auto* window = static_cast<QWindow*>(watched);
    switch (type) {
    case QEvent::MouseButtonPress:
        dropping_ = continuesBurstElsewhere(window, mouse->timestamp()) ? window : nullptr;
        return dropping_ != nullptr;
    case QEvent::MouseButtonDblClick: // follows the press it belongs to
        return dropping_ == window;
    default:
        if (dropping_ != window)
            return false;
        dropping_ = nullptr;
        return true;
    }
}
