#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class Notification;
class QWidget;

// Tells its window's notification what there is to tell as soon as the window can be heard: active, with
// no modal dialog over it. Otherwise it waits until the window is active again and tells it in the next
// turn of the event loop, after what the screen reader says of the focus, which would cut it off. The
// words are asked for only then, so that they hold the names and captions as they are by then. A window
// that closes drops what it had still to tell, unworded.
//
// Each text goes to a notification of its own, taken in turn from a few, and the ones told before stay
// shown: a screen reader reads a notification's text when it comes to the event, which on a busy machine
// or after quick keys is after the next text was told. Told on one notification, the first text would be
// lost and the second said twice (Orca 43); a notification already hidden again when its turn comes is
// passed over (Orca 48). On its own and still shown, each keeps its words until long after it was heard.
class Announcer : public QObject {
    Q_OBJECT

public:
    // The words to tell, asked for once the window can be heard; an empty text tells nothing.
    using Words = std::function<QString()>;

    // Tells through notifications of its own on `parent`, whose window it waits for; it goes with them.
    explicit Announcer(QWidget* parent);

    // Something to tell: `words` stand for everything that waits, earlier words included.
    void tell(Words words);
    // The announcer of `window`, made on it where it has none yet.
    static Announcer* of(QWidget* window);
    // The announcer where the player is: that of the box or dialog open over the window of `own`, which
    // `own` would wait for; else `own`.
    static Announcer* whereThePlayerIs(Announcer* own);
    // The text told last; empty before anything was told.
    QString told() const;
    // Names each notification, as the window's account of it.
    void nameNotifications(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deliver();
    QWidget* window() const;

    std::array<Notification*, 8> notifications_{};
    std::size_t last_ = notifications_.size() - 1; // told last; the first is told first
    Words waiting_;
};
