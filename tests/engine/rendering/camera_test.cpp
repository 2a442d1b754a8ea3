/*
 * Checks that a camera's two directions of projection, world point to screen and screen point to
 * ray, agree with each other, for perspective and orthographic views and with a shifted lens. The
 * later tests cover the camera's kept matrices through ViewRevision: the number must differ after
 * a change of the view and stay put while nothing changes. Cameras are behaviours on scene nodes,
 * so their pose comes from the node and its parents, and a node may carry several cameras that
 * share it.
 */
#include "engine/rendering/camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {
namespace {

TEST(Camera, ScreenPointsAndRaysAgree) {
    Scene scene;
    Node& node = scene.CreateNode("camera");
    node.SetLocalPosition({0, 10, 5});
    node.SetLocalRotation(glm::angleAxis(glm::radians(-60.0f), glm::vec3(1, 0, 0)));
    for (bool orthographic : {false, true}) {
        Camera& camera = node.AddBehaviour<Camera>();
        camera.orthographic = orthographic;
        const glm::vec3 world(1.5f, 0.0f, -2.0f);
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        // A positive z means the point lies in front of the camera. Tilted down by 60 degrees, it
        // looks along about (0, -0.87, -0.5); the point is (1.5, -10, -7) away from it, which is
        // about 12.2 along that direction.
        EXPECT_GT(screen.z, 0.0f);
        const Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
        // The ray through the point's screen position passes through the point.
        const float t = glm::dot(world - ray.origin, ray.direction);
        // The point on the ray nearest to world. The projection t is a distance only if the
        // direction has unit length, so this relies on that as well.
        const glm::vec3 closest = ray.origin + ray.direction * t;
        EXPECT_NEAR(glm::length(closest - world), 0.0f, 1e-3f) << "orthographic " << orthographic;
    }
}

TEST(Camera, CentreOfTheScreenLooksAlongMinusZ) {
    Scene scene;
    Camera& camera = scene.CreateNode("camera").AddBehaviour<Camera>();
    const Ray ray = camera.ScreenPointToRay(camera.viewportSize * 0.5f);
    // The node has no rotation, so this fixes the convention that an unrotated camera looks down
    // its negative z axis.
    EXPECT_NEAR(ray.direction.z, -1.0f, 1e-5f);
    const glm::vec3 screen = camera.WorldToScreenPoint({0, 1, -10});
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
        // The shift counts in half viewports, hence 0.5 moves the picture by 0.25 of the width:
        // 135 pixels on a width of 540. It is set after the camera has already answered once, so a
        // stale matrix would show up as no movement.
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

// The camera keeps its matrices from one question to the next: every change of the view must
// still reach them, as if the camera were asked for the first time.
TEST(Camera, EveryChangeOfTheViewReachesItsRaysAndScreenPoints) {
    struct Change {
        std::string name;
        std::function<void(Node& parent, Node& node, Camera& camera)> apply;
    };
    // Each entry changes one thing about the view, through the parent, the node or the camera
    // itself, and its name labels the failures.
    const std::vector<Change> changes = {
        {"position",
         [](Node&, Node& n, Camera&) {
             n.SetLocalPosition({1, 12, 4});
         }},
        {"rotation",
         [](Node&, Node& n, Camera&) {
             n.SetLocalRotation(glm::angleAxis(glm::radians(-50.0f), glm::vec3(1, 0, 0)));
         }},
        {"parent's position",
         [](Node& p, Node&, Camera&) {
             p.SetLocalPosition({0, 1, 0});
         }},
        {"orthographic", [](Node&, Node&, Camera& c) { c.orthographic = true; }},
        {"field of view", [](Node&, Node&, Camera& c) { c.fieldOfView = 40.0f; }},
        {"orthographic size",
         [](Node&, Node&, Camera& c) {
             c.orthographic = true;
             // Makes the camera take in the switch to orthographic first. Without this, the
             // rebuild caused by the switch would also pick up the new size, and a missed size
             // change would go unnoticed.
             c.ViewRevision();
             c.orthographicSize = 8.0f;
         }},
        {"near plane", [](Node&, Node&, Camera& c) { c.nearPlane = 1.0f; }},
        {"far plane", [](Node&, Node&, Camera& c) { c.farPlane = 50.0f; }},
        {"viewport",
         [](Node&, Node&, Camera& c) {
             c.viewportSize = {960.0f, 540.0f};
         }},
        {"lens shift",
         [](Node&, Node&, Camera& c) {
             c.lensShift = {0.0f, -0.2f};
         }},
    };
    const glm::vec3 world(1.5f, 0.0f, -2.0f);
    const glm::vec2 screenPoint(100.0f, 700.0f);
    for (const Change& change : changes) {
        // A new scene for each change keeps the changes from adding up. The camera sits below a
        // parent so that a move of the parent alone can be tried.
        Scene scene;
        Node& parent = scene.CreateNode("rig");
        Node& node = parent.CreateChild("camera");
        node.SetLocalPosition({0, 10, 5});
        node.SetLocalRotation(glm::angleAxis(glm::radians(-60.0f), glm::vec3(1, 0, 0)));
        Camera& camera = node.AddBehaviour<Camera>();
        // These three questions make the camera compute its matrices before the change; otherwise
        // there would be nothing stale to catch.
        const std::uint64_t before = camera.ViewRevision();
        const glm::vec3 screenBefore = camera.WorldToScreenPoint(world);
        const Ray rayBefore = camera.ScreenPointToRay(screenPoint);
        change.apply(parent, node, camera);
        EXPECT_NE(camera.ViewRevision(), before) << change.name;
        // A second camera made after the change knows nothing from before it.
        Camera& fresh = node.AddBehaviour<Camera>();
        // Both cameras sit on the same node and so share its pose; the settings have to be copied
        // by hand. A new view setting needs a line here, or the two would differ for the wrong
        // reason.
        fresh.orthographic = camera.orthographic;
        fresh.fieldOfView = camera.fieldOfView;
        fresh.orthographicSize = camera.orthographicSize;
        fresh.nearPlane = camera.nearPlane;
        fresh.farPlane = camera.farPlane;
        fresh.viewportSize = camera.viewportSize;
        fresh.lensShift = camera.lensShift;
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        // Compared exactly, without a tolerance: the same inputs must give the same result,
        // whether the matrices were kept or newly made.
        EXPECT_EQ(screen, fresh.WorldToScreenPoint(world)) << change.name;
        const Ray ray = camera.ScreenPointToRay(screenPoint);
        const Ray freshRay = fresh.ScreenPointToRay(screenPoint);
        EXPECT_EQ(ray.origin, freshRay.origin) << change.name;
        EXPECT_EQ(ray.direction, freshRay.direction) << change.name;
        // Near and far planes move no screen point, but where a ray starts.
        EXPECT_TRUE(screen != screenBefore || ray.origin != rayBefore.origin ||
                    ray.direction != rayBefore.direction)
            << change.name;
    }
}

TEST(Camera, AnUnchangedViewKeepsItsRevision) {
    Scene scene;
    Node& node = scene.CreateNode("camera");
    Camera& camera = node.AddBehaviour<Camera>();
    const std::uint64_t revision = camera.ViewRevision();
    camera.ScreenPointToRay({10.0f, 20.0f});
    // Writes the value it already has, which must not count as a change.
    camera.fieldOfView = camera.fieldOfView;
    node.SetLocalScale({2, 2, 2});  // a camera's view ignores its scale, but may look again
    scene.CreateNode("elsewhere").SetLocalPosition({3, 0, 0});
    // Allows one step in all for the three lines above, which leaves room for the scale change
    // alone; moving an unrelated node must not add another.
    EXPECT_LE(camera.ViewRevision(), revision + 1);
    const std::uint64_t settled = camera.ViewRevision();
    camera.WorldToScreenPoint({0, 0, -1});
    // Asking for the revision has settled the view, so a further question must leave the number
    // exactly as it is.
    EXPECT_EQ(camera.ViewRevision(), settled);
}

}  // namespace
}  // namespace engine
