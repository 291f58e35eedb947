#include "Announcer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <utility>

namespace {

QAccessibleInterface* notificationInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcer::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

// Active, and no modal dialog over it: a modal dialog can be heard itself.
bool canHearNow(const QWidget* window) {
    const QWidget* modal = QApplication::activeModalWidget();
    return window->isActiveWindow() && (modal == nullptr || modal == window);
}

// What two operations did, one after the other, as one: the row laid out last, every stick the computer
// took, any take, hand-over or clearing of the scores; a press after the end while the game is still
// decided, and the beginning where nothing followed it; the message and state of the later.
trelvo::Outcome joined(const trelvo::Outcome& first, const trelvo::Outcome& then) {
    const trelvo::Happened& a = first.happened;
    const trelvo::Happened& b = then.happened;
    const bool nothingMoved = b.laidOut == 0 && b.computerTook == 0 && !b.stickTaken && !b.handedOver;
    return {then.told,
            then.state,
            {.laidOut = b.laidOut > 0 ? b.laidOut : a.laidOut,
             .computerTook = a.computerTook + b.computerTook,
             .stickTaken = a.stickTaken || b.stickTaken,
             .handedOver = a.handedOver || b.handedOver,
             .scoresCleared = a.scoresCleared || b.scoresCleared,
             .pressedAfterEnd = (a.pressedAfterEnd || b.pressedAfterEnd) && then.state.remaining < 1,
             .begun = b.begun || (a.begun && nothingMoved)}};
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
    hide();       // and not shown with its window: shown only with a text
    window()->installEventFilter(this);
}

void Announcer::tell(const trelvo::Outcome& outcome) {
    waiting_ = waiting_ ? joined(*waiting_, outcome) : outcome;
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

// The window is active again: the focus comes back to it in the same turn of the event loop, and what
// waited is told in the next. A window that closes, perhaps as it is destroyed, takes what it had still to
// tell with it, unworded, and hides the notification, which would otherwise come back with it.
bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowActivate && waiting_)
        QTimer::singleShot(0, this, &Announcer::deliver);
    if (watched == window() && event->type() == QEvent::Hide && !event->spontaneous()) {
        hide();
        waiting_.reset();
    }
    return QWidget::eventFilter(watched, event);
}
