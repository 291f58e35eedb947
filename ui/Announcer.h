#pragma once

#include "Game.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// Tells a screen reader what the game did where no change of focus tells it: an object of the role
// "notification", not drawn, that is shown anew with each text; screen readers speak a notification as
// it appears. What an operation did is told at once where its window is active; otherwise (a box or
// dialog is over it, or still going) it waits until the window is active again and the focus is back, so
// that it follows what the screen reader says of the focus instead of being cut off by it. Operations
// made meanwhile are told together, as one, in the state the last ended in, and worded only then, with
// the names and captions as they are by then.
class Announcer : public QWidget {
    Q_OBJECT

public:
    // Words an operation's outcome for the screen reader; an empty text tells nothing.
    using Wording = std::function<QString(const trelvo::Outcome&)>;

    Announcer(QWidget* parent, Wording wording);

    // Tells what the operation with `outcome` did.
    void tell(const trelvo::Outcome& outcome);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deliver();

    Wording wording_;
    std::optional<trelvo::Outcome> waiting_; // what the operations since the window could last be told did
};
