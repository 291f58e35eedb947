#pragma once

#include "CheatWord.h"
#include "Random.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace trelvo {

inline constexpr int stickCount = 20; // sticks are numbered 1 to stickCount
inline constexpr int minRow = 15;
inline constexpr int maxRow = 20;
inline constexpr int penaltyRow = 15;

enum class Message { Verloren, Gewonnen, Geschummelt };
std::string_view messageText(Message message);

// How the game's messages reach the player. The game calls tell() synchronously at the very step the
// message belongs to, so the state seen from inside the call is the state at that step: a window shows a
// modal box there, a test records what stands.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void tell(Message message) = 0;
};

enum class Mode { Computer, TwoPlayers };
enum class Player { One, Two };
enum class Starter { User, Computer };

// What the game last did on its own, for a line of plain text: the row it laid out and the sticks the
// computer took from it (0 where it did not). The computer's opening move keeps the row it opened.
struct Narration {
    int laidOut = 0;
    int computerTook = 0;
    bool operator==(const Narration&) const = default;
};
// The narration in German, empty when there is nothing to tell.
std::string narrationText(const Narration& narration);

// Everything a window shows of a game.
struct State {
    std::array<bool, stickCount> standing{}; // standing[k - 1] for stick k
    std::int32_t remaining = minRow;         // sticks still to be taken; below 1 once the game is decided
    std::int32_t turnStart = minRow;         // the remaining count when the current turn began
    std::int32_t userWins = 0;               // second score line
    std::int32_t computerWins = 0;           // first score line
    Mode mode = Mode::Computer;
    Player onTurn = Player::One; // two-player mode: the player the last hand-over named
    bool rowUntouched = true;    // nothing taken and no move made since the row was laid out
    Narration narration;

    static State initial();
    bool operator==(const State&) const = default;
};

// The rules of the game. Every operation is what one click, key or menu choice does; a window calls
// it and redraws from state().
class Game {
public:
    explicit Game(MessageSink& sink, const State& start = State::initial());

    const State& state() const { return state_; }
    bool stands(int stick) const;
    int standingCount() const;
    // The last stick has gone: the game is scored and waits for a fresh row.
    bool isDecided() const { return state_.remaining < 1; }
    const CheatWord& cheatWord() const { return cheat_; }

    // "Weiter": lays out `setting` sticks (clamped to 15..20), scores kept; the computer opens if it begins.
    void freshRow(int setting, Starter starter);
    // "Neues Spiel": as freshRow, with both scores cleared before the computer's opening move.
    void newSeries(int setting, Starter starter);
    // A stick count confirmed in the settings, which showed `shown` when they were opened: lays out a
    // fresh row at once only when the count was changed there, the row in play is untouched and it holds
    // another number of sticks. Otherwise the count waits for the next fresh row. Returns whether it did.
    bool applyStickCount(int shown, int setting, Starter starter);

    // Takes stick 1..20 if it stands. Taking the last one is a loss for whoever is on turn.
    void takeStick(int stick);
    // One to three sticks taken since the turn began.
    bool turnIsLegal() const;
    // "Geschummelt" and a row of 15; scores, mode and who is on turn stay.
    void penaltyReset();
    // A hand-over button in two-player mode: checks the turn, then `next` is on turn.
    void handOver(Player next);
    // The Computer button: checks the turn, then the computer moves.
    void closeTurn();
    // The computer's move: the winning line where it can, else 1 or 2 at random.
    void ComputerZug();
    // A character typed on the Computer button; the cheat word makes the computer move without a check.
    void cheatKey(char32_t character);

    void setMode(Mode mode) { state_.mode = mode; }
    // The players have been named: player 1 moves next.
    void confirmPlayers() { state_.onTurn = Player::One; }

private:
    void layOut(int count);
    void hide(int stick) { state_.standing[static_cast<std::size_t>(stick - 1)] = false; }
    void scoreLastStickTaken();
    // Runs the turn-end test and punishes a failed one. Returns whether the turn was legal.
    bool checkTurn();

    MessageSink& sink_;
    State state_;
    Random random_;
    CheatWord cheat_;
};

} // namespace trelvo
