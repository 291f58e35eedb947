#include "input/PressGate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <algorithm>

// What reaches the gate of the pressing keys, and what it decides:
// QT_LOGGING_RULES=trelvo.pressgate.debug=true.
Q_LOGGING_CATEGORY(pressGateLog, "trelvo.pressgate", QtWarningMsg)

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

Moment PressGate::now(const QInputEvent* event) const {
    return {event->timestamp(), clock_.elapsed()};
}

bool PressGate::follows(const std::optional<Moment>& earlier, const Moment& later, quint64 span) {
    return earlier && within(*earlier, later, span);
}

bool PressGate::continuesBurstOn(const QWidget* control, const QMouseEvent* press) {
    auto* gate = qApp->findChild<PressGate*>(QString(), Qt::FindDirectChildrenOnly);
    if (!gate || press->button() != Qt::LeftButton)
        return false;
    const Moment moment = gate->now(press);
    const bool goesOn =
        gate->lastControl_ == control && follows(gate->controlPress_, moment, doubleClickInterval());
    gate->lastControl_ = control;
    gate->controlPress_ = moment;
    return goesOn;
}

std::optional<std::size_t> PressGate::indexOf(int key) {
    const auto* found = std::ranges::find(gatedKeys, key);
    if (found == gatedKeys.end())
        return std::nullopt;
    return std::size_t(found - gatedKeys.begin());
}

void PressGate::forgetHeldKeys() {
    for (HeldKeys& key : keys_)
        key.forgetDown();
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
    // opens or closes may never be seen going up. Its repeats still show by their other signs.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        forgetHeldKeys();
        return false;
    }
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease)
        return false;
    const auto* keyEvent = static_cast<const QKeyEvent*>(event);
    const std::optional<std::size_t> index = indexOf(keyEvent->key());
    if (!index)
        return false;
    const qint64 arrived = clock_.elapsed();
    // What the bridge delivers again is posted, not given by the window system, and has no time stamp.
    const bool relayed = !event->spontaneous() && keyEvent->timestamp() == 0;
    std::erase_if(passed_,
                  [&](const Passed& p) { return arrived - p.arrived > qint64(HeldKeys::repeatsWithin); });
    if (relayed) {
        const auto copyOf = std::ranges::find_if(
            passed_, [&](const Passed& p) { return p.press == press && p.key == *index; });
        if (copyOf != passed_.end()) {
            qCDebug(pressGateLog) << (press ? "press" : "release") << keyEvent->key() << "delivered again";
            passed_.erase(passed_.begin(), copyOf + 1);
            return false;
        }
        standFirst();
    }
    const bool dropped = judgeKey(keyEvent, *index);
    if (!dropped && event->spontaneous())
        passed_.push_back({press, *index, arrived});
    return dropped;
}

// True where the key event is a repeat to drop.
bool PressGate::judgeKey(const QKeyEvent* event, std::size_t index) {
    const HeldKeys::Event seen{event->timestamp(), clock_.elapsed(), event->isAutoRepeat()};
    HeldKeys& key = keys_[index];
    if (event->type() == QEvent::KeyRelease) {
        key.release(seen);
        qCDebug(pressGateLog) << "release" << event->key() << seen.stamp << seen.arrived << "marked"
                              << seen.marked << "spontaneous" << event->spontaneous();
        return false;
    }
    const HeldKeys::Signs signs = key.press(seen);
    const bool drop = signs.repeat() && !repeatsAreTyped(event->key());
    qCDebug(pressGateLog) << "press" << event->key() << seen.stamp << seen.arrived << "marked" << seen.marked
                          << "spontaneous" << event->spontaneous() << "still down" << signs.stillDown
                          << "paired by stamp" << signs.pairedByStamp << "paired by arrival"
                          << signs.pairedByArrival << (drop ? "dropped" : "let through");
    return drop;
}

// An application's event filters are asked newest first: installed again, the gate is asked before the
// bridge. Not while the filters are being walked: after this event.
void PressGate::standFirst() {
    if (standingFirst_)
        return;
    standingFirst_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            standingFirst_ = false;
            qApp->removeEventFilter(this);
            qApp->installEventFilter(this);
            qCDebug(pressGateLog) << "stands before the accessibility bridge";
        },
        Qt::QueuedConnection);
}

bool PressGate::mouseEvent(QWindow* window, const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const Moment moment = now(event);
        const bool goesOn = follows(lastPress_, moment, doubleClickInterval());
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
