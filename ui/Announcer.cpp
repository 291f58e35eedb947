#include "Announcer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

QAccessibleInterface* notificationInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcer::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

bool canHearNow(const QWidget* window) {
    return window->isActiveWindow() && !QApplication::activeModalWidget();
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(notificationInterface);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0); // heard, not seen
    window()->installEventFilter(this);
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty())
        return;
    waiting_ = text;
    if (canHearNow(window()))
        deliver();
}

// Shown again, the notification is new to the screen reader, even with the text it had before.
void Announcer::deliver() {
    if (waiting_.isEmpty() || !canHearNow(window()))
        return;
    hide();
    setAccessibleName(std::exchange(waiting_, {}));
    show();
}

// The window is active again: the focus comes back to it in the same turn of the event loop, and a text
// that waited is told in the next.
bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowActivate && !waiting_.isEmpty())
        QTimer::singleShot(0, this, &Announcer::deliver);
    return QWidget::eventFilter(watched, event);
}
