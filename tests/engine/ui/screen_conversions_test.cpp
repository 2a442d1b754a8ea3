#include "engine/ui/screen_conversions.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// A 1080 x 2400 screen: 2 pixels per canvas unit, the canvas 540 x 1200.
class ScreenConversions : public UiFixture {
protected:
    ScreenConversions() : UiFixture({1080.0f, 2400.0f}) {}
};

TEST_F(ScreenConversions, ScreenPointsBecomeLocalPointsOfARectangle) {
    auto& rect = AddRect(canvasNode, "Box", {0.5f, 0.5f}, {200, 100}, {0, 0});
    struct Case {
        glm::vec2 screen;
        glm::vec2 local;
        bool inside;
    };
    const Case cases[] = {
        {{540, 1200}, {0, 0}, true},       // the screen's centre is the box's pivot
        {{740, 1300}, {100, 50}, true},    // its upper right corner, 2 pixels a unit
        {{340, 1100}, {-100, -50}, true},  // its lower left corner
        {{742, 1200}, {101, 0}, false},    // just right of it
        {{0, 0}, {-270, -600}, false},     // the screen's lower left corner
    };
    for (const Case& c : cases) {
        const auto local = RectangleScreenPointToLocal(rect, c.screen, camera);
        ASSERT_TRUE(local.has_value());
        EXPECT_NEAR(local->x, c.local.x, 1e-3f) << c.screen.x << ", " << c.screen.y;
        EXPECT_NEAR(local->y, c.local.y, 1e-3f) << c.screen.x << ", " << c.screen.y;
        EXPECT_EQ(RectangleContainsScreenPoint(rect, c.screen, camera), c.inside)
            << c.screen.x << ", " << c.screen.y;
    }
}

TEST_F(ScreenConversions, AnyNodesPlaneTakesScreenPointsAsARectangleWould) {
    // A plain node (no RectTransform) that lies exactly on a turned and scaled rectangle.
    auto& rect = AddRect(canvasNode, "Turned", {0.5f, 0.5f}, {100, 20}, {0, 0});
    rect.node().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    rect.node().SetLocalScale({2, 2, 1});
    Node& plane = rect.node().CreateChild("plane");
    for (const glm::vec2 screen : {glm::vec2(540, 1280), glm::vec2(100, 300)}) {
        const auto fromRect = RectangleScreenPointToLocal(rect, screen, camera);
        const auto fromPlane = PlaneScreenPointToLocal(plane, screen, camera);
        ASSERT_TRUE(fromRect && fromPlane);
        EXPECT_NEAR(glm::distance(*fromRect, *fromPlane), 0.0f, 1e-3f);
    }
    plane.SetLocalScale({0, 0, 0});  // collapsed: no point of it is under the screen
    EXPECT_FALSE(PlaneScreenPointToLocal(plane, {540, 1200}, camera).has_value());
}

TEST_F(ScreenConversions, LocalPointsFollowTheRectanglesRotationAndScale) {
    auto& rect = AddRect(canvasNode, "Turned", {0.5f, 0.5f}, {100, 20}, {0, 0});
    rect.node().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    rect.node().SetLocalScale({2, 2, 1});
    // Its local x axis now points up the screen, two canvas units per local unit.
    const auto local = RectangleScreenPointToLocal(rect, {540, 1200 + 2 * 40}, camera);
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 20.0f, 1e-3f);
    EXPECT_NEAR(local->y, 0.0f, 1e-3f);
    // 100 x 20 turned upright and doubled: 40 wide, 200 tall on the canvas.
    EXPECT_TRUE(RectangleContainsScreenPoint(rect, {540 + 2 * 19, 1200 + 2 * 99}, camera));
    EXPECT_FALSE(RectangleContainsScreenPoint(rect, {540 + 2 * 21, 1200}, camera));
}

TEST_F(ScreenConversions, ARectangleScaledToNothingHasNoLocalPoints) {
    auto& rect = AddRect(canvasNode, "Closed popup", {0.5f, 0.5f}, {400, 400}, {0, 0});
    rect.node().SetLocalScale({0, 0, 0});
    EXPECT_FALSE(RectangleScreenPointToLocal(rect, {540, 1200}, camera).has_value());
    EXPECT_FALSE(RectangleContainsScreenPoint(rect, {540, 1200}, camera));
}

TEST_F(ScreenConversions, AWorldPointOfTheGameLandsOnTheInterfaceWhereItShows) {
    // A perspective game camera; a point of the board seen through it becomes a point of the
    // interface at the same place on the screen.
    Node& gameEye = scene.CreateNode("MainCamera");
    gameEye.SetLocalPosition({0, 12, 8});
    gameEye.SetLocalRotation(glm::angleAxis(glm::radians(-55.0f), glm::vec3(1, 0, 0)));
    Camera& gameCamera = gameEye.AddBehaviour<Camera>();
    gameCamera.viewportSize = {1080, 2400};
    const glm::vec3 boardPoint(1.5f, 0.0f, -3.0f);

    auto& layer = AddRect(canvasNode, "Layer", {0.5f, 0.5f}, {540, 1200}, {0, 0});
    const glm::vec2 screen = WorldToScreenPoint(gameCamera, boardPoint);
    const auto local = RectangleScreenPointToLocal(layer, screen, camera);
    ASSERT_TRUE(local.has_value());
    auto& marker = AddRect(layer.node(), "Marker", {0.5f, 0.5f}, {10, 10}, *local);
    const glm::vec2 markerOnScreen = WorldToScreenPoint(camera, marker.WorldCenter());
    EXPECT_NEAR(markerOnScreen.x, screen.x, 1e-2f);
    EXPECT_NEAR(markerOnScreen.y, screen.y, 1e-2f);
}

}  // namespace
}  // namespace engine
