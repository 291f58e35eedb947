/*
 * Checks the rules of a stick-taking game in which whoever takes the last stick loses, by driving
 * a Game through its operations and reading back what it did. Tests build a State by hand, start a
 * Game from it and compare the resulting state, the messages told and the events in the returned
 * Outcome. Many calls pass their Outcome through a Recorder, which gathers messages across calls
 * until it is cleared. The computer's coin flips follow a fixed sequence that starts over with a
 * new Game, so exact moves can be expected. Further down, seeded random play is held against
 * invariants, and scripted games against the row's list of moves.
 */
#include "Game.h"

#include "Events.h"
#include "Row.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace trelvo;

namespace {

// Every message the operations told, with the state to show while it is up, in order.
struct Recorder {
    // Grows across operations until a test clears it, so comparing it with a single message also
    // shows that the recorded calls before told none.
    std::vector<Told> seen;
    std::optional<State> last; // the state the last operation said it ended in
    // Once set it stays set, since operator() only ors into it. RandomPlay gets it back to false
    // by assigning a fresh Recorder before each step.
    bool scoresCleared = false;

    // Hands back the reference it was given, so one expression can both record an outcome and look
    // at it. Called on a temporary, the result must be copied within the same statement, as `const
    // Outcome applied = recorder(...)` does; a kept reference would dangle.
    const Outcome& operator()(const Outcome& outcome) {
        // told() yields at most one message, so an operation adds no more than one entry to seen.
        if (const auto told = outcome.told())
            seen.push_back(*told);
        scoresCleared = scoresCleared || std::ranges::any_of(outcome.events, [](const Event& e) {
                            return std::holds_alternative<ScoresCleared>(e);
                        });
        last = outcome.state;
        return outcome;
    }
};

// A row in which exactly the given sticks stand and both counts match them.
State rowOf(std::initializer_list<int> sticks) {
    // Sticks are numbered from 1 but indexed from 0: rowOf({2, 5}) sets indices 1 and 4 and both
    // counts to 2. Numbers must lie in 1 to stickCount and be distinct, because a duplicate would
    // stand once yet be counted twice. rowStart keeps its default.
    State s;
    for (int k : sticks)
        s.standing[static_cast<std::size_t>(k - 1)] = true;
    s.remaining = s.turnStart = static_cast<std::int32_t>(sticks.size());
    return s;
}

// `s` with the settings that a fresh row reads: the stick count and who begins.
State withSettings(State s, int stickSetting, Starter starter = Starter::User) {
    // Works on a copy and leaves the sticks on the table alone; the new settings show only once a
    // row is laid out from them. Leaving out `starter` sets it back to the user, whatever `s`
    // held.
    s.stickSetting = stickSetting;
    s.starter = starter;
    return s;
}

// Two games won by the first line and one by the second.
State withScores(State s) {
    // The two scores differ, so a test can tell kept scores from swapped ones.
    s.computerOrPlayerOneWins = 2;
    s.userOrPlayerTwoWins = 1;
    return s;
}

// The same pair is used for the names a series was played under and for naming them again, so the
// two compare equal and the line-up counts as unchanged.
const PlayerNames annaAndBert{u"Anna", u"Bert"};

// `s` between two players named Anna and Bert.
State annaAndBertIn(State s) {
    s.mode = Mode::TwoPlayers;
    s.players = annaAndBert;
    return s;
}

// The settings confirmed with `mode` and the count they showed, which lays out no row.
void setMode(Game& g, Mode mode) {
    (void)g.confirmSettings(g.state().stickSetting, mode);
}

// The numbers come out ascending, so front() is the lowest standing stick and back() the highest,
// which the scripted play and the coin-flip test below use. The vector is empty when nothing
// stands, and neither may be called then.
std::vector<int> standingSticks(const State& s) {
    std::vector<int> out;
    for (int k = 1; k <= stickCount; ++k)
        if (s.standing[static_cast<std::size_t>(k - 1)])
            out.push_back(k);
    return out;
}

// Holds one game and one recorder. start() replaces the game but leaves the recorder alone, so a
// test that starts a game per case and compares messages has to clear recorder.seen between cases.
class GameTest : public ::testing::Test {
protected:
    // Destroys the game of an earlier start() and builds the new one in its place, with the coin
    // flips back at their beginning. A state needed across the change must be copied first.
    Game& start(const State& s = State::initial()) {
        game_.emplace(s);
        return *game_;
    }
    Game& game() { return *game_; }
    // A live view of the current game, not a snapshot: it changes with the next operation. It
    // needs an earlier start(), since reading an empty optional is undefined.
    const State& state() { return game_->state(); }
    // Drops the state carried with each message, so the order and number of messages can be
    // compared with a plain list.
    std::vector<Message> messages() const {
        std::vector<Message> out;
        for (const auto& s : recorder.seen)
            out.push_back(s.message);
        return out;
    }

    Recorder recorder;
    // Empty until start(), which lets each test choose the state its game begins from.
    std::optional<Game> game_;
};

} // namespace

// ---- the row ----------------------------------------------------------------------------------

TEST_F(GameTest, StartsWithFifteenSticksAndNoScore) {
    start();
    EXPECT_EQ(standingSticks(state()), sticksUpTo(15));
    EXPECT_EQ(state().remaining, 15);
    EXPECT_EQ(state().turnStart, 15);
    EXPECT_EQ(state().userOrPlayerTwoWins, 0);
    EXPECT_EQ(state().computerOrPlayerOneWins, 0);
    EXPECT_EQ(state().mode, Mode::Computer);
}

// The setting is clamped to 15 to 20 when the row is laid out: 14, -5 and INT_MIN give 15, while
// 21 and INT_MAX give 20. The extreme values would expose arithmetic that overflows before the
// clamp.
TEST_F(GameTest, FreshRowLaysOutTheClampedSettingExactly) {
    const std::vector<std::pair<int, int>> cases{{15, 15},      {16, 16}, {18, 18}, {20, 20},     {21, 20},
                                                 {INT_MAX, 20}, {14, 15}, {-5, 15}, {INT_MIN, 15}};
    for (auto [setting, expected] : cases) {
        // Start from a broken-off 20-stick game so that lowering the count must hide sticks.
        Game& g = start(withSettings(rowOf({2, 5, 16, 19, 20}), setting));
        recorder(g.freshRow());
        SCOPED_TRACE("setting " + std::to_string(setting));
        EXPECT_EQ(standingSticks(state()), sticksUpTo(expected));
        EXPECT_EQ(state().remaining, expected);
        EXPECT_EQ(state().turnStart, expected);
        EXPECT_TRUE(state().rowUntouched());
        // The recorder is not cleared between cases, so this holds only if no case so far told a
        // message.
        EXPECT_TRUE(recorder.seen.empty());
    }
}

