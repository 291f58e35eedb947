#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Notification;
class QWidget;

// Tells its window's notification what there is to tell as soon as the window can be heard: active, with
// no modal dialog over it. Otherwise it waits until the window is active again and tells it in the next
// turn of the event loop, after what the screen reader says of the focus, which would cut it off. The
// words are asked for only then, so that they hold the names and captions as they are by then. A window
// that closes drops what it had still to tell, unworded.
class Announcer : public QObject {
    Q_OBJECT

public:
    // The words to tell, asked for once the window can be heard; an empty text tells nothing.
    using Words = std::function<QString()>;

    // Tells through a notification of its own on `parent`, whose window it waits for; it goes with the
    // notification.
    explicit Announcer(QWidget* parent);

    // Something to tell: `words` stand for everything that waits, earlier words included.
    void tell(Words words);
    Notification* notification() const { return notification_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deliver();
    QWidget* window() const;

    Notification* notification_;
    Words waiting_;
};
