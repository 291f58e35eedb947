#pragma once

#include <QString>
#include <QWidget>

class QAccessibleInterface;
class QLabel;

// A text told to a screen reader where no change of focus tells it. To assistive technology it is an
// object of the role "notification" (AT-SPI: ROLE_NOTIFICATION), not drawn and without a name of its own,
// holding one label with the text; each text is given by hiding the notification, setting the label's
// text and showing the notification again, so that the toolkit sends its "showing" state change (AT-SPI
// object:state-changed:showing). How Orca presents it: see the README's screen-reader table.
//
// The label itself is never shown, so that the window or dialog around it never counts it among its own
// texts, which would keep an old announcement as part of what the window says it is. Orca reads hidden
// labels of a notification only inside a status bar: the notification stands in a status line of its own,
// not drawn either, with nothing else in it.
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
