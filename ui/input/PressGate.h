#pragma once

#include "input/HeldKeys.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <array>
#include <deque>
#include <optional>

class QInputEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;
class QWindow;

// Decides, for each press of a key that presses buttons (Return, keypad Enter, Space, Select) and for each
// click, whether it begins something or goes on with a burst that began earlier, by one clock: the window
// system's time stamps, checked against the time the events arrive. A press that goes on with a burst
// acts no further where acting again would do harm:
//
// - Held keys. One physical press acts once, however long the key is held: its repeats are dropped before
//   any window sees them, so a held key neither closes a second turn nor answers a message box that
//   opened under it, nor acts on the window once that box has closed. `HeldKeys` tells a repeat by its
//   signs. A key whose release may have been lost (let go while another program had the keyboard, or
//   while a modal window opened or closed) is not taken as down any more: once the application has gone
//   inactive, or a window has been blocked or unblocked. Space repeats still reach a text field, where a
//   held Space types blanks as everywhere else.
//   With a screen reader, the toolkit's accessibility bridge takes each key from the window system first,
//   hands it to the screen reader and delivers a copy once that answers, without its time stamp. The gate
//   puts itself before the bridge once it sees such a copy, so that it judges each key as the window
//   system gave it, and lets through the copies of what it let through; a copy of a key it never saw (one
//   the bridge took before the gate stood first) is judged as it comes.
// - Clicks across a dialog's edge. The rest of a double- or triple-click (each press within the desktop's
//   double-click interval of the one before) never reaches a window other than the one its burst began in
//   where a dialog or box is one of them: press, double-click and release are dropped there. So the second
//   click of a double-click on a box's OK never lands on the stick beneath the box, and a double-click that
//   opened a box never answers it at once. Bursts between the main window and its menus are left alone: a
//   quick player picks a menu item straight after opening its menu.
// - Clicks on one control. A control that acts once a burst (the buttons that close a turn) asks
//   continuesBurstOn for each of its presses: a double- or triple-click cannot close an empty turn. A
//   press on another control that asks begins a burst of its own.
//
// A click or a key after a pause acts again.
class PressGate : public QObject {
    Q_OBJECT

public:
    // Watches every key and mouse button event of the application `parent`, before its windows see them.
    explicit PressGate(QObject* parent);

    // True where `press`, a left-button press on `control`, goes on with a burst of clicks begun on that
    // control; false without a gate on the application.
    static bool continuesBurstOn(const QWidget* control, const QMouseEvent* press);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Moment now(const QInputEvent* event) const;
    // `later` follows `earlier`, where there was one, within `span` milliseconds (within()).
    static bool follows(const std::optional<Moment>& earlier, const Moment& later, quint64 span);

    bool keyEvent(QEvent* event);
    bool judgeKey(const QKeyEvent* event, std::size_t index);
    void standFirst();
    bool mouseEvent(QWindow* window, const QMouseEvent* event);
    void forgetHeldKeys();

    static constexpr std::array gatedKeys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Select};
    static std::optional<std::size_t> indexOf(int key);

    QElapsedTimer clock_;
    std::array<HeldKeys, gatedKeys.size()> keys_{};
    // The keys let through that the bridge, behind the gate, will deliver again: press or release, which
    // key, and when, oldest first.
    struct Passed {
        bool press;
        std::size_t key;
        qint64 arrived;
    };
    std::deque<Passed> passed_;
    bool standingFirst_ = false; // a move to the front is under way

    // The burst of clicks under way, across the windows.
    std::optional<Moment> lastPress_;
    QPointer<QWindow> burstWindow_; // where the burst began; null once a box closed is gone
    bool beganInDialog_ = false;
    QPointer<QWindow> dropping_; // the window whose press was dropped; its release goes with it
    // On the controls that ask: the last that asked, and when its press came.
    QPointer<const QWidget> lastControl_;
    std::optional<Moment> controlPress_;
};
