/*
 * Checks that the generator gives a fixed stream for a seed, keeps to its bounds and shuffles
 * evenly. The seeds are fixed, so a result is the same on each run.
 */
#include "engine/core/random.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace engine {
namespace {

// Offers and prizes are drawn again from their seed at each start, so the stream must never change.
TEST(Random, FollowsTheReferenceStream) {
    RandomGenerator generator(0);
    // Range takes the generator's 64-bit output modulo the width, so a wide range shows the last
    // six decimal digits of it.
    EXPECT_EQ(generator.Range(0, 1'000'000), 0xe220a8397b1dcdafULL % 1'000'000);
    EXPECT_EQ(generator.Range(0, 1'000'000), 0x6e789e6aa1b965f4ULL % 1'000'000);
}

TEST(Random, IntegerRangesExcludeTheirSecondBound) {
    RandomGenerator generator(1);
    std::set<int> rising;
    std::set<int> falling;
    for (int i = 0; i < 200; ++i) {
        rising.insert(generator.Range(-1, 2));
        // With the bounds reversed the first is still included and the second left out: 2, 1 and
        // 0, but not -1.
        falling.insert(generator.Range(2, -1));
    }
    EXPECT_THAT(rising, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(falling, testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(generator.Range(4, 4), 4);
    EXPECT_THROW(generator.Pick(std::vector<int>()), std::out_of_range);
}

TEST(Random, ShufflesEvenly) {
    RandomGenerator generator(2);
    std::map<std::string, int> counts;
    for (int i = 0; i < 12'000; ++i) {
        std::string order = "abc";
        generator.Shuffle(order);
        ++counts[order];
    }
    EXPECT_EQ(counts.size(), 6);
    // Three letters have 6 orders, so each is due 12000 / 6 = 2000 times; the standard deviation
    // is about 41.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 2000, 150) << order;
}

}  // namespace
}  // namespace engine