// Both operations lay a row from the stored setting, but only newSeries clears the scores. The
// count of 17 confirmed in between shows in the row it lays.
TEST_F(GameTest, WeiterKeepsTheScoresAndNeuesSpielClearsThem) {
    State s = firstSticks(7);
    s.userOrPlayerTwoWins = 3;
    s.computerOrPlayerOneWins = 4;
    Game& g = start(s);
    recorder(g.freshRow());
    EXPECT_EQ(state().userOrPlayerTwoWins, 3);
    EXPECT_EQ(state().computerOrPlayerOneWins, 4);
    recorder(g.confirmSettings(17, Mode::Computer));
    recorder(g.newSeries());
    EXPECT_EQ(state().userOrPlayerTwoWins, 0);
    EXPECT_EQ(state().computerOrPlayerOneWins, 0);
    EXPECT_EQ(standingSticks(state()), sticksUpTo(17));
}

// The computer aims to leave one more than a multiple of four. From 15 it takes 2 and from 16 it
// takes 3, both leaving 13; from 18, 19 and 20 it takes 1, 2 and 3 to leave 17.
TEST_F(GameTest, ComputerOpensTheRowWhenItBegins) {
    // setting -> count left after its opening move (17 is a target itself: the first coin flip, 1)
    const std::vector<std::pair<int, int>> cases{{15, 13}, {16, 13}, {17, 16}, {18, 17}, {19, 17}, {20, 17}};
    for (auto [setting, left] : cases) {
        SCOPED_TRACE("setting " + std::to_string(setting));
        Game& g = start(withSettings(State::initial(), setting, Starter::Computer));
        recorder(g.freshRow());
        EXPECT_EQ(state().remaining, left);
        EXPECT_EQ(state().turnStart, left);
        EXPECT_EQ(g.standingCount(), left);
        // remaining equals turnStart here, yet the row is not untouched: the computer's opening
        // move counts as a change, which later keeps a newly confirmed stick count from replacing
        // the row.
        EXPECT_FALSE(state().rowUntouched());

        // A new Game rather than a second call on g, so the coin flips start over: at 17 the first
        // flip is 1 again and leaves 16. From here on g refers to the replaced game's storage.
        Game& h = start(withSettings(State::initial(), setting, Starter::Computer));
        recorder(h.newSeries());
        EXPECT_EQ(state().remaining, left);
    }
}

// The game starts with a single stick on the table. Were the computer to move before the new row
// lay there, it would take the last stick and give the user a point; 13 sticks and a score of 0
// show that row and scores came first.
TEST_F(GameTest, NewSeriesClearsScoresBeforeTheComputersOpeningMove) {
    State s = firstSticks(1);
    s.userOrPlayerTwoWins = 5;
    Game& g = start(withSettings(s, 15, Starter::Computer));
    recorder(g.newSeries());
    EXPECT_EQ(state().userOrPlayerTwoWins, 0);
    EXPECT_EQ(state().remaining, 13);
}

// ---- taking sticks ----------------------------------------------------------------------------

TEST_F(GameTest, TakingAStickHidesItAndLowersTheCount) {
    Game& g = start();
    recorder(g.takeStick(7));
    EXPECT_FALSE(g.stands(7));
    EXPECT_EQ(state().remaining, 14);
    // turnStart stays put while sticks are taken. Its distance from remaining, here 15 - 14 = 1,
    // is what the test at the end of the turn looks at.
    EXPECT_EQ(state().turnStart, 15);
    EXPECT_FALSE(state().rowUntouched());
    recorder(g.takeStick(7)); // no longer stands: nothing happens
    // Stick 16 does not stand in a row of 15, and 0 and 21 lie outside even the longest row of 20.
    // All of them must leave the count alone and tell nothing.
    recorder(g.takeStick(16));
    recorder(g.takeStick(0));
    recorder(g.takeStick(21));
    EXPECT_EQ(state().remaining, 14);
    EXPECT_TRUE(recorder.seen.empty());
}

TEST_F(GameTest, VerlorenComesWithOrWithoutTheLastStickOnScreenAsEachStickHas) {
    for (int k = 1; k <= stickCount; ++k) {
        SCOPED_TRACE("stick " + std::to_string(k));
        start(rowOf({k}));
        recorder(game().takeStick(k));
        ASSERT_EQ(messages(), std::vector<Message>{Message::Lost});
        const State& seen = recorder.seen[0].state;
        // Pins which sticks are still drawn while the loss is told: 1 to 11, 13 and 14 stand in
        // the message's state, while 12 and those from 15 up are gone already. The count in that
        // state is 0 either way.
        const bool standsDuringMessage = k <= 11 || k == 13 || k == 14;
        EXPECT_EQ(seen.standing[static_cast<std::size_t>(k - 1)], standsDuringMessage);
        EXPECT_EQ(seen.remaining, 0);
        EXPECT_EQ(seen.computerOrPlayerOneWins, 0) << "the score rises after the box is dismissed";
        // The outcome's message shows a state from the middle of the operation; the game itself
        // has gone on, with the stick gone and the point counted.
        EXPECT_FALSE(game().stands(k));
        EXPECT_EQ(state().computerOrPlayerOneWins, 1);
        EXPECT_EQ(state().userOrPlayerTwoWins, 0);
        recorder.seen.clear();
    }
}

// Taking the last stick loses, so the point goes to the side that did not take it. In this mode
// computerOrPlayerOneWins is player 1's score: player 1 taking stick 3 raises userOrPlayerTwoWins
// from 0 to 1.
TEST_F(GameTest, InTwoPlayerModeTheLastStickScoresForTheOtherPlayer) {
    struct Case {
        Player taker;
        int userOrPlayerTwoWins, computerOrPlayerOneWins;
    };
    for (Case c : {Case{Player::One, 1, 0}, Case{Player::Two, 0, 1}}) {
        State s = rowOf({3});
        s.mode = Mode::TwoPlayers;
        s.onTurn = c.taker;
        recorder(start(s).takeStick(3));
        EXPECT_EQ(messages(), std::vector<Message>{Message::Lost});
        EXPECT_EQ(state().userOrPlayerTwoWins, c.userOrPlayerTwoWins);
        EXPECT_EQ(state().computerOrPlayerOneWins, c.computerOrPlayerOneWins);
        recorder.seen.clear();
    }
}

// ---- closing a turn ---------------------------------------------------------------------------

TEST_F(GameTest, TurnEndTestAcceptsOneToThreeSticks) {
    struct Case {
        std::int32_t turnStart, remaining;
        bool legal;
    };
    // The test refuses a difference of 0 and one above 3. So 1 to -2 passes with a difference of 3
    // and 1 to -3 fails with 4, while 15 to 16, a difference of -1, passes as well.
    const std::vector<Case> cases{{15, 15, false}, {15, 14, true}, {15, 12, true}, {15, 11, false},
                                  {15, 16, true},  {1, 0, true},   {1, -2, true},  {1, -3, false},
                                  {0, 0, false},   {20, 17, true}, {20, 16, false}};
    for (Case c : cases) {
        State s = firstSticks(15);
        // Only the two counts are set; the fifteen standing sticks need not agree with them for
        // this question.
        s.turnStart = c.turnStart;
        s.remaining = c.remaining;
        EXPECT_EQ(start(s).turnIsLegal(), c.legal) << c.turnStart << " -> " << c.remaining;
    }
}

