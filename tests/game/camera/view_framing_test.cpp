/*
 * Checks FrameView by a round trip. The fixture places a camera above a board-sized box of points,
 * FrameView works out a field of view and lens shift for a screen and region, and the camera then
 * projects the same points back to pixels. The pixel bounds must lie in the region, fill it along
 * the side that binds and be centred along the other. The table at the end feeds one screen shape
 * per run into the single test body.
 */
#include "game/camera/view_framing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/rendering/camera.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

struct FrameCase {
    const char* name;
    glm::vec2 screen;
    engine::UiRect region;
    bool widthBinds;
};

// A board-like set of points seen from behind and above, as the game's camera sees its board.
class ViewFramingTest : public ::testing::TestWithParam<FrameCase> {
protected:
    ViewFramingTest() {
        engine::Node& eye = scene.CreateNode("camera");
        // The pitch is the right-hand factor, so it is applied first and the half turn about y
        // second; swapping the factors would tilt the view the other way.
        eye.SetLocalPosition({0, 13, -15});
        eye.SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)) *
                             glm::angleAxis(glm::radians(-50.0f), glm::vec3(1, 0, 0)));
        camera = &eye.AddBehaviour<engine::Camera>();
        for (float x : {-3.0f, 3.0f}) {
            for (float z : {-10.0f, 5.0f}) {
                // With both heights these are the eight corners of a box 6 wide, 15 deep and 0.8
                // high.
                points.push_back({x, 0.0f, z});
                points.push_back({x, 0.8f, z});
            }
        }
    }

    engine::Scene scene;
    engine::Camera* camera = nullptr;
    std::vector<glm::vec3> points;
};

TEST_P(ViewFramingTest, EveryPointShowsInsideTheRegionWhichTheyFillAlongTheSideThatBinds) {
    const FrameCase& c = GetParam();
    const ViewFrame frame = FrameView(camera->ViewMatrix(), c.screen, c.region, points);
    // The screen size and both results must be on the camera before any point is projected, since
    // the pixels depend on them.
    camera->viewportSize = c.screen;
    camera->fieldOfView = frame.fieldOfView;
    camera->lensShift = frame.lensShift;
    // The bounds start inside out, so the first point replaces both.
    glm::vec2 low(1e9f);
    glm::vec2 high(-1e9f);
    for (const glm::vec3& point : points) {
        const glm::vec2 at(camera->WorldToScreenPoint(point));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    const float slack = 0.5f;  // pixels
    EXPECT_GE(low.x, c.region.min.x - slack);
    EXPECT_GE(low.y, c.region.min.y - slack);
    EXPECT_LE(high.x, c.region.Max().x + slack);
    EXPECT_LE(high.y, c.region.Max().y + slack);
    const glm::vec2 shown = high - low;
    if (c.widthBinds) {
        EXPECT_NEAR(shown.x, c.region.size.x, 1.0f);
        // Equal margins mean centred: in the "tall" case the region runs from y = 10 to 910, and
        // the gaps at both ends may differ by a pixel at most.
        EXPECT_NEAR(low.y - c.region.min.y, c.region.Max().y - high.y, 1.0f) << "centred";
    } else {
        EXPECT_NEAR(shown.y, c.region.size.y, 1.0f);
        EXPECT_NEAR(low.x - c.region.min.x, c.region.Max().x - high.x, 1.0f) << "centred";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ViewFramingTest,
    ::testing::Values(FrameCase{"tall", {540, 1200}, {{10, 10}, {520, 900}}, true},
                      FrameCase{"portrait", {540, 960}, {{10, 10}, {520, 660}}, false},
                      FrameCase{"tablet", {768, 1024}, {{10, 10}, {748, 700}}, false},
                      FrameCase{"right of a column", {960, 540}, {{310, 6}, {640, 528}}, false},
                      FrameCase{"a narrow strip", {960, 540}, {{10, 200}, {120, 300}}, true}),
    [](const ::testing::TestParamInfo<FrameCase>& shape) {
        std::string name = shape.param.name;
        // Test names may not contain spaces.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
}  // namespace game
