#pragma once

#include "State.h"

#include <optional>
#include <variant>
#include <vector>

namespace trelvo {

// What one step of an operation did, as a value; an operation's steps come in the order it made them.
struct RowLaidOut {
    int sticks = 0;
    bool operator==(const RowLaidOut&) const = default;
};
struct ComputerTook {
    int sticks = 0; // the sticks that vanished: fewer than its move where the row ran out
    bool operator==(const ComputerTook&) const = default;
};
struct StickTaken {
    int stick = 0;
    bool operator==(const StickTaken&) const = default;
};
struct HandedOver { // to the player the state has on turn
    bool operator==(const HandedOver&) const = default;
};
// Both scores set to 0: by a new series, which says so whatever they were, or by a new line-up of
// players, whose series starts there, where they were not 0 already.
struct ScoresCleared {
    bool forNewLineUp = false;
    bool operator==(const ScoresCleared&) const = default;
};
struct PressedAfterEnd { // a turn was closed on a decided game: nothing moved, a fresh row is due
    bool operator==(const PressedAfterEnd&) const = default;
};
struct Begun { // the game begins with the row as it lies
    bool operator==(const Begun&) const = default;
};
struct StarterChosen { // who begins the next fresh row, even where it stays as it was
    Starter starter = Starter::User;
    bool operator==(const StarterChosen&) const = default;
};
// The stick count confirmed for the next fresh row changed, and the row on the table stays as it lies.
struct StickCountSet {
    int sticks = 0;
    bool operator==(const StickCountSet&) const = default;
};
struct NewLineUp { // who plays whom changed: the mode, or the players were named
    bool operator==(const NewLineUp&) const = default;
};
// A message, and the state to show while it is up: the sticks that still stand at that step and the
// scores before its point is counted.
struct Told {
    Message message = Message::Lost;
    State state;
    bool operator==(const Told&) const = default;
};

using Event = std::variant<RowLaidOut, ComputerTook, StickTaken, HandedOver, ScoresCleared, PressedAfterEnd,
                           Begun, StarterChosen, StickCountSet, NewLineUp, Told>;
using Events = std::vector<Event>;

// What one operation did, in order, and the state it ended in. Two operations told as one are their
// events one after the other, and the later one's state.
struct Outcome {
    Events events;
    State state;

    // The message the operation told, if any: one at most.
    std::optional<Told> told() const;
};

} // namespace trelvo
