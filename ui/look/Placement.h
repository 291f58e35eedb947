#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the windows stand on the screen, frame and all.
namespace placement {

// Where the main window stands as designed, its frame's top left corner on the screen.
inline constexpr QPoint mainWindowPlace{184, 101};

// A member of each of the program's windows: every time the window is shown it keeps its own place where
// that fits the screen's available area, and is moved just as far as needed to lie wholly inside it where
// it does not; and it learns the window's frame wherever the window manager may have framed it anew.
class OnScreen : public QObject {
    Q_OBJECT

public:
    explicit OnScreen(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};

// What `window` has learnt of the frame the window manager gives it in its normal state: each side the
// widest it has been seen with; none before it was first mapped. Kept on the window, changed only by
// learnFrame.
QMargins knownFrame(const QWidget* window);
void learnFrame(QWidget* window);

// Moves `window`'s frame just as far as it takes to lie wholly in its screen's available area.
void moveOnScreen(QWidget* window);

// `inside`, the place and size wanted for `window`'s inside, moved just as far as it takes for the window,
// frame and all, to lie wholly in its screen's available area. For a window whose frame is about to change
// (one leaving the maximised state), whose place on the screen the toolkit still reckons with the old one.
QRect placedOnScreen(const QWidget* window, const QRect& inside);

// Puts `window`, with the frame the window manager gives it, in the middle of its screen's available
// area. Called before the window is first mapped, it reckons with the frame of the program's windows
// already on the screen.
void centreOnScreen(QWidget* window);

// The frame the window manager gives `window`, or is expected to give it before it is first mapped.
QMargins expectedFrame(const QWidget* window);

// The room `window` has on its screen: the screen's available area less the window's frame. Empty
// without a screen.
QSize roomOnScreen(const QWidget* window);

// `factor`, where `window` drawn at it, `drawn` large, fits its room on the screen; otherwise the factor
// at which it would just fit, never below 1.
qreal fittingFactor(const QWidget* window, QSize drawn, qreal factor);

} // namespace placement
