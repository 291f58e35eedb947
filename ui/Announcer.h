#pragma once

#include "Game.h"
#include "Notice.h"

#include <QString>

#include <functional>
#include <optional>

// Tells a screen reader what the game did, as a notice of the main window (see Notice for the events that
// carry it). Operations made while the window cannot be heard are told together, as one, in the state
// the last ended in, and worded only then, with the names and captions as they are by then.
class Announcer : public Notice {
    Q_OBJECT

public:
    // Words an operation's outcome for the screen reader; an empty text tells nothing.
    using Wording = std::function<QString(const trelvo::Outcome&)>;

    Announcer(QWidget* parent, Wording wording);

    // Tells what the operation with `outcome` did.
    void tell(const trelvo::Outcome& outcome);

protected:
    QString takeText() override;
    void forget() override { waiting_.reset(); }

private:
    Wording wording_;
    std::optional<trelvo::Outcome> waiting_; // what the operations since the window could last be told did
};
