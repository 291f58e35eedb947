#include "access/Notification.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

// The notification's status line: a status bar to assistive technology, and nothing to the eye.
class StatusLine : public QWidget {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("statusLine"));
        setFocusPolicy(Qt::NoFocus);
        resize(0, 0);
    }
};

} // namespace

QAccessibleInterface* notificationAccessible(const QString& className, QObject* object) {
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(Notification::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String(StatusLine::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    return nullptr;
}

Notification::Notification(QWidget* parent) : QWidget(new StatusLine(parent)), text_(new QLabel(this)) {
    setObjectName(QStringLiteral("notification"));
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0); // heard, not seen
    hide();       // and not shown with its window: shown only with a text
    text_->setObjectName(QStringLiteral("text"));
    text_->setTextFormat(Qt::PlainText);
    text_->resize(0, 0);
    text_->hide();
    // Shown with its window, or at once where that is up already (a box the player asks in): a child made
    // in a window already shown stays hidden until it is shown itself.
    parentWidget()->show();
}

void Notification::say(const QString& text) {
    hide();
    text_->setText(text);
    show();
}

QString Notification::text() const {
    return text_->text();
}

#include "Notification.moc"
