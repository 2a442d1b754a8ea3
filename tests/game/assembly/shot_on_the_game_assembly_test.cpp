// A whole shot on the shipped scene: the board, the vehicles and the slingshot built from
// assets/scene.json, a finger that touches the vehicle on the launch area, pulls it back and lets
// go, and a merge where the shot vehicle hits one of its grade.

#include <gtest/gtest.h>

#include "engine/audio/null_audio_device.h"
#include "engine/rendering/camera.h"
#include "game/assembly/game_assembly.h"
#include "game/board/map_manager.h"
#include "game/common/collided_world.h"
#include "game/common/layer_manager.h"
#include "game/effects/effect_manager.h"
#include "game/shooting/shooter.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {
namespace {

class ShotOnTheGameAssembly : public ::testing::Test {
protected:
    ShotOnTheGameAssembly() {
        game->Common().layers.Init();
        game->Effects().Init();
        game->Vehicles().Init(game->VehicleSpawner().VehicleTypeCount());
        game->Board().Init();
        game->Board().Build(BoardPlan{0, 0, {}});
        game->Shooting().Init();
    }

    void Frame() {
        realTime += 1.0 / 60.0;
        game->Scene().RunFrame(1.0f / 60.0f, realTime);
        game->Scene().pointer().NextFrame();
    }
    // Screen point of a world point through the main camera.
    glm::vec2 Screen(const glm::vec3& world) const {
        return glm::vec2(game->Common().mainCamera.WorldToScreenPoint(world));
    }
    void Touch(bool down, bool up, const glm::vec2& at) {
        engine::Pointer& pointer = game->Scene().pointer();
        pointer.wentDown = down;
        pointer.released = up;
        pointer.held = !up;
        pointer.position = at;
    }
    // Drives the slingshot as the turn machine does: find, drag, release, push.
    void Shoot(Vehicle& vehicle, const glm::vec3& fingerEnd) {
        Shooter& shooter = game->Shooting();
        const glm::vec3 start = vehicle.node().WorldPosition();
        Touch(true, false, Screen(start));
        ASSERT_FALSE(shooter.UpdateFindVehicle(vehicle.node()))
            << "the touch must find the controlled vehicle";
        Frame();
        glm::vec3 force(0.0f);
        for (int i = 1; i <= 10; ++i) {
            const glm::vec3 finger = glm::mix(start, fingerEnd, static_cast<float>(i) / 10.0f);
            Touch(false, false, Screen(finger));
            ASSERT_TRUE(shooter.UpdateDragVehicle(&vehicle.node(), force));
            Frame();
        }
        heldAtRelease = vehicle.node().WorldPosition();
        Touch(false, true, Screen(fingerEnd));
        ASSERT_FALSE(shooter.UpdateDragVehicle(&vehicle.node(), force));
        vehicle.Push(force);
        launch = force;
        Frame();
    }

    double realTime = 0.0;
    engine::NullAudioDevice audio{[this] { return realTime; }};
    std::unique_ptr<GameAssembly> game = GameAssembly::Load(ASSETS_DIR "/scene.json", audio);
    glm::vec3 launch{0.0f};
    glm::vec3 heldAtRelease{0.0f};
};

TEST_F(ShotOnTheGameAssembly, AStraightShotMergesWithTheVehicleOfItsGradeAhead) {
    MapManager& board = game->Board();
    VehicleManager& vehicles = game->VehicleSpawner();
    // The target stands in the board's row nearest the launch area, straight ahead.
    const glm::vec3 spawn = game->Shooting().GetSpawnPosition();
    const glm::vec3 nearest =
        board.GetPos(0, 0).z < board.GetPos(0, 9).z ? board.GetPos(2, 0) : board.GetPos(2, 9);
    const glm::vec3 ahead(spawn.x, nearest.y, nearest.z);
    vehicles.SpawnUncontrolledVehicle(0, ahead);
    Vehicle& shot = vehicles.SpawnControlledVehicle(0, spawn);
    for (int i = 0; i < 30; ++i) {
        Frame();  // both settle; the spawn clips end
    }
    EXPECT_NEAR(shot.node().WorldPosition().x, spawn.x, 1e-4f) << "the launch area holds it";
    // Pull straight back, away from the board.
    const glm::vec3 back = glm::normalize((spawn - ahead) * glm::vec3(1, 0, 1));
    Shoot(shot, spawn + back * 2.5f);
    EXPECT_GT(glm::dot(launch, -back), 0.0f) << "the shot flies towards the board";
    EXPECT_NEAR(launch.x, 0.0f, 1e-3f);
    // The longest pull keeps the vehicle inside the play area's walls.
    const glm::vec3 centre = game->Common().world.node().WorldPosition();
    const float backWall = centre.z - game->Common().world.sizeI.z * 0.5f;
    EXPECT_GT(heldAtRelease.z - 0.85f, backWall);

    const std::vector<int>& composed = game->Vehicles().ComposeGrades();
    for (int i = 0; i < 600 && composed[1] == 0; ++i) {
        Frame();
    }
    EXPECT_EQ(composed[1], 1) << "one merge into grade 2 (index 1)";
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_EQ(game->Vehicles().RemainGrades()[0], 0);
    EXPECT_EQ(game->Vehicles().RemainGrades()[1], 1);
}

}  // namespace
}  // namespace game
