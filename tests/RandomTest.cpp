#include "Random.h"

#include <gtest/gtest.h>
#include <vector>

using trelvo::Random;

// Over the widest range a draw is the new seed less one, (seed × (2³² − 1)) >> 32, so the seeds can be read
// off the draws.
TEST(Random, FollowsTheLinearCongruentialSequenceFromSeedZero) {
    Random random;
    const std::vector<std::uint32_t> seeds{1u, 134775814u, 3698175007u, 870078620u, 1172187917u};
    for (std::uint32_t expected : seeds)
        EXPECT_EQ(random.below(0xFFFFFFFFu), expected - 1);
}

// Draws over several ranges, as every run of the program draws them from the start.
TEST(Random, DrawsOfEveryRunOverSeveralRanges) {
    Random random;
    // Order matters, as the draws share one seed: the third is 1000 * 3698175007 / 2^32, cut to
    // 861.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> draws{
        {100, 0}, {100, 3}, {1000, 861}, {6, 1}, {6, 1}, {6, 4}, {20, 6}, {20, 3}, {3, 1}, {3, 1}};
    for (auto [range, expected] : draws)
        EXPECT_EQ(random.below(range), expected) << "below " << range;
}

TEST(Random, FirstTenCoinFlipsOfEveryRun) {
    Random random;
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < 10; ++i)
        draws.push_back(random.below(2));
    // A flip is 1 once the seed reaches 2^31, as the third does.
    EXPECT_EQ(draws, (std::vector<std::uint32_t>{0, 0, 1, 0, 0, 1, 0, 0, 0, 0}));
}
