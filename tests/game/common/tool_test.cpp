/*
 * Covers the Tool helpers that need no scene: mask to layer index, and small operations on arrays,
 * lists and values. They finish within the call, so results are compared directly.
 */
#include "game/common/tool.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace game {
namespace {

TEST(ToolGetSingleIdx, GivesTheHighestLayerOfTheMask) {
    struct Case {
        std::uint32_t mask;
        int index;
    };
    for (const Case& c :
         {Case{1u, 0}, Case{(1u << 3) | (1u << 5), 5}, Case{1u << 31, 31}, Case{1u << 8, 8}}) {
        EXPECT_EQ(Tool::GetSingleIdx(c.mask), c.index) << "mask " << c.mask;
    }
}

TEST(ToolGetSingleIdx, EmptyMaskRaisesLayerIsNone) {
    try {
        Tool::GetSingleIdx(0);
        // Reached when nothing was thrown; without it a silent return would pass.
        FAIL() << "an empty mask must raise";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "layer is none");
    }
}

TEST(ToolArrays, FillReturnsTheSameArrayAndRemoveNullKeepsOrder) {
    std::array<int, 3> counts{4, 5, 6};
    // Comparing addresses shows that Fill returns its argument, not a copy.
    EXPECT_EQ(&Tool::Fill(counts, 0), &counts);
    EXPECT_EQ(counts, (std::array<int, 3>{0, 0, 0}));

    int a = 1, b = 2;
    // Two adjacent nulls catch a removal that skips the element after an erased one.
    std::list<int*> list{&a, nullptr, nullptr, &b};
    Tool::RemoveNull(list);
    EXPECT_EQ(list, (std::list<int*>{&a, &b}));

    Tool::Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

}  // namespace
}  // namespace game
