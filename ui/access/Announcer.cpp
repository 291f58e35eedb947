#include "access/Announcer.h"

#include "access/Notification.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <utility>

namespace {

// Active, and no modal dialog over it: a modal dialog can be heard itself.
bool canHearNow(const QWidget* window) {
    const QWidget* modal = QApplication::activeModalWidget();
    return window->isActiveWindow() && (modal == nullptr || modal == window);
}

} // namespace

Announcer::Announcer(QWidget* parent) : QObject(parent) {
    for (Notification*& notification : notifications_)
        notification = new Notification(parent);
    window()->installEventFilter(this);
}

QWidget* Announcer::window() const {
    return notifications_[0]->window();
}

Announcer* Announcer::of(QWidget* window) {
    if (auto* own = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
        return own;
    return new Announcer(window);
}

Announcer* Announcer::whereThePlayerIs(Announcer* own) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != own->window() ? of(modal) : own;
}

QString Announcer::told() const {
    const Notification* last = notifications_[last_];
    return last->isVisibleTo(last->window()) ? last->text() : QString();
}

void Announcer::nameNotifications(const QString& name) {
    for (Notification* notification : notifications_)
        notification->setObjectName(name);
}

void Announcer::tell(Words words) {
    waiting_ = std::move(words);
    deliver();
}

void Announcer::deliver() {
    if (!waiting_ || !canHearNow(window()))
        return;
    const QString text = std::exchange(waiting_, {})();
    if (text.isEmpty())
        return;
    last_ = (last_ + 1) % notifications_.size();
    notifications_[last_]->say(text);
}

// The window is active again: the focus comes back to it in the same turn of the event loop, and what
// waited is told in the next. A window that closes, perhaps as it is destroyed, takes what it had still to
// tell with it and withdraws the notification, which would otherwise come back with it.
bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowActivate && waiting_)
        QTimer::singleShot(0, this, &Announcer::deliver);
    if (watched == window() && event->type() == QEvent::Hide && !event->spontaneous()) {
        for (Notification* notification : notifications_)
            notification->withdraw();
        waiting_ = {};
    }
    return QObject::eventFilter(watched, event);
}
