#include "Random.h"

#include <gtest/gtest.h>
#include <vector>

using trelvo::Random;

TEST(Random, FollowsTheLinearCongruentialSequenceFromSeedZero) {
    Random random;
    const std::vector<std::uint32_t> seeds{1u, 134775814u, 3698175007u, 870078620u, 1172187917u};
    for (std::uint32_t expected : seeds) {
        random.below(2);
        EXPECT_EQ(random.seed(), expected);
    }
}

TEST(Random, DrawIsTheHighWordOfSeedTimesRange) {
    Random random;
    EXPECT_EQ(random.below(100), 0u);                            // seed 1
    EXPECT_EQ(random.below(100), (134775814ull * 100) >> 32);    // 3
    EXPECT_EQ(random.below(1000), (3698175007ull * 1000) >> 32); // 861
}

TEST(Random, FirstTenCoinFlipsOfEveryRun) {
    Random random;
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < 10; ++i)
        draws.push_back(random.below(2));
    EXPECT_EQ(draws, (std::vector<std::uint32_t>{0, 0, 1, 0, 0, 1, 0, 0, 0, 0}));
}
