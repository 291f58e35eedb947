#pragma once

#include "Game.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// Tells a screen reader what the game did where no change of focus tells it. To assistive technology it is
// an object of the role "notification" (AT-SPI: ROLE_NOTIFICATION), not drawn, whose accessible name is
// the text; each text is given by hiding the object, setting its name and showing it again, so the toolkit
// sends the name change and then the object's "showing" state change (AT-SPI
// object:state-changed:showing), at which Orca speaks "notification" and the name.
//
// What an operation did is told at once where its window can be heard: active, with no modal dialog over
// it. Otherwise it waits until the window is active again and is told in the next turn of the event loop,
// after what the screen reader says of the focus, which would cut it off. Operations made meanwhile are
// told together, as one, in the state the last ended in, and worded only then, with the names and captions
// as they are by then. A window that closes drops what it had still to tell, unworded.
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
