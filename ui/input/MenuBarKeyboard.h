#pragma once

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

// Gives the keyboard back from a menu bar left in its keyboard mode (reached with Alt and a letter, then
// Esc), where the player has turned elsewhere: a click anywhere in the bar's window outside the bar, or a
// change of the window's size. The toolkit ends that mode only when the focus moves, and a click on what
// takes no focus, or on the window's frame, moves none: the bar stayed marked and the next Space opened a
// menu. The focus goes where the click took it, or back where it was before the bar took it.
class MenuBarKeyboard : public QObject {
    Q_OBJECT

public:
    // Watches the application's clicks and the window of `bar`, which it lives as long as.
    explicit MenuBarKeyboard(QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveBack();
    bool inBarsWindow(const QObject* object) const;

    QMenuBar* bar_;
    QPointer<QWidget> before_; // what had the focus before the bar took it
};
