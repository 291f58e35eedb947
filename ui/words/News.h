#pragma once

#include "Event.h"

#include <optional>

// What is news in one or more operations (their events, one operation's after the other's, and the state
// they ended in), decided once: the narration line, the announcements and the sounds each read it, and
// the wording only puts it into words.
struct News {
    // What two players did last on their turns, after the row was laid out or the computer moved.
    enum class TurnMove { None, Taken, HandedOver };

    std::optional<trelvo::Message> told; // the first message a box showed
    std::optional<trelvo::Message> end;  // the last message that ended a game
    bool decided = false;                // the state they ended in is a decided game
    bool pressedAfterEnd = false;        // a turn closed on a decided game
    bool pressedAfterLastEnd = false;    // ... after the last end
    bool lineUpAfterLastEnd = false;     // who plays whom changed after the last end
    bool begunAlone = false;             // the game began, and nothing moved since
    int laidOut = 0;                     // the sticks of the last row laid out; 0: none was
    bool computerMoved = false;
    int computerTook = 0;              // every stick the computer took
    int lastComputerTake = 0;          // the sticks of its last take
    bool computerOpenedTheRow = false; // its last take was the first move on the last row laid out
    bool stickTaken = false;
    bool handedOver = false;
    std::optional<trelvo::ScoresCleared> cleared; // the last clearing of the scores
    bool newLineUp = false;     // who plays whom changed: the mode, or the players were named
    std::optional<int> nextRow; // the stick count set for the next row, where none was laid out since
    bool starterChosen = false; // who begins was chosen, and no row was laid out since
    bool playersTook = false;   // sticks were taken since the row was laid out or the computer moved
    TurnMove lastTurnMove = TurnMove::None; // of those moves, the last take or hand-over
};

// The news in `events`, ending in `state`.
News newsOf(const trelvo::Events& events, const trelvo::State& state);

// Of the events so far (`recent`, then `added`), those the narration line still tells of: from the
// last row laid out on. Appends `added` to `recent` and drops what is older.
void keepForNarration(trelvo::Events& recent, const trelvo::Events& added);
