#include "Computer.h"

#include "State.h"

namespace trelvo {

namespace {

// Counts of the form 4j + 1 up to 17: leaving one of them to the opponent is the winning line. Of three
// counts in a row at most one is a target, so no two moves ever compete for one.
bool isTarget(std::int32_t count) {
    return count == 17 || count == 13 || count == 9 || count == 5 || count == 1;
}

} // namespace

unsigned computerChoice(std::int32_t remaining, Random& random) {
    constexpr unsigned none = 100; // no move can be 100
    unsigned move = none;
    for (unsigned i = 1; i <= unsigned(maxTake); ++i)
        if (isTarget(remaining - static_cast<std::int32_t>(i)))
            move = i;
    if (move == none)
        move = 1 + random.below(2);
    return move;
}

} // namespace trelvo
