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

// What two operations did, one after the other, as one: the row laid out last, every stick the computer
// took, and any take or hand-over; the message and state of the later.
trelvo::Outcome joined(const trelvo::Outcome& first, const trelvo::Outcome& then) {
    const trelvo::Happened& a = first.happened;
    const trelvo::Happened& b = then.happened;
    return {then.told,
            then.state,
            {b.laidOut > 0 ? b.laidOut : a.laidOut, a.computerTook + b.computerTook,
             a.stickTaken || b.stickTaken, a.handedOver || b.handedOver}};
}

} // namespace

Announcer::Announcer(QWidget* parent, Wording wording) : QWidget(parent), wording_(std::move(wording)) {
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

void Announcer::tell(const trelvo::Outcome& outcome) {
    waiting_ = waiting_ ? joined(*waiting_, outcome) : outcome;
    if (canHearNow(window()))
        deliver();
}

// Shown again, the notification is new to the screen reader, even with the text it had before.
void Announcer::deliver() {
    if (!waiting_ || !canHearNow(window()))
        return;
    const QString text = wording_(*std::exchange(waiting_, std::nullopt));
    if (text.isEmpty())
        return;
    hide();
    setAccessibleName(text);
    show();
}

// The window is active again: the focus comes back to it in the same turn of the event loop, and a text
// that waited is told in the next.
bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowActivate && waiting_)
        QTimer::singleShot(0, this, &Announcer::deliver);
    return QWidget::eventFilter(watched, event);
}
