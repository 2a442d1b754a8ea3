/*
 * Checks how the atlas layout gives pictures cells on a page, reuses the cells of removed ones and
 * enlarges the page up to its largest size. The tests keep their own map from id to picture size
 * beside the layout, and ExpectASoundLayout compares the two after pictures were added or removed.
 * Moves() is watched along with the cells: it must stand still while pictures keep their places
 * and rise when the page grows.
 */
#include "engine/rendering/gl/atlas_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace engine::gl {
namespace {

using Cell = AtlasLayout::Cell;
constexpr int STEP = AtlasLayout::CELL_STEP;
constexpr int PAD = AtlasLayout::PADDING;

// Edges are half open, so cells that only touch do not overlap: with widths of 32, cells at x = 0
// and x = 32 fail the test 32 < 32.
bool Overlap(const Cell& a, const Cell& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Every live picture lies on the page in a cell on the steps that holds it with its padding, and
// no two cells share a pixel.
void ExpectASoundLayout(const AtlasLayout& layout,
                        const std::map<int, std::pair<int, int>>& pictures) {
    // A fatal failure leaves only this helper, not the calling test.
    ASSERT_EQ(layout.Pictures().size(), pictures.size());
    for (const auto& [id, size] : pictures) {
        const Cell cell = layout.CellOf(id);
        EXPECT_EQ(cell.x % STEP, 0) << id;
        EXPECT_EQ(cell.y % STEP, 0) << id;
        EXPECT_EQ(cell.width % STEP, 0) << id;
        EXPECT_EQ(cell.height % STEP, 0) << id;
        // With the multiple-of-a-step checks above and the upper bounds below, this allows just
        // one size: the padded picture rounded up to the next step.
        EXPECT_GE(cell.width, size.first + 2 * PAD) << id;
        EXPECT_GE(cell.height, size.second + 2 * PAD) << id;
        EXPECT_LT(cell.width, size.first + 2 * PAD + STEP) << id << ": no more than one step over";
        EXPECT_LT(cell.height, size.second + 2 * PAD + STEP) << id;
        EXPECT_GE(cell.x, 0) << id;
        EXPECT_GE(cell.y, 0) << id;
        EXPECT_LE(cell.x + cell.width, layout.Size().x) << id;
        EXPECT_LE(cell.y + cell.height, layout.Size().y) << id;
        for (const auto& [other, unused] : pictures) {
            if (other != id) {
                EXPECT_FALSE(Overlap(cell, layout.CellOf(other))) << id << " and " << other;
            }
        }
    }
}

TEST(AtlasLayoutTest, PicturesOfAnySizeGetCellsOfTheirOwnOnTheSteps) {
    // The page starts at its largest size, so all the pictures must find room without any growth.
    AtlasLayout layout(512, 512);
    // Texts, sprites, an odd-sized icon, a long line, a single pixel.
    const std::vector<std::pair<int, int>> sizes{{17, 28}, {128, 128}, {89, 119}, {468, 75},
                                                 {1, 1},   {48, 24},   {24, 34},  {205, 34}};
    std::map<int, std::pair<int, int>> pictures;
    for (const auto& size : sizes) {
        const std::optional<int> id = layout.Add(size.first, size.second);
        ASSERT_TRUE(id.has_value()) << size.first << " x " << size.second;
        pictures[*id] = size;
    }
    ExpectASoundLayout(layout, pictures);
    EXPECT_EQ(layout.Moves(), 0u) << "pictures stay where they were put while there is room";
}

TEST(AtlasLayoutTest, WhenThePageIsFullTheHolesOfRemovedPicturesAreReused) {
    AtlasLayout layout(64, 64);
    // 24 + 2 x 4 padding = 32: four cells fill the page.
    std::map<int, std::pair<int, int>> pictures;
    for (int i = 0; i < 4; ++i) {
        pictures[layout.Add(24, 24).value()] = {24, 24};
    }
    // The cells are copied before the refused Add, to compare them with the layout afterwards.
    std::map<int, Cell> before;
    for (const auto& [id, size] : pictures) {
        before[id] = layout.CellOf(id);
    }
    EXPECT_FALSE(layout.Add(24, 24).has_value()) << "no room";
    for (const auto& [id, cell] : before) {
        EXPECT_EQ(layout.CellOf(id).x, cell.x) << "a refused picture leaves the layout as it was";
        EXPECT_EQ(layout.CellOf(id).y, cell.y);
    }
    EXPECT_EQ(layout.Moves(), 0u);

    const int removed = pictures.begin()->first;
    layout.Remove(removed);
    pictures.erase(removed);
    // With its padding this picture needs 28 x 28, so it fits the 32 x 32 hole, the only free
    // place on the page.
    const std::optional<int> again = layout.Add(20, 20);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, removed) << "ids are given out again";
    pictures[*again] = {20, 20};
    EXPECT_EQ(layout.Size(), glm::ivec2(64, 64)) << "no larger page was needed";
    ExpectASoundLayout(layout, pictures);
}

TEST(AtlasLayoutTest, ThePageGrowsForPicturesThatDoNotFitUpToTheLargestSize) {
    // The page starts at 64 x 64, room for 2 x 2 cells of 32, and may grow to 256 x 256, room for
    // 8 x 8. The 64 pictures of the loop therefore fill the largest page exactly.
    AtlasLayout layout(64, 256);
    std::map<int, std::pair<int, int>> pictures;
    // Cells of 32 x 32: the page after each picture.
    std::vector<glm::ivec2> sizes;
    for (int i = 0; i < 64; ++i) {
        const unsigned moves = layout.Moves();
        const glm::ivec2 size = layout.Size();
        const std::optional<int> id = layout.Add(24, 24);
        ASSERT_TRUE(id.has_value()) << i;
        pictures[*id] = {24, 24};
        // Whoever remembers cells can tell from Moves() that they have to be read again.
        if (layout.Size() != size) {
            EXPECT_GT(layout.Moves(), moves) << "a larger page moves every picture";
        }
        sizes.push_back(layout.Size());
    }
    // Twice as wide, then square again: 4, 8, 16, 32 and 64 cells.
    const std::vector<std::pair<int, glm::ivec2>> expected{
        {3, {64, 64}},    {4, {128, 64}},   {7, {128, 64}},   {8, {128, 128}},
        {15, {128, 128}}, {16, {256, 128}}, {31, {256, 128}}, {32, {256, 256}}};
    // The index counts from 0: after picture 3 four cells are taken and the page is just full, so
    // picture 4, the fifth, is the first to need a wider one.
    for (const auto& [index, size] : expected) {
        EXPECT_EQ(sizes[static_cast<std::size_t>(index)], size) << "after picture " << index;
    }
    ExpectASoundLayout(layout, pictures);
    EXPECT_FALSE(layout.Add(24, 24).has_value()) << "the largest page is full";
    // 256 + 2 x 4 is 264, more than the largest page is wide, so this picture would be refused on
    // an empty page too.
    EXPECT_FALSE(layout.Add(256, 8).has_value()) << "wider than the largest page with its padding";
    EXPECT_EQ(layout.Size(), glm::ivec2(256, 256));
    ExpectASoundLayout(layout, pictures);
}

TEST(AtlasLayoutTest, PagesOffTheStepsAreRefused) {
    // The arguments are the first and the largest side of the page. A first side larger than the
    // largest, or one of zero, is refused at construction just like a side off the steps.
    EXPECT_THROW(AtlasLayout(100, 512), std::invalid_argument);
    EXPECT_THROW(AtlasLayout(512, 256), std::invalid_argument);
    EXPECT_THROW(AtlasLayout(0, 512), std::invalid_argument);
}

}  // namespace
}  // namespace engine::gl
