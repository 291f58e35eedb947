#include "input/MenuBarKeyboard.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>

MenuBarKeyboard::MenuBarKeyboard(QMenuBar* bar) : QObject(bar), bar_(bar) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == bar_ && old && old != bar_)
            before_ = old;
    });
    qApp->installEventFilter(this);
}

bool MenuBarKeyboard::inBarsWindow(const QObject* object) const {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && widget->window() == bar_->window() && widget != bar_ && !bar_->isAncestorOf(widget);
}

// Seen before the widget's own handling, after the click has given the focus to what takes it.
bool MenuBarKeyboard::eventFilter(QObject* watched, QEvent* event) {
    const bool clicked = event->type() == QEvent::MouseButtonPress && inBarsWindow(watched);
    const bool resized = event->type() == QEvent::Resize && watched == bar_->window();
    if ((clicked || resized) && bar_->hasFocus())
        giveBack();
    return QObject::eventFilter(watched, event);
}

// The focus moved off the bar ends its keyboard mode; where it had nowhere to go back to, the window keeps
// it.
void MenuBarKeyboard::giveBack() {
    QWidget* back = before_;
    if (back && back->isVisible() && back->isEnabled() && back->window() == bar_->window())
        back->setFocus(Qt::OtherFocusReason);
    else
        bar_->clearFocus();
}
