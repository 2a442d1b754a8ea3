/*
 * Checks that a camera's two mappings, from world to screen and from screen to ray, undo each
 * other in perspective and orthographic views, with and without a lens shift. The tests project a
 * point, send a ray back through its screen position and measure how far the ray misses the point.
 */
#include "engine/rendering/camera.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene.h"

namespace engine {
namespace {

TEST(Camera, ScreenPointsAndRaysAgree) {
    Scene scene;
    Node& node = scene.CreateNode("camera");
    node.SetLocalPosition({0, 10, 5});
    node.SetLocalRotation(glm::angleAxis(glm::radians(-60.0f), glm::vec3(1, 0, 0)));
    for (bool orthographic : {false, true}) {
        // Each pass adds another camera to the same node, so both kinds of view share one position
        // and tilt.
        Camera& camera = node.AddBehaviour<Camera>();
        camera.orthographic = orthographic;
        const glm::vec3 world(1.5f, 0.0f, -2.0f);
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        EXPECT_GT(screen.z, 0.0f);
        const Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
        // The ray through the point's screen position passes through the point.
        const float t = glm::dot(world - ray.origin, ray.direction);
        // This is the point of the ray nearest to world, found by projecting onto the ray, which
        // works only with a direction of unit length. Its distance from world is the ray's miss.
        const glm::vec3 closest = ray.origin + ray.direction * t;
        EXPECT_NEAR(glm::length(closest - world), 0.0f, 1e-3f) << "orthographic " << orthographic;
    }
}

TEST(Camera, CentreOfTheScreenLooksAlongMinusZ) {
    Scene scene;
    Camera& camera = scene.CreateNode("camera").AddBehaviour<Camera>();
    const Ray ray = camera.ScreenPointToRay(camera.viewportSize * 0.5f);
    EXPECT_NEAR(ray.direction.z, -1.0f, 1e-5f);
    const glm::vec3 screen = camera.WorldToScreenPoint({0, 1, -10});
    // The default viewport is 540 x 960, so a point straight ahead lands at half the width, 270.
    EXPECT_NEAR(screen.x, 270.0f, 1e-3f);
    EXPECT_GT(screen.y, 480.0f);  // up in the world is up on the screen
}

TEST(Camera, ALensShiftMovesThePictureAndKeepsRaysOnTheirPoints) {
    Scene scene;
    Node& node = scene.CreateNode("camera");
    node.SetLocalPosition({0, 10, 5});
    node.SetLocalRotation(glm::angleAxis(glm::radians(-60.0f), glm::vec3(1, 0, 0)));
    for (bool orthographic : {false, true}) {
        Camera& camera = node.AddBehaviour<Camera>();
        camera.orthographic = orthographic;
        const glm::vec3 world(1.5f, 0.0f, -2.0f);
        const glm::vec3 before = camera.WorldToScreenPoint(world);
        // A shift of 1 is half the viewport, so on 540 x 960 pixels this moves the picture 135
        // right and 120 down, in both kinds of view.
        camera.lensShift = {0.5f, -0.25f};  // a quarter of the width right, an eighth down
        const glm::vec3 after = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(after.x - before.x, 0.25f * camera.viewportSize.x, 1e-2f);
        EXPECT_NEAR(after.y - before.y, -0.125f * camera.viewportSize.y, 1e-2f);
        const Ray ray = camera.ScreenPointToRay(glm::vec2(after));
        const glm::vec3 closest =
            ray.origin + ray.direction * glm::dot(world - ray.origin, ray.direction);
        EXPECT_NEAR(glm::length(closest - world), 0.0f, 1e-3f) << "orthographic " << orthographic;
    }
}

}  // namespace
}  // namespace engine