// A penalty tells Cheated, then lays a fresh row of 15, keeps the scores and leaves the turn with
// the user. With four taken, the message's state still counts 11 and the game afterwards 15.
TEST_F(GameTest, ClosingATurnWithoutATakeOrWithFourIsPunished) {
    for (int taken : {0, 4, 5}) {
        SCOPED_TRACE(std::to_string(taken) + " taken");
        State s = State::initial();
        s.userOrPlayerTwoWins = 2;
        Game& g = start(s);
        // Takes from the high end down: for 4 that is sticks 15, 14, 13 and 12, and for 0 the loop
        // does not run.
        for (int k = 15; k > 15 - taken; --k)
            recorder(g.takeStick(k));
        recorder(g.closeTurn());
        ASSERT_EQ(messages(), std::vector<Message>{Message::Cheated});
        EXPECT_EQ(recorder.seen[0].state.remaining, 15 - taken) << "the box comes before the reset";
        EXPECT_EQ(standingSticks(state()), sticksUpTo(15));
        EXPECT_EQ(state().remaining, 15);
        EXPECT_EQ(state().turnStart, 15) << "no computer move after a penalty";
        EXPECT_EQ(state().userOrPlayerTwoWins, 2);
        recorder.seen.clear();
    }
}

TEST_F(GameTest, TakingThreeAndClosingLetsTheComputerAnswer) {
    Game& g = start();
    recorder(g.takeStick(1));
    recorder(g.takeStick(2));
    recorder(g.takeStick(3)); // 12 left: the computer takes 3 to leave 9
    recorder(g.closeTurn());
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_EQ(state().remaining, 9);
    EXPECT_EQ(state().turnStart, 9);
    // The user took 1 to 3, and the computer then the three lowest still standing, 4 to 6.
    EXPECT_EQ(standingSticks(state()), (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15}));
    // The computer's answer moved turnStart down to 9 along with the count, so closing again at
    // once sees a difference of 0.
    recorder(g.closeTurn()); // again, without a take
    EXPECT_EQ(messages(), std::vector<Message>{Message::Cheated});
}

// Four sticks gone from 20 are a penalty, and the new row has 15 sticks, not the 20 the game was
// played with. The refused hand-over also leaves player 2 on turn, although player 1 was named.
TEST_F(GameTest, PenaltyInALongRowLaysOutExactlyFifteen) {
    State s = firstSticks(20);
    s.mode = Mode::TwoPlayers;
    s.onTurn = Player::Two;
    s.computerOrPlayerOneWins = 1;
    Game& g = start(s);
    recorder(g.takeStick(20));
    recorder(g.takeStick(19));
    recorder(g.takeStick(18));
    recorder(g.takeStick(17));
    recorder(g.handOver(Player::One));
    EXPECT_EQ(messages(), std::vector<Message>{Message::Cheated});
    EXPECT_EQ(standingSticks(state()), sticksUpTo(15));
    EXPECT_EQ(state().remaining, 15);
    EXPECT_EQ(state().turnStart, 15);
    EXPECT_EQ(state().mode, Mode::TwoPlayers);
    EXPECT_EQ(state().onTurn, Player::Two);
    EXPECT_EQ(state().computerOrPlayerOneWins, 1);
    EXPECT_TRUE(state().rowUntouched());
}

// An accepted hand-over moves turnStart to the current count, 15 - 2 = 13, and changes who is on
// turn. A refused one tells the penalty and leaves player 2 on turn.
TEST_F(GameTest, HandOverStartsTheNextPlayersTurn) {
    State s = State::initial();
    s.mode = Mode::TwoPlayers;
    Game& g = start(s);
    recorder(g.takeStick(4));
    recorder(g.takeStick(9));
    recorder(g.handOver(Player::Two));
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_EQ(state().turnStart, 13);
    EXPECT_EQ(state().remaining, 13);
    EXPECT_EQ(state().onTurn, Player::Two);
    recorder(g.handOver(Player::One)); // nothing taken since
    EXPECT_EQ(messages(), std::vector<Message>{Message::Cheated});
    EXPECT_EQ(state().onTurn, Player::Two);
}

// Named in the middle of a row, player 1 begins a turn of his own there: the two sticks taken against the
// computer before are no part of it, and three more are a legal turn.
TEST_F(GameTest, ConfirmingThePlayersOpensPlayerOnesTurn) {
    State s = State::initial();
    // Player 2 is put on turn so that finding player 1 there afterwards proves a change.
    s.onTurn = Player::Two;
    Game& g = start(s);
    recorder(g.takeStick(1));
    recorder(g.takeStick(2));
    setMode(g, Mode::TwoPlayers);
    recorder(g.confirmPlayers(annaAndBert));
    EXPECT_EQ(state().onTurn, Player::One);
    EXPECT_EQ(state().mode, Mode::TwoPlayers);
    // With turnStart still at 15, the hand-over below would go from 15 to 10, five sticks, and be
    // punished.
    EXPECT_EQ(state().turnStart, 13);
    for (int stick : {3, 4, 5})
        recorder(g.takeStick(stick));
    recorder(g.handOver(Player::Two));
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_EQ(state().remaining, 10);
    EXPECT_EQ(state().onTurn, Player::Two);
}

// ---- the computer's move ----------------------------------------------------------------------

TEST_F(GameTest, ComputerPlaysTheWinningLineFromEveryCount) {
    // count -> move; 0 marks a count with no winning move, where the first coin flip gives 1
    const std::vector<std::pair<int, int>> cases{
        {20, 3}, {19, 2}, {18, 1}, {17, 0}, {16, 3}, {15, 2}, {14, 1}, {13, 0}, {12, 3}, {11, 2},
        {10, 1}, {9, 0},  {8, 3},  {7, 2},  {6, 1},  {5, 0},  {4, 3},  {3, 2},  {2, 1},  {1, 0}};
    // A winning move is the remainder of count - 1 divided by 4: 20 gives 3 and leaves 17, 11
    // gives 2 and leaves 9, and 13 gives 0, so no move wins.
    for (auto [count, move] : cases) {
        SCOPED_TRACE("count " + std::to_string(count));
        // A new game per count keeps the coin flip at its first value, which the cases marked 0
        // depend on.
        Game& g = start(firstSticks(count));
        recorder(g.ComputerZug());
        const int taken = move == 0 ? 1 : move;
        EXPECT_EQ(state().remaining, count - taken);
        EXPECT_EQ(state().turnStart, count - taken);
        // The computer takes from the low end, so taken + 1 up to count must remain. At count 1
        // the loop adds nothing and the row is empty.
        EXPECT_EQ(standingSticks(state()), [&] {
            std::vector<int> v;
            for (int k = taken + 1; k <= count; ++k)
                v.push_back(k);
            return v;
        }());
    }
}

