#pragma once

#include <QString>
#include <QWidget>

// Tells a screen reader what the game did where no change of focus tells it: an object of the role
// "notification", not drawn, that is shown anew with each text; screen readers speak a notification as
// it appears. A text given while its window is not active (a box or dialog is over it, or still going)
// waits until the window is active again and the focus is back, so that it follows what the screen
// reader says of the focus instead of being cut off by it; a later text takes the place of one that
// waits.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Tells `text`, if it holds any.
    void announce(const QString& text);
    // A text waits to be told.
    bool waiting() const { return !waiting_.isEmpty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deliver();

    QString waiting_;
};
