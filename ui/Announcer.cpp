#include "Announcer.h"

#include "Joined.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <utility>

namespace {

// The announcer's status line: a status bar to assistive technology, and nothing to the eye.
class StatusLine : public QWidget {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("statusLine"));
        setFocusPolicy(Qt::NoFocus);
        resize(0, 0);
    }
};

QAccessibleInterface* notificationInterface(const QString& className, QObject* object) {
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String(StatusLine::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    return nullptr;
}

// Active, and no modal dialog over it: a modal dialog can be heard itself.
bool canHearNow(const QWidget* window) {
    const QWidget* modal = QApplication::activeModalWidget();
    return window->isActiveWindow() && (modal == nullptr || modal == window);
}

} // namespace

Announcer::Announcer(QWidget* parent, Wording wording)
    : QWidget(new StatusLine(parent)), wording_(std::move(wording)), text_(new QLabel(this)) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(notificationInterface);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0); // heard, not seen
    hide();       // and not shown with its window: shown only with a text
    text_->setObjectName(QStringLiteral("text"));
    text_->setTextFormat(Qt::PlainText);
    text_->resize(0, 0);
    text_->hide();
    window()->installEventFilter(this);
}

QString Announcer::text() const {
    return text_->text();
}

void Announcer::tell(const trelvo::Outcome& outcome) {
    waiting_ = waiting_ ? trelvo::joined(*waiting_, outcome) : outcome;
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
    text_->setText(text);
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

#include "Announcer.moc"
