#pragma once

#include "Event.h"
#include "words/Wording.h"

#include <QString>

#include <array>

// What the main window shows of a game beyond the rules' state, kept between the rules and the widgets so
// that the widgets only show: the players' names as shown, what the game has done lately (for the
// narration line) and what it has done that the screen reader has not been told yet.
class Presenter {
public:
    // Takes in what an operation did, for the narration line and for the next announcement. Against the
    // computer, no player is named any more.
    void record(const trelvo::Outcome& outcome);

    // The names dialog was confirmed with these texts: the names as shown, which the score lines, the
    // hand-over buttons and the top line carry from now on, until the game goes back to the computer.
    // Returns whether they are other names than the score lines were headed with.
    trelvo::Names namePlayers(const QString& first, const QString& second);
    // The names on the hand-over buttons; "Spieler 1" and "Spieler 2" where none were given since two
    // players began.
    const std::array<QString, 2>& names() const { return names_; }
    const QString& nameOf(trelvo::Player player) const;
    // What score line 0 (the computer's or player 1's) or 1 (the user's or player 2's) is headed with:
    // "Computer" and "Anwender" until the players are named.
    QString scoreCaption(int lineIndex) const;

    // The narration line in `state`.
    NamedText narration(const trelvo::State& state) const;
    // What the screen reader is to be told of everything recorded since it was last told, worded now, in
    // `state`, with the starters' captions as the menu shows them; and forgotten. Empty: nothing to tell.
    QString takeAnnouncement(const trelvo::State& state, const std::array<QString, 2>& starters);
    // The last announcement of the game's own news that was not empty, as it was worded; never an answer
    // to the player's asking.
    const QString& lastAnnouncement() const { return lastAnnouncement_; }
    // Where the game stands in `state`, as the player asks for it.
    QString standing(const trelvo::State& state) const;
    // What the screen reader has yet to be told, forgotten unworded.
    void forgetUntold() { untold_.clear(); }

private:
    std::array<QString, 2> names_{defaultName(trelvo::Player::One), defaultName(trelvo::Player::Two)};
    // The names dialog was confirmed since two players began: the score lines carry the names.
    bool named_ = false;
    trelvo::Events recent_; // what the narration line still tells of
    trelvo::Events untold_; // what the screen reader has yet to be told
    QString lastAnnouncement_;
};
