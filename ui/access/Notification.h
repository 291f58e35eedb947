#pragma once

#include <QString>
#include <QWidget>

class QAccessibleInterface;
class QLabel;

// A text told to a screen reader where no change of focus tells it: an object of the role "notification",
// not drawn, holding one label with the text, which is never shown, inside a status line of its own, not
// drawn either. Each text is given by hiding the notification, setting the label and showing the
// notification again. Why it is built so, and how Orca presents it: the README's screen-reader table.
class Notification : public QWidget {
    Q_OBJECT

public:
    // The notification and its status line are children of `parent`, which they take no room of.
    explicit Notification(QWidget* parent);

    // Tells `text`; shown again, the notification is new to the screen reader, even with the text it had.
    void say(const QString& text);
    // Takes the notification off the screen reader's view, as its window closes.
    void withdraw() { hide(); }
    // The text told last.
    QString text() const;

private:
    QLabel* text_ = nullptr;
};

// The notifications' and their status lines' accounts to assistive technology, as above.
QAccessibleInterface* notificationAccessible(const QString& className, QObject* object);
