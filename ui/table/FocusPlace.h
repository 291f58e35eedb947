#pragma once

#include <QPointer>

class QWidget;

// Keeps the keyboard's place on a surface whose controls come and go. A control that vanishes while it
// holds the focus leaves the focus with the surface, so that Enter then goes to the window and not to
// whatever follows in the tab order; Tab and Shift+Tab then go on from the control's place.
class FocusPlace {
public:
    explicit FocusPlace(QWidget* surface) : surface_(surface) {}

    // Shows or hides `control`, one of the surface's, keeping the focus's place as above.
    void setShown(QWidget* control, bool shown);
    // Tab (`next`) or Shift+Tab with the focus on the surface itself: moves the focus on from the place of
    // the control that vanished, and says whether it did.
    bool moveOn(bool next);
    // The control that last vanished with the focus on it, whose place the surface's focus stands for.
    QWidget* place() const { return place_; }

private:
    QWidget* surface_;
    QPointer<QWidget> place_; // the control that last vanished with the focus on it
};
