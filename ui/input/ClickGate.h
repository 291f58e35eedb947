#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <optional>

class QWindow;

// A click never reaches a window other than the one its burst began in where a dialog or box is one of
// them: the rest of a double- or triple-click (each press within the desktop's double-click interval of
// the one before) is dropped there, press, double-click and release. So the second click of a
// double-click on a box's OK never lands on the stick that lay beneath the box, and a double-click that
// opened a box never answers it at once. A click after a pause acts. Bursts between the main window and
// its menus are left alone: a quick player picks a menu item straight after opening its menu.
class ClickGate : public QObject {
    Q_OBJECT

public:
    // Watches every mouse button event of the application `parent`, before its windows see them.
    explicit ClickGate(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True where the press at `time` in `window` goes on with a burst begun in another window, across a
    // dialog's edge; otherwise it begins a burst of its own.
    bool continuesBurstElsewhere(QWindow* window, quint64 time);

    QPointer<QWindow> burstWindow_; // where the burst under way began; null once a box closed is gone
    bool beganInDialog_ = false;
    std::optional<quint64> lastPress_; // the time stamp of its last press, in milliseconds
    QElapsedTimer sinceLastPress_;     // started as that press arrived
    QPointer<QWindow> dropping_;       // the window whose press was dropped; its release goes with it
};
