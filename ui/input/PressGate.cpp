#include "input/PressGate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// A held Space in a text field types blanks; every other held pressing key presses once.
bool repeatsAreTyped(int key) {
    const QWidget* focused = QApplication::focusWidget();
    return key == Qt::Key_Space && focused && focused->testAttribute(Qt::WA_InputMethodEnabled);
}

// The program's dialogs and boxes are shown modal; its main window and menus are not.
bool isDialog(const QWindow* window) {
    return window != nullptr && window->modality() != Qt::NonModal;
}

quint64 doubleClickInterval() {
    return quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

} // namespace

PressGate::PressGate(QObject* parent) : QObject(parent) {
    clock_.start();
    // A release made while another program had the keyboard never arrives; the key is not held then.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            forgetHeldKeys();
    });
}

PressGate::Moment PressGate::now(const QInputEvent* event) const {
    return {event->timestamp(), clock_.elapsed()};
}

// Time stamps are the window system's; an event made up elsewhere (by a test tool, say) may bear another
// clock, so the arrival counts too. Without time stamps the arrival alone tells.
bool PressGate::within(const std::optional<Moment>& earlier, const Moment& later, quint64 span) {
    if (!earlier)
        return false;
    const bool stamped = earlier->stamp != 0 && later.stamp != 0;
    const bool close = !stamped || (later.stamp >= earlier->stamp && later.stamp - earlier->stamp < span);
    return close && quint64(later.arrived - earlier->arrived) < 2 * span;
}

bool PressGate::continuesBurstOn(const QWidget* control, const QMouseEvent* press) {
    auto* gate = qApp->findChild<PressGate*>(QString(), Qt::FindDirectChildrenOnly);
    if (!gate || press->button() != Qt::LeftButton)
        return false;
    const Moment moment = gate->now(press);
    const bool goesOn =
        gate->lastControl_ == control && within(gate->controlPress_, moment, doubleClickInterval());
    gate->lastControl_ = control;
    gate->controlPress_ = moment;
    return goesOn;
}

PressGate::KeyState* PressGate::stateOf(int key) {
    const auto* found = std::ranges::find(gatedKeys, key);
    return found == gatedKeys.end() ? nullptr : &keys_[std::size_t(found - gatedKeys.begin())];
}

void PressGate::forgetHeldKeys() {
    for (KeyState& key : keys_)
        key.down = false;
}

// Key and mouse events come from the window system to a window first, and are handed on from there to a
// control: looking at them there sees each once, however far it is passed on to parent controls.
bool PressGate::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return mouseEvent(static_cast<QWindow*>(watched), static_cast<const QMouseEvent*>(event));
    default:
        return keyEvent(event);
    }
}

bool PressGate::keyEvent(QEvent* event) {
    // A window blocked by a modal one gets no key events, its releases neither: a key let go while a box
    // opens or closes may never be seen going up. Its repeats still show by their marks and time stamps.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        forgetHeldKeys();
        return false;
    }
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease)
        return false;
    const auto* keyEvent = static_cast<const QKeyEvent*>(event);
    KeyState* key = stateOf(keyEvent->key());
    if (!key)
        return false;
    const Moment moment = now(keyEvent);
    if (!press) {
        key->released = moment;
        if (!keyEvent->isAutoRepeat())
            key->down = false;
        return false;
    }
    const bool stillDown = key->down && (moment.stamp == 0 || within(key->pressed, moment, repeatsWithin));
    const bool pairedWithRelease = moment.stamp != 0 && key->released && moment.stamp == key->released->stamp;
    const bool repeat = keyEvent->isAutoRepeat() || stillDown || pairedWithRelease;
    key->down = true;
    key->pressed = moment;
    return repeat && !repeatsAreTyped(keyEvent->key());
}

bool PressGate::mouseEvent(QWindow* window, const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const Moment moment = now(event);
        const bool goesOn = within(lastPress_, moment, doubleClickInterval());
        lastPress_ = moment;
        const bool elsewhere = goesOn && burstWindow_ != window && (beganInDialog_ || isDialog(window));
        if (!elsewhere) {
            // A burst that goes on in its window, or between windows none of which is a dialog, is as good
            // as one that begins there.
            burstWindow_ = window;
            beganInDialog_ = isDialog(window);
        }
        dropping_ = elsewhere ? window : nullptr;
        return elsewhere;
    }
    case QEvent::MouseButtonDblClick: // follows the press it belongs to
        return dropping_ == window;
    default:
        if (dropping_ != window)
            return false;
        dropping_ = nullptr;
        return true;
    }
}
