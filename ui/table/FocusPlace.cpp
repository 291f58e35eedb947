#include "table/FocusPlace.h"

#include <QWidget>

namespace {

// A control that the Tab key can move the focus to.
bool takesTabFocus(const QWidget* w) {
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0;
}

} // namespace

// The window's focused control, while a box is up over it too: the window gives the focus back to it.
void FocusPlace::setShown(QWidget* control, bool shown) {
    if (!shown && surface_->window()->focusWidget() == control) {
        place_ = control;
        surface_->setFocus(Qt::OtherFocusReason);
    }
    control->setVisible(shown);
}

bool FocusPlace::moveOn(bool next) {
    const QWidget* window = surface_->window();
    if (window->focusWidget() != surface_ || !place_)
        return false;
    QWidget* w = place_;
    do
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    while (w != place_ && !(w->window() == window && takesTabFocus(w)));
    if (!takesTabFocus(w))
        return false;
    w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
