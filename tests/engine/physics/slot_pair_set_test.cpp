#include "engine/physics/bullet/slot_pair_set.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace engine::bullet {
namespace {

using Pair = SlotPairSet::Pair;

std::set<Pair> Listed(const SlotPairSet& pairs) {
    std::set<Pair> listed;
    pairs.ForEach([&](const Pair& pair) { EXPECT_TRUE(listed.insert(pair).second); });
    return listed;
}

// Step after step the set is cleared and filled again, as the world does with its contacts;
// it must hold exactly what a plain set holds, through growth and many clearings.
TEST(SlotPairSet, HoldsWhatAPlainSetHoldsThroughFillingsAndGrowth) {
    std::mt19937 random(7);
    SlotPairSet pairs;
    for (int step = 0; step < 300; ++step) {
        pairs.Clear();
        std::set<Pair> expected;
        // Up to 600 pairs among 80 slots: many repeats, and far past the first table's room.
        const int count = static_cast<int>(random() % 600);
        for (int i = 0; i < count; ++i) {
            const Pair pair(random() % 80, random() % 80);
            ASSERT_EQ(pairs.Insert(pair), expected.insert(pair).second) << "step " << step;
        }
        ASSERT_EQ(pairs.Size(), expected.size());
        for (std::uint32_t a = 0; a < 80; ++a) {
            for (std::uint32_t b = 0; b < 80; b += 7) {
                ASSERT_EQ(pairs.Contains({a, b}), expected.count({a, b}) == 1)
                    << a << "," << b << " at step " << step;
            }
        }
        ASSERT_EQ(Listed(pairs), expected) << "step " << step;
    }
}

TEST(SlotPairSet, ClearingForgetsEveryPair) {
    SlotPairSet pairs;
    pairs.Reserve(10);
    pairs.Insert({1, 2});
    pairs.Insert({2, 1});
    pairs.Clear();

    EXPECT_EQ(pairs.Size(), 0u);
    EXPECT_FALSE(pairs.Contains({1, 2}));
    EXPECT_FALSE(pairs.Contains({2, 1}));
    EXPECT_TRUE(Listed(pairs).empty());
    EXPECT_TRUE(pairs.Insert({1, 2}));
}

TEST(SlotPairSet, KeepsItsPairsWhenMadeRoomFor) {
    SlotPairSet pairs;
    for (std::uint32_t i = 0; i < 20; ++i) {
        pairs.Insert({i, i + 1});
    }
    pairs.Reserve(5000);

    EXPECT_EQ(pairs.Size(), 20u);
    for (std::uint32_t i = 0; i < 20; ++i) {
        EXPECT_TRUE(pairs.Contains({i, i + 1})) << i;
    }
    EXPECT_FALSE(pairs.Contains({20, 21}));
}

}  // namespace
}  // namespace engine::bullet
