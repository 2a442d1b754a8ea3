#include "game/camera/camera_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/node.h"
#include "tests/support/scene_fixture.h"

namespace game {
namespace {

class CameraManagerTest : public testing_support::SceneFixture {
protected:
    engine::Camera& camera = scene.CreateNode("Main Camera").AddBehaviour<engine::Camera>();
    CameraManager& manager = camera.node().AddBehaviour<CameraManager>();

    void SetUp() override {
        manager.camera = engine::HandleTo(camera);
        manager.viewRange = {50.0f, 60.0f};
        camera.fieldOfView = 50.0f;
        Frames(1);  // a frame time for the calls
    }
};

TEST_F(CameraManagerTest, EachCallMovesAFractionOfTheWayToTheViewForThePull) {
    struct Case {
        float speed;  // per second; frame time is 1/60 s
        float scale;
        float expected;
    };
    const std::vector<Case> cases = {
        {6.0f, 1.0f, 51.0f},    // a tenth of the way to 60
        {6.0f, 0.5f, 50.5f},    // a tenth of the way to 55
        {6.0f, 2.0f, 52.0f},    // the pull is not clamped: towards 70
        {60.0f, 0.3f, 53.0f},   // speed x frame time of 1 reaches the target at once
        {600.0f, 0.3f, 53.0f},  // and more than 1 does not overshoot
        {0.0f, 1.0f, 50.0f},    // no speed, no change
        {-6.0f, 1.0f, 50.0f},   // a negative fraction counts as none
    };
    for (const Case& c : cases) {
        camera.fieldOfView = 50.0f;
        manager.speed = c.speed;
        manager.UpdateCameraView(c.scale);
        EXPECT_NEAR(camera.fieldOfView, c.expected, 1e-4f) << c.speed << " " << c.scale;
    }
}

TEST_F(CameraManagerTest, TheViewWidensDuringAPullAndNarrowsBackAtRest) {
    manager.speed = 4.0f;
    float last = camera.fieldOfView;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        manager.UpdateCameraView(1.0f);
        EXPECT_GT(camera.fieldOfView, last);
        last = camera.fieldOfView;
    }
    EXPECT_NEAR(camera.fieldOfView, 60.0f, 0.01f);
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        manager.UpdateCameraView(0.0f);
    }
    EXPECT_NEAR(camera.fieldOfView, 50.0f, 0.01f);
}

}  // namespace
}  // namespace game
