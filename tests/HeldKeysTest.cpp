// Whether a press of a key is a repeat of a key still held, from the events as they reach the program:
// sequences recorded from real runs, each sign of a repeat alone, and the presses that must act.

#include "input/HeldKeys.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One key event: a press or a release, its time stamp (0: none), when it arrived, the toolkit's mark.
struct Step {
    char what; // 'P' press, 'R' release, 'F' the key forgotten as down (its release may have been lost)
    std::uint64_t stamp = 0;
    std::int64_t arrived = 0;
    bool marked = false;
};

// The presses that are taken as new, by their place among the presses, 0 first.
std::vector<int> newPresses(const std::vector<Step>& steps) {
    HeldKeys key;
    std::vector<int> taken;
    int press = 0;
    for (const Step& step : steps) {
        const HeldKeys::Event event{step.stamp, step.arrived, step.marked};
        if (step.what == 'R')
            key.release(event);
        else if (step.what == 'F')
            key.forgetDown();
        else if (!key.press(event).repeat())
            taken.push_back(press++);
        else
            ++press;
    }
    return taken;
}

struct Sequence {
    std::string name;
    std::vector<Step> steps;
    std::vector<int> taken;
};

// A failing case is named by its sequence.
void PrintTo(const Sequence& sequence, std::ostream* out) {
    *out << sequence.name;
}

// Each sequence against the presses it takes as new.
class HeldKeysTest : public testing::TestWithParam<Sequence> {};

TEST_P(HeldKeysTest, takesTheNewPressesAlone) {
    EXPECT_EQ(newPresses(GetParam().steps), GetParam().taken);
}

const auto byName = [](const testing::TestParamInfo<Sequence>& info) { return info.param.name; };

// As they reached the program from the X server (Xvfb's own repeats of a key that xdotool held down) on
// two cores, both busy; with Orca 43, as the toolkit's bridge delivered them again after Orca answered.
INSTANTIATE_TEST_SUITE_P(
    Recorded, HeldKeysTest,
    testing::Values(Sequence{"SpaceAloneMarkedPairs",
                             {{'P', 457932, 84},
                              {'R', 458592, 744, true},
                              {'P', 458592, 744, true},
                              {'R', 458632, 784, true},
                              {'P', 458632, 784, true},
                              {'R', 458633, 785}},
                             {0}},
                    Sequence{"Orca43Quiet",
                             {{'P', 0, 2388},
                              {'R', 0, 3048, true},
                              {'P', 0, 3049, true},
                              {'R', 0, 3087, true},
                              {'P', 0, 3088, true},
                              {'R', 0, 3127, true},
                              {'P', 0, 3128, true},
                              {'R', 0, 3540}},
                             {0}},
                    // Unmarked, no time stamps, each pair's press up to 10 ms after its release.
                    Sequence{"Orca43BothCoresBusy",
                             {{'P', 0, 2995},
                              {'R', 0, 3975},
                              {'P', 0, 3985},
                              {'R', 0, 4057},
                              {'P', 0, 4060},
                              {'R', 0, 4378},
                              {'P', 0, 4383},
                              {'R', 0, 4459},
                              {'P', 0, 4466},
                              {'R', 0, 4518},
                              {'P', 0, 4519},
                              {'R', 0, 4700}},
                             {0}},
                    // The gate before the bridge: the window system's events, stamped; marked but for the
                    // last release.
                    Sequence{"Orca43GateFirst",
                             {{'P', 722810, 3076},
                              {'R', 723470, 3735, true},
                              {'P', 723470, 3735, true},
                              {'R', 723510, 3775, true},
                              {'P', 723510, 3775, true},
                              {'R', 723550, 3815, true},
                              {'P', 723550, 3816, true},
                              {'R', 724300, 4570}},
                             {0}}),
    byName);

// Each sign alone tells the repeat: the press that follows the first is dropped; the sequence's other
// signs are absent.
INSTANTIATE_TEST_SUITE_P(
    OneSign, HeldKeysTest,
    testing::Values(
        // Marked, after a long pause, a release between and no time stamps: only the mark.
        Sequence{"TheToolkitsMark", {{'P', 0, 0}, {'R', 0, 100}, {'P', 0, 700, true}}, {0}},
        // Presses alone (as Wayland's repeats come), unmarked, stamped apart from any release.
        Sequence{"StillDown", {{'P', 1000, 0}, {'P', 1660, 660}, {'P', 1700, 700}}, {0}},
        Sequence{"StillDownWithoutTimeStamps", {{'P', 0, 0}, {'P', 0, 660}}, {0}},
        // An unmarked release, so that the key is up, and a press of its very time stamp, arriving late.
        Sequence{"PairedByTheTimeStamp", {{'P', 1000, 0}, {'R', 1660, 660}, {'P', 1660, 900}}, {0}},
        // No time stamps, unmarked, the press straight after the release.
        Sequence{"PairedByArrival", {{'P', 0, 0}, {'R', 0, 660}, {'P', 0, 670}}, {0}},
        // The release lost, then X11's pair: the pair still tells.
        Sequence{"PairedAfterTheKeyWasForgotten",
                 {{'P', 1000, 0}, {'R', 1660, 660}, {'F'}, {'P', 1660, 660}},
                 {0}}),
    byName);

// A hand that lets go and presses again presses anew, however quickly, with or without time stamps.
INSTANTIATE_TEST_SUITE_P(
    NewPress, HeldKeysTest,
    testing::Values(
        Sequence{"StampedQuickly", {{'P', 1000, 0}, {'R', 1080, 80}, {'P', 1130, 130}}, {0, 1}},
        Sequence{"UnstampedQuickly", {{'P', 0, 0}, {'R', 0, 80}, {'P', 0, 130}}, {0, 1}},
        // Stamps apart are not one moment, whenever they arrive: a millisecond is more than X11's pairs
        // have between them (none), and the events a test types come that fast.
        Sequence{"StampedArrivingTogether", {{'P', 1000, 0}, {'R', 1080, 80}, {'P', 1081, 80}}, {0, 1}},
        // Down, its release lost: once forgotten, or after longer than any repeat takes.
        Sequence{"AfterTheKeyWasForgotten", {{'P', 1000, 0}, {'F'}, {'P', 1300, 300}}, {0, 1}},
        Sequence{"AfterSilence", {{'P', 1000, 0}, {'P', 3500, 2500}}, {0, 1}},
        Sequence{"AfterSilenceWithoutTimeStamps", {{'P', 0, 0}, {'P', 0, 4100}}, {0, 1}}),
    byName);

} // namespace
