#include "Computer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace trelvo;

// Every count the computer can face, in and beyond the row: the winning move where there is one, else a
// coin flip (0 below), which draws from the generator exactly once and takes 1 or 2 as it falls.
TEST(ComputerChoice, PlaysTheWinningLineElseFlipsACoin) {
    const std::vector<std::pair<int, unsigned>> cases{
        {-3, 0}, {-2, 0}, {-1, 0}, {0, 0},  {1, 0},  {2, 1},  {3, 2},  {4, 3},  {5, 0},
        {6, 1},  {7, 2},  {8, 3},  {9, 0},  {10, 1}, {11, 2}, {12, 3}, {13, 0}, {14, 1},
        {15, 2}, {16, 3}, {17, 0}, {18, 1}, {19, 2}, {20, 3}, {21, 0}, {22, 0}, {23, 0}};
    // A fresh generator's first flip gives 1, its third gives 2.
    for (int drawnBefore : {0, 2}) {
        for (auto [count, move] : cases) {
            SCOPED_TRACE("count " + std::to_string(count) + ", " + std::to_string(drawnBefore) +
                         " drawn before");
            Random random;
            for (int i = 0; i < drawnBefore; ++i)
                random.below(2);
            Random untouched = random;
            Random flip = random;
            const unsigned expected = move != 0 ? move : 1 + flip.below(2);
            EXPECT_EQ(computerChoice(count, random), expected);
            // The generator goes on from where the flip, or nothing, left it: its next draws tell.
            Random& after = move != 0 ? untouched : flip;
            for (int i = 0; i < 3; ++i) // three, as two in a row can agree by chance
                EXPECT_EQ(random.below(1u << 31), after.below(1u << 31)) << "draws only for a coin flip";
        }
    }
}
