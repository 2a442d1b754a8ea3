/*
 * Checks WithDropShadow on pictures one pixel wide, where each row can be worked out by hand. In
 * the result, alpha holds the text's own coverage and red the same coverage moved down by the
 * drop, while green and blue stay at 255.
 */
#include "engine/rendering/gl/text_shadow.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::gl {
namespace {

// A white picture one pixel wide whose alpha down its rows is `alphas`.
SpriteImage Column(const std::vector<int>& alphas) {
    SpriteImage image;
    image.width = 1;
    image.height = static_cast<int>(alphas.size());
    for (const int alpha : alphas) {
        image.rgba.insert(image.rgba.end(), {255, 255, 255, static_cast<std::uint8_t>(alpha)});
    }
    return image;
}

struct ShadowCase {
    const char* name;
    float drop;
    std::vector<int> textAlpha;
    std::vector<int> wantAlpha;   // the text's coverage, nothing in the rows added
    std::vector<int> wantShadow;  // red: the coverage moved down by `drop`
};

class TextShadowTest : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(TextShadowTest, TheShadowIsTheTextsCoverageMovedDown) {
    const ShadowCase& c = GetParam();
    const SpriteImage shadowed = WithDropShadow(Column(c.textAlpha), c.drop);
    ASSERT_EQ(shadowed.width, 1);
    // The height is asserted, not expected, since the loop below indexes the wanted lists by row.
    ASSERT_EQ(shadowed.height, static_cast<int>(c.wantAlpha.size()));
    ASSERT_EQ(shadowed.height, static_cast<int>(c.textAlpha.size()) + ShadowRows(c.drop));
    for (int y = 0; y < shadowed.height; ++y) {
        const std::uint8_t* pixel = &shadowed.rgba[static_cast<std::size_t>(y) * 4];
        EXPECT_EQ(pixel[3], c.wantAlpha[y]) << "text coverage, row " << y;
        // A value such as 127.5 may round either way, so a difference of one is allowed.
        EXPECT_NEAR(pixel[0], c.wantShadow[y], 1) << "shadow coverage, row " << y;
        EXPECT_EQ(pixel[1], 255) << "row " << y;
        EXPECT_EQ(pixel[2], 255) << "row " << y;
    }
}

// A drop between whole pixels splits each row over two. With 1.25, the 200 of row 0 gives 200 *
// 0.75 = 150 to row 1 and 200 * 0.25 = 50 to row 2.
INSTANTIATE_TEST_SUITE_P(
    Drops, TextShadowTest,
    ::testing::Values(
        ShadowCase{
            "two_whole_pixels", 2.0f, {255, 100, 0}, {255, 100, 0, 0, 0}, {0, 0, 255, 100, 0}},
        ShadowCase{"a_pixel_and_a_quarter", 1.25f, {200, 0}, {200, 0, 0, 0}, {0, 150, 50, 0}},
        ShadowCase{"half_a_pixel", 0.5f, {255, 255}, {255, 255, 0}, {128, 255, 128}},
        ShadowCase{"none", 0.0f, {255, 10}, {255, 10}, {255, 10}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine::gl
