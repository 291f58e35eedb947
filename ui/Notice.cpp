#include "Notice.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <utility>

namespace {

QAccessibleInterface* notificationInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(Notice::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

bool canHearNow(const QWidget* window) {
    const QWidget* modal = QApplication::activeModalWidget();
    return window->isActiveWindow() && (!modal || modal == window);
}

} // namespace

Notice::Notice(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(notificationInterface);
        return true;
    }();
    (void)factoryInstalled;
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0); // heard, not seen
    hide();       // and not shown with its window: shown only with a text
    window()->installEventFilter(this);
}

void Notice::tellWhenHeard() {
    pending_ = true;
    if (canHearNow(window()))
        deliver();
}

// Shown again, the notification is new to the screen reader, even with the text it had before.
void Notice::deliver() {
    if (!std::exchange(pending_, false))
        return;
    if (!canHearNow(window())) {
        pending_ = true;
        return;
    }
    const QString text = takeText();
    if (text.isEmpty())
        return;
    hide();
    setAccessibleName(text);
    show();
}

// The window is active again: the focus comes back to it in the same turn of the event loop, and a text
// that waited is told in the next. A window that closes takes what it had still to tell with it, and
// hides the notification, which would otherwise be shown again, with its old text, when it opens again.
bool Notice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowActivate && pending_)
        QTimer::singleShot(0, this, &Notice::deliver);
    if (watched == window() && event->type() == QEvent::Hide && !event->spontaneous()) {
        hide();
        pending_ = false;
        forget();
    }
    return QWidget::eventFilter(watched, event);
}