// Lowest means lowest among those standing: with 1, 3 and 4 gone, its two sticks are 2 and 5.
TEST_F(GameTest, ComputerTakesTheLowestNumberedStandingSticks) {
    Game& g = start(rowOf({2, 5, 6, 9, 10, 11, 12})); // 7 left: it takes 2
    recorder(g.ComputerZug());
    EXPECT_EQ(standingSticks(state()), (std::vector<int>{6, 9, 10, 11, 12}));
}

TEST_F(GameTest, FallbackMovesFollowTheFixedSequence) {
    // Counts of zero or less have no winning move, so every move here is a coin flip.
    State s = firstSticks(0);
    // No stick stands and the count is far below zero, so moves only lower the count. The drop per
    // call is therefore the number drawn, even though nothing vanishes from the row.
    s.remaining = s.turnStart = -100;
    Game& g = start(s);
    std::vector<int> moves;
    for (int i = 0; i < 10; ++i) {
        const auto before = state().remaining;
        // Calls the move directly, as it does not stop at a count of zero or below, whereas
        // closeTurn does nothing in a decided game.
        recorder(g.ComputerZug());
        moves.push_back(before - state().remaining);
    }
    EXPECT_EQ(moves, (std::vector<int>{1, 1, 2, 1, 1, 2, 1, 1, 1, 1}));
}

TEST_F(GameTest, AboveTwentyAndAtOrBelowZeroTheComputerFlipsACoin) {
    for (int count : {25, 21, 0, -1}) {
        // No more than stickCount sticks can stand, so 25 and 21 exist only in the counts set on
        // the next line, and -1 lays out an empty row.
        State s = firstSticks(std::clamp(count, 0, stickCount));
        s.remaining = s.turnStart = count;
        recorder(start(s).ComputerZug());
        EXPECT_EQ(state().remaining, count - 1) << "first flip of a run is 1, from " << count;
    }
}

// Unlike a loss, which is told with the count already at 0, a win is told before anything moves:
// the message's state still has stick 4, a count of 1 and the old score.
TEST_F(GameTest, GewonnenComesBeforeTheComputerTakesTheLastStick) {
    State s = rowOf({4});
    s.userOrPlayerTwoWins = 2;
    Game& g = start(s);
    recorder(g.ComputerZug());
    ASSERT_EQ(messages(), std::vector<Message>{Message::Won});
    const State& seen = recorder.seen[0].state;
    EXPECT_TRUE(seen.standing[3]);
    EXPECT_EQ(seen.remaining, 1);
    EXPECT_EQ(seen.userOrPlayerTwoWins, 2);
    EXPECT_FALSE(g.stands(4));
    EXPECT_EQ(state().userOrPlayerTwoWins, 3);
    // The move drawn may be 1 or 2 while only one stick is left, so the count may end at 0 or one
    // below it. Code reading remaining must expect a negative value.
    EXPECT_TRUE(state().remaining == 0 || state().remaining == -1);
    EXPECT_EQ(state().turnStart, state().remaining);
}

// From two sticks the computer takes one, the lower, which leaves stick 2 to the user and with it
// the loss.
TEST_F(GameTest, ComputerLeavesTheLastStickToTheUser) {
    Game& g = start(firstSticks(2));
    recorder(g.ComputerZug());
    EXPECT_EQ(state().remaining, 1);
    EXPECT_TRUE(recorder.seen.empty());
    recorder(g.takeStick(2));
    EXPECT_EQ(messages(), std::vector<Message>{Message::Lost});
    EXPECT_EQ(state().computerOrPlayerOneWins, 1);
}

// ---- a decided game ---------------------------------------------------------------------------

// Nothing moves; each way of closing a turn says it came after the end.
TEST_F(GameTest, ADecidedGameIgnoresEveryWayOfClosingATurn) {
    Game& g = start(rowOf({1}));
    recorder(g.takeStick(1));
    recorder.seen.clear();
    // This must be a copy: a reference would follow the game and later compare equal to itself.
    const State decided = state();
    ASSERT_TRUE(g.isDecided());

    const Events pressed{PressedAfterEnd{}};
    EXPECT_EQ(g.closeTurn().events, pressed);
    EXPECT_EQ(g.handOver(Player::Two).events, pressed);
    EXPECT_EQ(g.cheatKey(U'Z').events, Events{});
    EXPECT_EQ(g.cheatKey(U'O').events, Events{}) << "a letter of the word is no press";
    EXPECT_EQ(g.cheatWord().buffer(), "ZO") << "the cheat buffer still counts letters";
    // The letter that completes the word counts as a press and empties the buffer, although the
    // game itself stays as it is.
    EXPECT_EQ(g.cheatKey(U'T').events, pressed);
    EXPECT_EQ(g.cheatWord().buffer(), "");
    EXPECT_EQ(state(), decided);
    EXPECT_TRUE(recorder.seen.empty());

    // A fresh row is a way out of a decided game.
    recorder(g.freshRow());
    EXPECT_FALSE(g.isDecided());
}

// Once the computer has taken the last stick, closing the turn or completing the cheat word must
// not make it move again, or the user would get a second point for the same game.
TEST_F(GameTest, AGameTheComputerLostIsScoredOnce) {
    Game& g = start(rowOf({1}));
    recorder(g.ComputerZug());
    recorder(g.closeTurn());
    for (char32_t c : {U'Z', U'O', U'T'})
        recorder(g.cheatKey(c));
    EXPECT_EQ(messages(), std::vector<Message>{Message::Won});
    EXPECT_EQ(state().userOrPlayerTwoWins, 1);
}

// ---- the cheat word ---------------------------------------------------------------------------

TEST_F(GameTest, CheatWordMakesTheComputerMoveWithoutTheTest) {
    Game& g = start();
    // Takes 11 to 15 and leaves ten, a number from which the computer has a winning move and needs
    // no coin flip.
    for (int k = 11; k <= 15; ++k)
        recorder(g.takeStick(k)); // five taken: a closed turn would be punished
    // Iterating over a string literal includes its terminating zero, which the check below skips.
    for (char32_t c : U"ZOT")
        if (c)
            recorder(g.cheatKey(c));
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_EQ(state().remaining, 9); // from 10 it takes 1
    EXPECT_EQ(state().turnStart, 9);
}

TEST_F(GameTest, CheatLettersOutOfOrderDoNothing) {
    Game& g = start();
    recorder(g.takeStick(15));
    // No capital Z is followed directly by a capital O here, and lower-case letters do not count
    // as the word. A computer move would have lowered the count below 14.
    for (char32_t c : U"OZTzot")
        if (c)
            recorder(g.cheatKey(c));
    EXPECT_EQ(state().remaining, 14);
    EXPECT_EQ(state().turnStart, 15);
}

// ---- a stick count confirmed in the settings --------------------------------------------------

