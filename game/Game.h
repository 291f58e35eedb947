#pragma once

#include "CheatWord.h"
#include "Random.h"

#include <array>
#include <cstdint>
#include <optional>

namespace trelvo {

inline constexpr int stickCount = 20; // sticks are numbered 1 to stickCount
inline constexpr int minRow = 15;
inline constexpr int maxRow = 20;
inline constexpr int penaltyRow = 15;

// What the game tells the player in a box of its own; the window words it.
enum class Message {
    Lost,    // the player on turn has taken the last stick
    Won,     // the computer has to take the last stick: the user has won
    Cheated, // a turn was closed with no stick or more than three taken
};

// "Verloren" and "Gewonnen" end a game: the last stick has gone. "Geschummelt" lays a fresh row instead.
constexpr bool endsTheGame(Message message) {
    return message != Message::Cheated;
}

enum class Mode { Computer, TwoPlayers };
enum class Player { One, Two };
enum class Starter { User, Computer };

// Who took the last stick of a game: the player on turn (the user, against the computer) or the computer.
enum class LastStick { NotTaken, ByPlayer, ByComputer };

// What the game last did on its own, for a line of plain text, kept from operation to operation: the row
// it laid out, the sticks the computer took from it (0 where it did not) and, once the game is over, who
// took the last stick and under which line-up of players. The computer's opening move keeps the row it
// opened. Derived from what each operation did (Happened), in one place.
struct Narration {
    int laidOut = 0;
    int computerTook = 0;
    LastStick lastStick = LastStick::NotTaken;
    int lineUp = 0;               // the state's line-up when the last stick was taken
    bool pressedAfterEnd = false; // a turn was closed on the decided game, which moved nothing
    bool operator==(const Narration&) const = default;
};

// Everything a window shows of a game.
struct State {
    std::array<bool, stickCount> standing{}; // standing[k - 1] for stick k
    std::int32_t remaining = minRow;         // sticks still to be taken; below 1 once the game is decided
    std::int32_t turnStart = minRow;         // the remaining count when the current turn began
    std::int32_t firstLineWins = 0;          // the computer's, or player 1's in two-player mode
    std::int32_t secondLineWins = 0;         // the user's, or player 2's in two-player mode
    Mode mode = Mode::Computer;
    // The settings the rules read: the stick count that a fresh row lays out (as confirmed; clamped to
    // 15..20 where it is used) and who begins it.
    int stickSetting = minRow;
    Starter starter = Starter::User;
    Player onTurn = Player::One; // two-player mode: the player the last hand-over named
    int lineUp = 0;              // who plays whom: counts up at every change of mode and naming of players
    bool rowUntouched = true;    // nothing taken and no move made since the row was laid out
    Narration narration;

    static State initial();
    bool stands(int stick) const;
    int standingCount() const;
    bool operator==(const State&) const = default;
};

// A message and the state to show while it is up: the sticks that still stand at that step and the
// scores before its point is counted.
struct Told {
    Message message;
    State state;
};

// What one operation changed in play, beyond what the state shows: for a player who cannot see the row
// and learns of a change only by being told of it.
struct Happened {
    int laidOut = 0;              // a row of this many sticks was laid out
    int computerTook = 0;         // the sticks the computer took from the row
    bool stickTaken = false;      // the player on turn took a stick
    bool handedOver = false;      // the turn passed to the player the state has on turn
    bool scoresCleared = false;   // both scores went back to 0: a new series
    bool pressedAfterEnd = false; // a turn was closed on a decided game: nothing moved, a fresh row is due
    bool begun = false;           // the game has begun with the row as it lies
    bool starterChosen = false;   // who begins the next fresh row was chosen (the state says who)
    bool operator==(const Happened&) const = default;
};

// What one operation did: at most one message, and the state it ended in.
struct Outcome {
    std::optional<Told> told;
    State state;
    Happened happened;
};

// The rules of the game. Every operation is what one click, key or menu choice does; it returns what
// happened and never calls out, so a window shows the outcome in the order the game gives it.
class Game {
public:
    explicit Game(const State& start = State::initial()) : state_(start) {}

    const State& state() const { return state_; }
    bool stands(int stick) const { return state_.stands(stick); }
    int standingCount() const { return state_.standingCount(); }
    // The last stick has gone: the game is scored and waits for a fresh row.
    bool isDecided() const { return state_.remaining < 1; }
    const CheatWord& cheatWord() const { return cheat_; }

    // The game as it begins, to be told once: the row lies, nobody has moved. Changes nothing.
    Outcome begin();
    // "Weiter": lays out the stick setting's count of sticks, scores kept; the computer opens if it begins.
    Outcome freshRow();
    // "Neues Spiel": as freshRow, with both scores cleared before the computer's opening move.
    Outcome newSeries();
    // The settings dialog's OK with a stick count and a mode: a change of mode is a new line-up of
    // players. The count lays out a fresh row at once only when it differs from the setting the dialog
    // showed, the row in play is untouched and it holds another number of sticks; otherwise it waits for
    // the next fresh row.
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
    // word and a row the computer opens make it; here it is made at once from any state.
    Outcome ComputerZug();
    // A character typed on the Computer button; the cheat word makes the computer move without a check
    // (on a decided game, as closeTurn).
    Outcome cheatKey(char32_t character);

    // The players have been named: a new line-up, and player 1's turn begins with the row as it lies.
    Outcome confirmPlayers();

private:
    void tell(Message message);
    void narrate();
    Outcome outcome();
    void layOut(int count);
    void hide(int stick) { state_.standing[static_cast<std::size_t>(stick - 1)] = false; }
    void scoreLastStickTaken();
    // "Geschummelt" and a row of 15; scores, mode and who is on turn stay.
    void penalty();
    // Runs the turn-end test and punishes a failed one. Returns whether the turn was legal.
    bool checkTurn();
    void computerMove();
    void openRow(bool clearScores);
    void setMode(Mode mode);

    State state_;
    Random random_;
    CheatWord cheat_;
    std::optional<Told> told_;         // what the operation under way has told
    Happened happened_;                // and what it did
    bool movedOnUntouchedRow_ = false; // and whether the computer's move was the first on its row
};

} // namespace trelvo
