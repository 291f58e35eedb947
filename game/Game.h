#pragma once

#include "CheatWord.h"
#include "Event.h"
#include "Random.h"
#include "State.h"

namespace trelvo {

// The rules of the game. Every operation is what one click, key or menu choice does; it returns the
// events it made, in order, and never calls out, so a window shows them in the order the game gives them.
class Game {
public:
    explicit Game(const State& start = State::initial()) : state_(start) {}

    const State& state() const { return state_; }
    bool stands(int stick) const { return state_.stands(stick); }
    int standingCount() const { return state_.standingCount(); }
    bool isDecided() const { return state_.isDecided(); }
    const CheatWord& cheatWord() const { return cheat_; }

    // The game as it begins, to be told once: the row lies, nobody has moved. Changes nothing.
    Outcome begin();
    // "Weiter": lays out the stick setting's count of sticks, scores kept; the computer opens if it begins.
    Outcome freshRow();
    // "Neues Spiel": as freshRow, with both scores cleared before the computer's opening move.
    Outcome newSeries();
    // The settings dialog's OK with a stick count and a mode: a change of mode is a new line-up of
    // players, whose series starts at 0 to 0 with player 1 on turn. The count lays out a fresh row at once
    // only when it differs from the setting the dialog showed, the row in play is untouched and it holds
    // another number of sticks; otherwise it waits for the next fresh row.
    Outcome confirmSettings(int stickSetting, Mode mode);
    // "Wer fängt an": takes effect at the next fresh row; the outcome says it was chosen, even where it
    // stays as it was.
    Outcome setStarter(Starter starter);

    // Takes stick 1..20 if it stands. Taking the last one is a loss for whoever is on turn.
    Outcome takeStick(int stick);
    // The turn-end test: one to three sticks taken since the turn began. A question on the counts alone,
    // asked here of any counts, and by each way of closing a turn.
    bool turnIsLegal() const;
    // A hand-over button in two-player mode: checks the turn, then `next` is on turn. On a decided game
    // nothing moves, and the outcome says a turn was closed after the end.
    Outcome handOver(Player next);
    // The Computer button: checks the turn, then the computer moves; on a decided game, as handOver.
    Outcome closeTurn();
    // The computer's move: the winning line where it can, else 1 or 2 at random. Closing a turn, the cheat
    // word and a row the computer opens make it; here it is made at once from any state. (Named, as the
    // game's design names it, "the computer's move" in German.)
    Outcome ComputerZug();
    // A character typed on the Computer button; the cheat word makes the computer move without a check
    // (on a decided game, as closeTurn).
    Outcome cheatKey(char32_t character);

    // The players have been named, as shown: player 1's turn begins with the row as it lies. Named
    // otherwise than the line-up had them (or for the first time), they are another line-up, whose series
    // starts at 0 to 0; named as before, the series goes on.
    Outcome confirmPlayers(PlayerNames names);

private:
    void report(Message message);
    Outcome outcome();
    void layOut(int count);
    void hide(int stick) { state_.standing[static_cast<std::size_t>(stick - 1)] = false; }
    void scoreLastStickTaken();
    // "Geschummelt" and a row of 15; scores, mode and who is on turn stay.
    void penalty();
    // Runs the turn-end test and punishes a failed one. Returns whether the turn was legal.
    bool checkTurn();
    // The turn under way ends: what it took is a move of the row's, and the next turn begins here.
    void endTurn();
    void computerMove();
    void clearScores(ScoresCleared cleared);
    // Who plays whom changed (`another`), or was confirmed again; another line-up's series starts at 0 to 0.
    void startLineUp(bool another);
    void openRow(bool clearsScores);
    void setMode(Mode mode);

    State state_;
    Random random_;
    CheatWord cheat_;
    Events events_; // what the operation under way has done so far
};

} // namespace trelvo