TEST_F(GameTest, ConfirmedStickCountReplacesOnlyAnUntouchedRowWhenTheCountWasChanged) {
    enum class Row { Untouched, Taken, AfterPenalty, OpenedByTheComputer };
    struct Case {
        const char* what;
        Row row;
        int rowSize; // the count the row was laid out with
        int shown;   // the count the settings showed when they were opened
        int confirmed;
        bool laysOut;
    };
    // A row is replaced when three things hold: nothing has been taken from it, the clamped count
    // differs from the clamped one shown, and the new count differs from the row's own. Going from
    // 18 to 16 after a penalty replaces the row of 15; going from 20 to 25 changes nothing, since
    // both clamp to 20.
    const std::vector<Case> cases{
        {"changed, untouched row", Row::Untouched, 15, 15, 18, true},
        {"changed back to the row's count", Row::Untouched, 18, 15, 18, false},
        {"unchanged, though the row differs", Row::Untouched, 15, 18, 18, false},
        {"unchanged after a penalty in a long game", Row::AfterPenalty, 18, 18, 18, false},
        {"changed after a penalty", Row::AfterPenalty, 18, 18, 16, true},
        {"changed, a stick taken", Row::Taken, 15, 15, 20, false},
        {"changed, the computer opened", Row::OpenedByTheComputer, 15, 15, 20, false},
        {"changed only beyond the range", Row::Untouched, 20, 20, 25, false},
        {"unchanged within the range, after a penalty", Row::AfterPenalty, 25, 25, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        State s = State::initial();
        s.userOrPlayerTwoWins = 4;
        // This first game only produces the row the case asks for. Another is then started from a
        // copy of its state, with the shown count as its setting, so a row can lie there that the
        // setting alone would not give.
        Game& g = start(withSettings(s, c.rowSize,
                                     c.row == Row::OpenedByTheComputer ? Starter::Computer : Starter::User));
        recorder(g.freshRow());
        if (c.row == Row::Taken)
            recorder(g.takeStick(1));
        if (c.row == Row::AfterPenalty)
            recorder(g.closeTurn()); // nothing taken: the penalty
        // The settings show `shown` as they are opened, and the user begins.
        Game& shown = start(withSettings(state(), c.shown));
        // Drops the penalty message the set-up may have told, so the check at the end of the loop
        // sees only what confirming the settings told.
        recorder.seen.clear();
        const State before = state();
        const Outcome applied = recorder(shown.confirmSettings(c.confirmed, Mode::Computer));
        // The confirmed count is stored in every case, so it is put back to the shown one before
        // comparing. What still differs can only come from a new row.
        EXPECT_EQ(withSettings(applied.state, c.shown) != before, c.laysOut);
        // A row laid out anew is told, even one like the row it replaces.
        EXPECT_EQ(std::ranges::any_of(applied.events,
                                      [](const Event& e) { return std::holds_alternative<RowLaidOut>(e); }),
                  c.laysOut);
        EXPECT_EQ(applied.state, state());
        EXPECT_EQ(state().stickSetting, c.confirmed) << "kept for the next fresh row in any case";
        // A count that changed and lays no row is told as the next row's.
        const bool changed = std::clamp(c.confirmed, minRow, maxRow) != std::clamp(c.shown, minRow, maxRow);
        // For 15 to 20 with a stick taken, the change waits and is told. For 20 to 25 both sides
        // clamp to 20, so there is nothing to tell.
        EXPECT_EQ(
            std::ranges::any_of(applied.events,
                                [](const Event& e) { return std::holds_alternative<StickCountSet>(e); }),
            changed && !c.laysOut);
        if (c.laysOut) {
            EXPECT_EQ(standingSticks(state()), sticksUpTo(std::clamp(c.confirmed, minRow, maxRow)));
            EXPECT_EQ(state().userOrPlayerTwoWins, 4) << "laid out as Weiter does, scores kept";
        } else {
            EXPECT_EQ(withSettings(state(), c.shown), before);
        }
        EXPECT_TRUE(recorder.seen.empty());
    }
    // Laid out as Weiter does, the computer's opening move included.
    Game& g = start(withSettings(State::initial(), 15, Starter::Computer));
    // The row of 15 is untouched and the count changed, so 16 sticks are laid out; the computer,
    // which begins, takes 3 of them.
    recorder(g.confirmSettings(16, Mode::Computer));
    EXPECT_EQ(state().remaining, 13);
}

// ---- invariants over long random play ---------------------------------------------------------

namespace {

// The operations of random play, each with its share of the steps in percent.
enum class Op {
    // A failing step names its operation by number, counted from 0 in this order, so moving an
    // entry changes how a trace reads.
    Take,
    CloseTurn,
    HandOver,
    CheatKey,
    FreshRow,
    NewSeries,
    ConfirmSettings,
    SetStarter,
    ConfirmPlayers
};
// The shares add up to 100, which lets a draw from 0 to 99 land on one of them. Raising one means
// lowering another, and a new operation needs an entry here, a case in step() and a larger array
// size.
constexpr std::array<std::pair<Op, int>, 9> shares{{{Op::Take, 50},
                                                    {Op::CloseTurn, 12},
                                                    {Op::HandOver, 10},
                                                    {Op::CheatKey, 12},
                                                    {Op::FreshRow, 4},
                                                    {Op::NewSeries, 2},
                                                    {Op::ConfirmSettings, 5},
                                                    {Op::SetStarter, 2},
                                                    {Op::ConfirmPlayers, 3}}};

// Plays random operations, as a window could call them, and checks after each what must always hold.
class RandomPlay {
public:
    // The seed fixes the sequence of draws, but how a draw is mapped to a range is left to the
    // standard library, so a run repeats exactly only with the same library.
    explicit RandomPlay(std::uint32_t seed) : rng_(seed) {}

    void run(int steps) {
        for (int i = 0; i < steps; ++i) {
            // Copied before the step, because check() compares the game after the operation with
            // what it was.
            const State before = game_.state();
            const bool wasDecided = game_.isDecided();
            // Emptied for each step, so the wins, losses and cleared scores that check() counts
            // belong to this operation alone.
            recorder_ = {};
            const Op op = pickOperation();
            step(op);
            // A failed ASSERT in check() leaves only check() itself, so the loop has to ask for
            // failures and stop. The question covers the whole test: after a failure, a later seed
            // ends after its first step.
            check(before, wasDecided, op, i);
            if (::testing::Test::HasFailure())
                return;
        }
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // Walks the table, subtracting each share passed. A draw of 55 is not below 50, so 5 is left
    // for the next entry; 5 is below 12 and gives CloseTurn.
    Op pickOperation() {
        int share = pick(0, 99);
        for (auto [op, percent] : shares) {
            if (share < percent)
                return op;
            share -= percent;
        }
        // Reached only if the shares add up to less than 100.
        return Op::Take;
    }

    void step(Op op) {
        switch (op) {
        case Op::Take:
            // The range runs one past each end of the longest row, so stick numbers that cannot
            // stand are tried too.
            recorder_(game_.takeStick(pick(0, 21)));
            break;
        case Op::CloseTurn:
            recorder_(game_.closeTurn());
            break;
        case Op::HandOver:
            recorder_(game_.handOver(pick(0, 1) ? Player::One : Player::Two));
            break;
        case Op::CheatKey:
            // Indices 0 to 5 cover the six characters and stay off the terminating zero. Half of
            // them are not letters of the cheat word.
            recorder_(game_.cheatKey(U"ZOTzx1"[pick(0, 5)]));
            break;
        case Op::FreshRow:
            recorder_(game_.freshRow());
            break;
        case Op::NewSeries:
            recorder_(game_.newSeries());
            break;
        case Op::ConfirmSettings:
            // Counts from 10 to 25 reach beyond both ends of the allowed 15 to 20, so clamping is
            // exercised as well.
            recorder_(game_.confirmSettings(pick(10, 25), pick(0, 1) ? Mode::Computer : Mode::TwoPlayers));
            break;
        case Op::SetStarter:
            recorder_(game_.setStarter(pick(0, 1) ? Starter::User : Starter::Computer));
            break;
        case Op::ConfirmPlayers:
            // The first choice confirms the line-up as it stands, which keeps its series; the
            // second may start a new one.
            recorder_(game_.confirmPlayers(pick(0, 1) ? game_.state().players : annaAndBert));
            break;
        }
    }

    // Each ASSERT ends the check at the first broken rule. The early ones compare the counts with
    // the sticks, and the later ones rely on that agreement.
    void check(const State& before, bool wasDecided, Op op, int step) {
        const State& now = game_.state();
        SCOPED_TRACE("step " + std::to_string(step) + ", operation " + std::to_string(int(op)));
        // remaining may fall below zero when the computer draws 2 with one stick left, while no
        // fewer than zero sticks can stand.
        ASSERT_EQ(game_.standingCount(), std::max(now.remaining, 0)) << "standing sticks match the count";
        int moved = 0;
        for (const Move& move : now.rowMoves())
            moved += move.sticks;
        // Compares with the standing sticks and not with remaining, which may be negative: the
        // moves count sticks that vanished, not the number drawn.
        ASSERT_EQ(now.rowStart - moved, game_.standingCount())
            << "every stick gone is in one of the row's moves";
        ASSERT_LE(now.remaining, maxRow);
        if (recorder_.last) {
            ASSERT_EQ(*recorder_.last, now) << "the outcome ends in the game's state";
        }

        // Messages stand for decided games here. Each must be matched below by exactly one point
        // on one side, and a penalty counts for neither.
        int wins = 0;
        int losses = 0;
        for (const auto& seen : recorder_.seen) {
            wins += seen.message == Message::Won;
            losses += seen.message == Message::Lost;
        }
        if (recorder_.scoresCleared) {
            // A new series, or a new line-up of players.
            ASSERT_TRUE(op == Op::NewSeries || op == Op::ConfirmSettings || op == Op::ConfirmPlayers);
            ASSERT_EQ(now.computerOrPlayerOneWins + now.userOrPlayerTwoWins, 0);
        } else {
            // Adds the growth of both scores, so a point given to the wrong side does not show
            // here; the comparisons below only make sure that neither score falls.
            const int scored = (now.userOrPlayerTwoWins - before.userOrPlayerTwoWins) +
                               (now.computerOrPlayerOneWins - before.computerOrPlayerOneWins);
            ASSERT_GE(now.userOrPlayerTwoWins, before.userOrPlayerTwoWins);
            ASSERT_GE(now.computerOrPlayerOneWins, before.computerOrPlayerOneWins);
            ASSERT_EQ(scored, wins + losses) << "every score comes with its message";
        }
        ASSERT_LE(wins + losses, 1) << "a game is decided at most once per action";
        if (wins + losses == 1) {
            ASSERT_TRUE(game_.isDecided());
        }
        // The letters typed so far are no part of State, so a cheat key may change the buffer and
        // the states still compare equal.
        if (wasDecided && (op == Op::CloseTurn || op == Op::HandOver || op == Op::CheatKey)) {
            ASSERT_EQ(now, before) << "a decided game stands still until a new row";
        }
        // A message means a lost or won game or a penalty, after which the count may jump to a new
        // row. The checks on sticks below apply only without one.
        const bool quiet = recorder_.seen.empty();
        if (op == Op::Take && quiet) {
            // The difference is 0 when the chosen stick does not stand.
            ASSERT_LE(before.remaining - now.remaining, 1) << "one click takes one stick";
        }
        if (op == Op::CloseTurn && quiet && !wasDecided) {
            // The user's sticks are gone from `before` already, so this difference is the
            // computer's answer alone.
            const int move = before.remaining - now.remaining;
            ASSERT_TRUE(move >= 1 && move <= 3) << "the computer answers a legal turn with 1 to 3";
            ASSERT_EQ(now.turnStart, now.remaining);
        }
        if (op == Op::HandOver && quiet && !wasDecided) {
            // A hand-over takes nothing; it only makes the current count the start of the next
            // turn.
            ASSERT_EQ(now.remaining, before.remaining);
            ASSERT_EQ(now.turnStart, now.remaining);
        }
    }

    Recorder recorder_;
    Game game_;
    // Chooses only operations and their arguments. The game is given no generator and draws its
    // coin flips itself.
    std::mt19937 rng_;
};

} // namespace

// Each seed gets a new game and plays up to 20000 steps, some 100000 in all when nothing fails.
TEST(GameRandomPlay, InvariantsHoldOverLongSequences) {
    for (std::uint32_t seed : {1u, 2u, 3u, 42u, 2026u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomPlay play(seed);
        play.run(20000);
    }
}

// ---- what an operation did ----------------------------------------------------------------------

// The beginning is told, and changes nothing: no row is laid out anew.
TEST_F(GameTest, TheBeginningChangesNothing) {
    Game& g = start(State::initial());
    const Outcome began = g.begin();
    EXPECT_EQ(began.state, State::initial());
    EXPECT_EQ(state(), State::initial());
    EXPECT_EQ(described(began.events), std::vector<std::string>{"begun"});
}

// Each operation says what it did itself, step by step in the order it made them, and nothing that an
// earlier one did.
TEST_F(GameTest, EachOutcomeListsWhatItsOperationDidInOrder) {
    using Steps = std::vector<std::string>;
    struct Case {
        const char* name;
        State start;
        // May run preparing steps and drop their outcomes; only the events of the outcome it
        // returns are compared.
        std::function<Outcome(Game&)> operation;
        Steps expected;
    };
    // Twelve sticks still stand, but a count of 10 against a turnStart of 12 is enough for the
    // hand-over to see a legal turn of two.
    State twoPlayers = firstSticks(12);
    twoPlayers.mode = Mode::TwoPlayers;
    twoPlayers.remaining = 10;
    State decided = firstSticks(1);
    // A decided row has no stick standing and a count of 0, so both are set by hand.
    decided.standing = {};
    decided.remaining = 0;
    const std::vector<Case> cases{
        {"a stick taken", firstSticks(12), [](Game& g) { return g.takeStick(3); }, {"took stick 3"}},
        {"a stick that is not there", firstSticks(12), [](Game& g) { return g.takeStick(13); }, {}},
        {"the last stick taken",
         firstSticks(1),
         [](Game& g) { return g.takeStick(1); },
         {"took stick 1", "told Verloren"}},
        {"a turn closed",
         State::initial(),
         [](Game& g) {
             (void)g.takeStick(15);
             return g.closeTurn(); // 14: the computer takes 1 to leave 13
         },
         {"computer took 1"}},
        {"the computer's last move",
         firstSticks(1),
         [](Game& g) { return g.ComputerZug(); },
         {"told Gewonnen", "computer took 1"}},
        {"a turn closed with nothing taken",
         State::initial(),
         [](Game& g) { return g.closeTurn(); },
         {"told Geschummelt", "row of 15"}},
        {"a decided game closed", decided, [](Game& g) { return g.closeTurn(); }, {"pressed after the end"}},
        {"a decided game handed over",
         decided,
         [](Game& g) { return g.handOver(Player::Two); },
         {"pressed after the end"}},
        {"the beginning", State::initial(), [](Game& g) { return g.begin(); }, {"begun"}},
        {"who begins chosen",
         firstSticks(12),
         [](Game& g) { return g.setStarter(Starter::Computer); },
         {"computer begins"}},
        {"who begins chosen as it was",
         State::initial(),
         [](Game& g) { return g.setStarter(Starter::User); },
         {"user begins"}},
        {"the cheat word",
         State::initial(),
         [](Game& g) {
             (void)g.cheatKey(U'Z');
             (void)g.cheatKey(U'O');
             return g.cheatKey(U'T');
         },
         {"computer took 2"}}, // 15: taking 2 leaves 13, the winning line
        {"a hand-over", twoPlayers, [](Game& g) { return g.handOver(Player::Two); }, {"handed over"}},
        {"a hand-over with nothing taken",
         firstSticks(12),
         [](Game& g) {
             // setMode drops its outcome, so the new line-up it causes is missing from the
             // expected list.
             setMode(g, Mode::TwoPlayers);
             return g.handOver(Player::Two);
         },
         {"told Geschummelt", "row of 15"}},
        {"the players named",
         State::initial(),
         [](Game& g) { return g.confirmPlayers(annaAndBert); },
         {"new line-up", "handed over"}},
        {"the players named anew after games won",
         withScores(annaAndBertIn(State::initial())),
         [](Game& g) {
             // The scores were 2 and 1, so clearing them is a step of its own. With no game won
             // yet, as in the case before, a new line-up is told without it.
             return g.confirmPlayers({u"Anna", u"Clara"});
         },
         {"new line-up", "scores cleared for a new line-up", "handed over"}},
        {"the same players after games won",
         withScores(annaAndBertIn(State::initial())),
         [](Game& g) { return g.confirmPlayers(annaAndBert); },
         {"new line-up", "handed over"}},
        {"Weiter", withSettings(firstSticks(3), 18), [](Game& g) { return g.freshRow(); }, {"row of 18"}},
        {"Weiter, the computer begins",
         withSettings(firstSticks(3), 18, Starter::Computer),
         [](Game& g) { return g.freshRow(); },
         {"row of 18", "computer took 1"}},
        {"Neues Spiel",
         withSettings(firstSticks(3), 16, Starter::Computer),
         [](Game& g) { return g.newSeries(); },
         {"row of 16", "scores cleared", "computer took 3"}},
        {"a stick count confirmed",
         State::initial(),
         [](Game& g) { return g.confirmSettings(17, Mode::Computer); },
         {"row of 17"}},
        {"a stick count that waits",
         firstSticks(12),
         [](Game& g) { return g.confirmSettings(17, Mode::Computer); },
         {"next row of 17"}},
        {"a stick count that waits, with another mode",
         withScores(firstSticks(12)),
         [](Game& g) { return g.confirmSettings(17, Mode::TwoPlayers); },
         {"new line-up", "scores cleared for a new line-up", "next row of 17"}},
        {"another mode",
         firstSticks(12),
         [](Game& g) { return g.confirmSettings(15, Mode::TwoPlayers); },
         {"new line-up"}},
        {"another mode after games won",
         withScores(firstSticks(12)),
         [](Game& g) { return g.confirmSettings(15, Mode::TwoPlayers); },
         {"new line-up", "scores cleared for a new line-up"}},
        {"the same mode", firstSticks(12), [](Game& g) { return g.confirmSettings(15, Mode::Computer); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game& g = start(c.start);
        // The lists must match in order as well as in content, so a step moved within an operation
        // fails here even if the final state is the same.
        EXPECT_EQ(described(c.operation(g).events), c.expected);
    }
}

// A score is the score of the sides it stands under: another mode, or players named otherwise or for the
// first time, start a series of their own at 0 to 0 with player 1 on turn; the same line-up confirmed
// again keeps its series. The line-up's names are the rules' to keep: gone against the computer.
TEST_F(GameTest, ANewLineUpStartsItsSeriesAtNil) {
    struct Case {
        const char* name;
        Mode mode;           // the mode the series was played in
        PlayerNames players; // the names it was played under
        std::function<Outcome(Game&)> operation;
        // Whether the scores survive; the expected turn follows from it too.
        bool kept;
        PlayerNames after;
    };
    const PlayerNames none{};
    const Case cases[] = {
        {"back to the computer", Mode::TwoPlayers, annaAndBert,
         [](Game& g) { return g.confirmSettings(15, Mode::Computer); }, false, none},
        {"two players after the computer", Mode::Computer, none,
         [](Game& g) { return g.confirmSettings(15, Mode::TwoPlayers); }, false, none},
        {"players named for the first time", Mode::TwoPlayers, none,
         [](Game& g) { return g.confirmPlayers(annaAndBert); }, false, annaAndBert},
        {"players named otherwise",
         Mode::TwoPlayers,
         annaAndBert,
         [](Game& g) {
             return g.confirmPlayers({u"Anna", u"Clara"});
         },
         false,
         {u"Anna", u"Clara"}},
        {"the players swapped",
         Mode::TwoPlayers,
         annaAndBert,
         [](Game& g) {
             // The names belong to their sides, so the same two in the other order are a new
             // line-up.
             return g.confirmPlayers({u"Bert", u"Anna"});
         },
         false,
         {u"Bert", u"Anna"}},
        {"the same players again", Mode::TwoPlayers, annaAndBert,
         [](Game& g) { return g.confirmPlayers(annaAndBert); }, true, annaAndBert},
        {"the same mode, another count", Mode::TwoPlayers, annaAndBert,
         [](Game& g) { return g.confirmSettings(18, Mode::TwoPlayers); }, true, annaAndBert},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State s = withScores(firstSticks(12));
        s.mode = c.mode;
        s.players = c.players;
        // Player 2 starts on turn so that a new line-up visibly passes the turn to player 1.
        s.onTurn = Player::Two;
        Game& g = start(s);
        (void)c.operation(g);
        EXPECT_EQ(state().computerOrPlayerOneWins, c.kept ? 2 : 0);
        EXPECT_EQ(state().userOrPlayerTwoWins, c.kept ? 1 : 0);
        EXPECT_EQ(state().players, c.after);
        // For a kept line-up, whose turn it is stays unchecked.
        if (!c.kept) {
            EXPECT_EQ(state().onTurn, Player::One);
        }
        EXPECT_EQ(state().remaining, 12) << "the row in play stays";
    }
}

// The computer's move on the last stick tells the one stick that vanished, not the two it drew: the
// third coin flip is 2, the first two come on rows of 17 and 13, where no move wins.
TEST_F(GameTest, TheComputersTakeIsTheSticksThatVanished) {
    Game& g = start(firstSticks(17));
    EXPECT_EQ(described(g.ComputerZug().events), std::vector<std::string>{"computer took 1"});
    // Takes three of the 16 left, so the computer faces 13, where again no move wins and the
    // second flip is used up.
    for (int k : {16, 15, 14})
        (void)g.takeStick(k);
    EXPECT_EQ(described(g.ComputerZug().events), std::vector<std::string>{"computer took 1"});
    // Stops at one stick, since taking that one would end the game with a loss for the user.
    // takeStick sets no limit per turn, so the loop need not close any.
    while (state().remaining > 1)
        (void)g.takeStick(standingSticks(state()).back());
    ASSERT_EQ(state().standingCount(), 1);
    EXPECT_EQ(described(g.ComputerZug().events),
              (std::vector<std::string>{"told Gewonnen", "computer took 1"}));
    EXPECT_EQ(state().remaining, -1) << "the count goes below 0 by the move drawn";
}

// A message comes with the state to show while it is up: for a loss, the sticks that vanish before the
// check gone and the point not counted yet.
TEST_F(GameTest, AMessageCarriesTheStateAtItsStep) {
    // Stick 15 is one of those already gone while the loss is told, so the message's state differs
    // from a plain copy of the starting row.
    State s = rowOf({15});
    s.computerOrPlayerOneWins = 2;
    const Outcome lost = start(s).takeStick(15);
    const auto told = lost.told();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->message, Message::Lost);
    EXPECT_EQ(told->state.computerOrPlayerOneWins, 2);
    EXPECT_EQ(lost.state.computerOrPlayerOneWins, 3);
    EXPECT_FALSE(told->state.stands(15));
}

// ---- the row's moves -------------------------------------------------------------------------

namespace {

// A game played by a script of steps: "t2" takes the two lowest standing sticks, "c" closes the turn
// against the computer, "h1" and "h2" hand over to player 1 or 2, "n" names Anna and Bert, "f" lays a
// fresh row.
void play(Game& g, std::string_view script) {
    // 't' and 'h' also consume the character after them, so a script must not end with either. A
    // letter without a case is passed over silently.
    for (std::size_t i = 0; i < script.size(); ++i) {
        switch (script[i]) {
        case 't':
            // Looks up the lowest stick anew each time: on a full row "t2" takes 1 and then 2. The
            // number is a single digit, and at least that many sticks must stand, because front()
            // needs a non-empty list.
            for (int n = script[++i] - '0'; n > 0; --n)
                (void)g.takeStick(standingSticks(g.state()).front());
            break;
        case 'c':
            (void)g.closeTurn();
            break;
        case 'h':
            (void)g.handOver(script[++i] == '1' ? Player::One : Player::Two);
            break;
        case 'n':
            (void)g.confirmPlayers(annaAndBert);
            break;
        case 'f':
            (void)g.freshRow();
            break;
        }
    }
}

struct RowCase {
    // Becomes the test's name once everything but letters and digits is dropped, so two cases must
    // differ in more than spaces and punctuation.
    const char* name;
    State start;
    const char* script;
    int rowStart;
    // A turn still under way appears as the last entry, with the sticks taken so far.
    std::vector<Move> moves;
};

State twoPlayers() {
    State s = State::initial();
    s.mode = Mode::TwoPlayers;
    return s;
}

State rowOfTwo() {
    State s = firstSticks(2);
    // The row's length must match the sticks laid out, or the length less the moves made would not
    // give the sticks left standing.
    s.rowStart = 2;
    return s;
}

// Defined above rowCases, which copies them: within one source file, such objects are initialised
// in the order of their definition.
const Move user1{Mover::User, 1}, user2{Mover::User, 2}, user3{Mover::User, 3};
const Move computer1{Mover::Computer, 1}, computer2{Mover::Computer, 2};

// The computer's answers are its winning line: from 14 and 10 it takes 1, from 19 and 15 it takes 2.
const std::vector<RowCase> rowCases{
    {"nothing yet", State::initial(), "", 15, {}},
    {"a turn closed and answered", State::initial(), "t1c", 15, {user1, computer1}},
    {"the turn under way last", State::initial(), "t1ct3", 15, {user1, computer1, user3}},
    {"a penalty lays another row", withSettings(State::initial(), 20), "ft1cc", 15, {}},
    {"a fresh row after moves", State::initial(), "t1cf", 15, {}},
    {"the computer opens the row",
     withSettings(State::initial(), 15, Starter::Computer),
     "f",
     15,
     {computer2}},
    {"a row of 20, then its moves",
     withSettings(State::initial(), 20),
     "ft1ct2",
     20,
     {user1, computer2, user2}},
    {"two players",
     twoPlayers(),
     "nt2h2t3h1t1",
     15,
     {{Mover::PlayerOne, 2}, {Mover::PlayerTwo, 3}, {Mover::PlayerOne, 1}}},
    {"taken before the players were named", twoPlayers(), "t2n", 15, {{Mover::PlayerOne, 2}}},
    {"decided by the last stick", rowOfTwo(), "t2", 2, {user2}},
};

// Keeps no game of its own; each test builds one from its parameter, so cases share nothing.
class RowMovesTest : public ::testing::TestWithParam<RowCase> {};

} // namespace

// The row's moves are those made since it was laid out, in order, each by whoever made it, the turn under
// way last; every stick gone from the row is in one of them.
TEST_P(RowMovesTest, TheRowTellsItsMovesInOrder) {
    const RowCase& c = GetParam();
    Game g(c.start);
    play(g, c.script);
    EXPECT_EQ(g.state().rowStart, c.rowStart);
    EXPECT_EQ(g.state().rowMoves(), c.moves);
    int taken = 0;
    for (const Move& move : g.state().rowMoves())
        taken += move.sticks;
    // For the row of 20 with moves of 1, 2 and 2, 15 sticks must be left standing.
    EXPECT_EQ(c.rowStart - taken, g.standingCount());
}

// Copies the cases while the tests are being registered, so rowCases has to be defined earlier in
// the same source file.
INSTANTIATE_TEST_SUITE_P(Rows, RowMovesTest, ::testing::ValuesIn(rowCases),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                             std::string name;
                             // GoogleTest wants non-empty, unique names of letters and digits, so
                             // "nothing yet" becomes "nothingyet". The cast matters because
                             // passing a negative char to std::isalnum is undefined.
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });
