/*
 * Checks joined(), which folds two successive Outcome values into one, without running a game.
 * Small helpers build each Outcome by hand from what happened, how many sticks remain and an
 * optional message. The first test runs a table of pairs and compares the merged Happened; the
 * second checks that message and state come from the later Outcome. Order matters throughout: the
 * first argument is the earlier operation.
 */
#include "Joined.h"

#include <gtest/gtest.h>
#include <vector>

using namespace trelvo;

namespace {

// Starts from State::initial() and overrides the stick count alone, so two states built here
// differ in nothing but remaining.
State withRemaining(int remaining) {
    State s = State::initial();
    s.remaining = remaining;
    return s;
}

// The default of 12 stands for a game still running; cases about a decided game pass 0 explicitly.
// Without a message, told stays empty.
Outcome did(const Happened& happened, int remaining = 12, std::optional<Message> message = std::nullopt) {
    const State state = withRemaining(remaining);
    Outcome out{std::nullopt, state, happened};
    // The message carries the same state as the Outcome itself, so the two cannot disagree.
    if (message)
        out.told = Told{*message, state};
    return out;
}

} // namespace

// Two operations told as one say everything either did that still holds once the second has ended.
TEST(Joined, TellsWhatBothOperationsDidThatStillHolds) {
    // The inputs are whole Outcomes because the result can depend on the state too: a press after
    // the end is kept when the second leaves 0 sticks, but dropped when it leaves 15.
    struct Case {
        const char* name;
        Outcome first;
        Outcome then;
        Happened expected;
    };
    // Counts add up, 2 and then 1 giving 3, while a later row replaces an earlier one, 15 and then
    // 17 giving 17. The beginning gives way to a row, a take, a computer's move or a hand-over,
    // but survives cleared scores. Fields missing from an expected value keep their defaults, so a
    // leftover fails the comparison as well.
    const std::vector<Case> cases{
        {"a take, then the computer's answer",
         did({.stickTaken = true}),
         did({.computerTook = 1}),
         {.computerTook = 1, .stickTaken = true}},
        {"a row the computer opened, then the players named",
         did({.laidOut = 17, .computerTook = 2}),
         did({.handedOver = true}),
         {.laidOut = 17, .computerTook = 2, .handedOver = true}},
        {"two moves of the computer",
         did({.computerTook = 2}),
         did({.computerTook = 1}),
         {.computerTook = 3}},
        {"a hand-over, then nothing", did({.handedOver = true}), did({}), {.handedOver = true}},
        {"two rows: the later lies", did({.laidOut = 15}), did({.laidOut = 17}), {.laidOut = 17}},
        {"a row, then nothing", did({.laidOut = 17}), did({}), {.laidOut = 17}},
        {"the scores cleared, then a take",
         did({.laidOut = 16, .scoresCleared = true}),
         did({.stickTaken = true}),
         {.laidOut = 16, .stickTaken = true, .scoresCleared = true}},
        {"nothing, then the scores cleared",
         did({}),
         did({.laidOut = 16, .scoresCleared = true}),
         {.laidOut = 16, .scoresCleared = true}},
        {"a press after the end, and the game still decided",
         did({.pressedAfterEnd = true}, 0),
         did({}, 0),
         {.pressedAfterEnd = true}},
        {"a press after the end, then a fresh row",
         did({.pressedAfterEnd = true}, 0),
         did({.laidOut = 15}, 15),
         {.laidOut = 15}},
        {"nothing, then a press after the end",
         did({}, 0),
         did({.pressedAfterEnd = true}, 0),
         {.pressedAfterEnd = true}},
        {"the beginning, then nothing that moved", did({.begun = true}), did({}), {.begun = true}},
        {"the beginning, then the scores cleared",
         did({.begun = true}),
         did({.scoresCleared = true}),
         {.scoresCleared = true, .begun = true}},
        {"the beginning, then a row", did({.begun = true}), did({.laidOut = 17}), {.laidOut = 17}},
        {"the beginning, then the computer's move",
         did({.begun = true}),
         did({.computerTook = 2}),
         {.computerTook = 2}},
        {"the beginning, then a take", did({.begun = true}), did({.stickTaken = true}), {.stickTaken = true}},
        {"who begins chosen, then a take",
         did({.starterChosen = true}),
         did({.stickTaken = true}),
         {.stickTaken = true, .starterChosen = true}},
        {"who begins chosen, then a row it has opened",
         did({.starterChosen = true}),
         did({.laidOut = 15, .computerTook = 2}),
         {.laidOut = 15, .computerTook = 2}},
        {"a take, then who begins chosen",
         did({.stickTaken = true}),
         did({.starterChosen = true}),
         {.stickTaken = true, .starterChosen = true}},
        {"the beginning, then a hand-over",
         did({.begun = true}),
         did({.handedOver = true}),
         {.handedOver = true}},
        {"nothing, then the beginning", did({}), did({.begun = true}), {.begun = true}},
    };
    for (const Case& c : cases) {
        // All cases share one expectation, so the trace names the failing one.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(joined(c.first, c.then).happened, c.expected);
    }
}

// The message and the state are the later operation's: the earlier message has been shown already.
TEST(Joined, KeepsTheLaterMessageAndState) {
    const Outcome cheated = did({.laidOut = 15}, 15, Message::Cheated);
    // This has no message and 14 sticks against 15, so a message or state kept from the earlier
    // Outcome would show.
    const Outcome took = did({.stickTaken = true}, 14);
    const Outcome joinedQuietly = joined(cheated, took);
    EXPECT_FALSE(joinedQuietly.told);
    EXPECT_EQ(joinedQuietly.state, took.state);

    const Outcome lost = did({.stickTaken = true}, 0, Message::Lost);
    const Outcome joinedLoss = joined(took, lost);
    // Ends the test here if told is empty, before the next line dereferences it.
    ASSERT_TRUE(joinedLoss.told);
    EXPECT_EQ(joinedLoss.told->message, Message::Lost);
    EXPECT_EQ(joinedLoss.state, lost.state);
}
