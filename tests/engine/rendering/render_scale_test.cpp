#include "engine/rendering/render_scale.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace engine {
namespace {

constexpr double LONG = 40.0;   // milliseconds: a missed refresh
constexpr double SHORT = 10.0;  // milliseconds: room to spare
constexpr double ON_TIME = 21.0;

// Frames of one length until the scale changes; how many it took (limit + 1 if it never did).
std::size_t FramesUntilChange(RenderScale& scale, double milliseconds, std::size_t limit = 10000) {
    for (std::size_t i = 1; i <= limit; ++i) {
        if (scale.AddFrame(milliseconds)) {
            return i;
        }
    }
    return limit + 1;
}

TEST(RenderScale, StartsAtTheDevicesDensityUpToTwo) {
    const struct {
        float device;
        float scale;
    } cases[] = {{3.0f, 2.0f}, {2.625f, 2.0f}, {2.0f, 2.0f}, {1.5f, 1.5f}, {0.75f, 0.75f}};
    for (const auto& c : cases) {
        EXPECT_EQ(RenderScale(c.device).Scale(), c.scale) << c.device;
    }
}

TEST(RenderScale, LongFramesStepItDownToOneAndNoFurther) {
    RenderScale scale(3.0f);
    for (const float expected : {1.75f, 1.5f, 1.25f, 1.0f}) {
        EXPECT_EQ(FramesUntilChange(scale, LONG), RenderScale::WINDOW / 4);
        EXPECT_EQ(scale.Scale(), expected);
    }
    EXPECT_GT(FramesUntilChange(scale, LONG), 10000u);
    EXPECT_EQ(scale.Scale(), 1.0f);
}

TEST(RenderScale, AFewLongFramesAmongOnTimeOnesChangeNothing) {
    RenderScale scale(3.0f);
    for (int i = 0; i < 2000; ++i) {
        EXPECT_FALSE(scale.AddFrame(i % 5 == 0 ? LONG : ON_TIME)) << i;
    }
    EXPECT_EQ(scale.Scale(), 2.0f);
}

TEST(RenderScale, ShortFramesRaiseItBackAndAStepUpTakenBackWaitsLonger) {
    RenderScale scale(2.0f);
    FramesUntilChange(scale, LONG);
    FramesUntilChange(scale, LONG);
    ASSERT_EQ(scale.Scale(), 1.5f);
    // Frames on time but not short keep it where it is.
    EXPECT_GT(FramesUntilChange(scale, ON_TIME, 5000), 5000u);

    EXPECT_EQ(FramesUntilChange(scale, SHORT), RenderScale::PATIENCE);
    EXPECT_EQ(scale.Scale(), 1.75f);
    // Too much again: down, and the next step up waits twice as long.
    FramesUntilChange(scale, LONG);
    ASSERT_EQ(scale.Scale(), 1.5f);
    EXPECT_EQ(FramesUntilChange(scale, SHORT), 2 * RenderScale::PATIENCE);
    EXPECT_EQ(scale.Scale(), 1.75f);
    // This step up holds (a whole window without a long frame): the next waits as long.
    EXPECT_EQ(FramesUntilChange(scale, SHORT), 2 * RenderScale::PATIENCE);
    EXPECT_EQ(scale.Scale(), 2.0f);
    EXPECT_GT(FramesUntilChange(scale, SHORT), 10000u);
}

TEST(RenderScale, ANewDeviceDensityStartsAgain) {
    RenderScale scale(3.0f);
    FramesUntilChange(scale, LONG);
    scale.SetDeviceScale(1.25f);
    EXPECT_EQ(scale.Scale(), 1.25f);
}

}  // namespace
}  // namespace engine
