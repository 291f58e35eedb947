#pragma once

#include <QObject>

#include <array>

// One physical press of a key that presses buttons (Return, keypad Enter, Space, Select) acts once, however
// long the key is held: the repeats of a held key are dropped before any window sees them, so a held key
// neither closes a second turn nor answers a message box that opened under it, nor acts on the window
// once that box has closed. The next press counts only after the key was released.
//
// A repeat is known by any of three signs, since the window systems give no one of them reliably: the
// toolkit marks it; it comes while the key is still down; or it carries the very time stamp of the
// release just before it (X11 sends each repeat as a release and a press of the same moment, and the
// toolkit marks only some of these pairs). A release of a held key still reaches the focused control.
// A key whose release may have been lost (let go while another program had the keyboard, or while a
// modal window opened or closed) is not taken as down any more: once the application has gone inactive,
// a window has been blocked or unblocked, or the key has sent nothing for longer than any repeat takes.
//
// Space repeats still reach a text field, where a held Space types blanks as everywhere else.
class KeyGate : public QObject {
    Q_OBJECT

public:
    // Watches every key event of the application `parent`, before its windows see them.
    explicit KeyGate(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct KeyState {
        bool down = false;
        quint64 pressedAt = 0;  // the time stamp of the last press or repeat; 0: none or not known
        quint64 releasedAt = 0; // the time stamp of the last release; 0: none or not known
    };
    // Longer than the delay before a held key's first repeat, and than the time between two repeats.
    static constexpr quint64 repeatsWithin = 2000; // milliseconds
    static constexpr std::array gatedKeys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Select};

    KeyState* stateOf(int key);
    void forgetHeldKeys();

    std::array<KeyState, gatedKeys.size()> keys_{};
};
