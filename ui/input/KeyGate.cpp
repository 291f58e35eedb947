#include "input/KeyGate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace {

// A held Space in a text field types blanks; every other held pressing key presses once.
bool repeatsAreTyped(int key) {
    const QWidget* focused = QApplication::focusWidget();
    return key == Qt::Key_Space && focused && focused->testAttribute(Qt::WA_InputMethodEnabled);
}

} // namespace

KeyGate::KeyGate(QObject* parent) : QObject(parent) {
    // A release made while another program had the keyboard never arrives; the key is not held then.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            forgetHeldKeys();
    });
}

KeyGate::KeyState* KeyGate::stateOf(int key) {
    const auto* found = std::ranges::find(gatedKeys, key);
    return found == gatedKeys.end() ? nullptr : &keys_[std::size_t(found - gatedKeys.begin())];
}

void KeyGate::forgetHeldKeys() {
    for (KeyState& key : keys_)
        key.down = false;
}

// Key events come from the window system to a window first, and are handed on from there to its focused
// control: looking at them there sees each once, however far it is passed on to parent controls.
bool KeyGate::eventFilter(QObject* watched, QEvent* event) {
    // A window blocked by a modal one gets no key events, its releases neither: a key let go while a box
    // opens or closes may never be seen going up. Its repeats still show by their marks and time stamps.
    if ((event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) &&
        watched->isWindowType()) {
        forgetHeldKeys();
        return false;
    }
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !watched->isWindowType())
        return false;
    const auto* keyEvent = static_cast<const QKeyEvent*>(event);
    KeyState* key = stateOf(keyEvent->key());
    if (!key)
        return false;
    const quint64 time = keyEvent->timestamp();
    if (!press) {
        key->releasedAt = time;
        if (!keyEvent->isAutoRepeat())
            key->down = false;
        return false;
    }
    const bool stillDown = key->down && (time == 0 || time < key->pressedAt + repeatsWithin);
    const bool repeat = keyEvent->isAutoRepeat() || stillDown || (time != 0 && time == key->releasedAt);
    key->down = true;
    key->pressedAt = time;
    return repeat && !repeatsAreTyped(keyEvent->key());
}
