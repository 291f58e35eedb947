#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace trelvo {

inline constexpr int stickCount = 20; // sticks are numbered 1 to stickCount
inline constexpr int minRow = 15;
inline constexpr int maxRow = 20;
inline constexpr int penaltyRow = 15;
inline constexpr int maxTake = 3; // a turn takes 1 to maxTake sticks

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
// The names two players were given, as shown, player 1's first.
using PlayerNames = std::array<std::u16string, 2>;

// Who made a move on a row: the user or the computer against the computer, a player between two.
enum class Mover { User, Computer, PlayerOne, PlayerTwo };
// One move on a row: a turn's sticks, or the computer's take (the sticks that vanished).
struct Move {
    Mover by = Mover::User;
    int sticks = 0;
    bool operator==(const Move&) const = default;
};

// Everything a window shows of a game, and all the rules keep between operations.
struct State {
    std::array<bool, stickCount> standing{}; // standing[k - 1] for stick k
    std::int32_t remaining = minRow;         // sticks still to be taken; below 1 once the game is decided
    std::int32_t turnStart = minRow;         // the remaining count when the current turn began
    // The games each side of the line-up has won, in the order the score box lists them: against the
    // computer the computer and the user, between two players player 1 and player 2.
    std::int32_t computerOrPlayerOneWins = 0;
    std::int32_t userOrPlayerTwoWins = 0;
    Mode mode = Mode::Computer;
    // The settings the rules read: the stick count that a fresh row lays out (as confirmed; clamped to
    // 15..20 where it is used) and who begins it.
    int stickSetting = minRow;
    Starter starter = Starter::User;
    Player onTurn = Player::One; // two-player mode: the player the last hand-over named
    // The line-up is the mode and, between two players, their names: empty until they are named, and
    // again once the game goes back to the computer.
    PlayerNames players{};
    // The row on the table as it went: the count it was laid out with and its moves in order, each turn
    // once it closed and each of the computer's takes. The turn under way is in rowMoves().
    std::int32_t rowStart = minRow;
    std::vector<Move> moves;

    static State initial();
    bool stands(int stick) const;
    // The last stick has gone: the game is scored and waits for a fresh row.
    bool isDecided() const { return remaining < 1; }
    // Nothing taken and no move made since the row was laid out: every take lowers the remaining count.
    bool rowUntouched() const { return remaining == rowStart; }
    int standingCount() const;
    int takenThisTurn() const; // the sticks the player on turn has taken since the turn began
    Mover mover() const;       // who takes now: the user against the computer, else the player on turn
    // The row's moves with the turn under way after them, where it has taken a stick: every stick taken
    // from the row is in one of them.
    std::vector<Move> rowMoves() const;
    bool operator==(const State&) const = default;
};

} // namespace trelvo
