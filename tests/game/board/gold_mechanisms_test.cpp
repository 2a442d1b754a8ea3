/*
 * Tests the carriers that run along a track and the gold pickups that lie on cells, in a running
 * world with real vehicles. Both react only to vehicles: a carrier makes the one it hits explode
 * and starts over hidden, and a pickup overloads the one that enters and hides its piece for a
 * while. Both also raise a counter, which the tests read along with the vehicle's state and the
 * visibility of the child node.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"
#include "game/board/gold_controller.h"
#include "game/board/golder_controller.h"
#include "game/vehicles/vehicle_state.h"
#include "tests/game/board/mechanism_fixture.h"

namespace game {
namespace {

// One carrier on a track 4 units long along x, 3 units per second, 0.3 s hidden before each run;
// one gold pickup on the single cell, back 0.5 s after it was taken.
constexpr const char* BOARD = R"({
    "golders": [{"interval": 0.3, "speed": 3, "min": 0.06, "size": [0.5, 0.5, 0.5],
                 "st": [-2, 0, 0], "et": [2, 0, 0]}],
    "gold": {"spawnInterval": 0.5, "clip": {"name": "Show", "length": 0.2, "channels": [
        {"path": "Gold", "property": "scale.y", "curve": [[0, 0], [0.2, 1]]}]}}
})";

class GoldMechanismsTest : public testing::MechanismFixture {
protected:
    GoldMechanismsTest() { board.Init(); }

    engine::Node& Golder() {
        board.BuildGolder();
        return board.golderContainer->Child(0);
    }
    engine::Node& Gold() {
        board.BuildGold();
        return board.goldContainer->Child(0);
    }
    // Accepts either end of the track, x = -2 or x = 2; tests that need the direction of the run
    // read the starting position instead of assuming one.
    static bool AtAnEnd(const engine::Node& golder) {
        return std::abs(std::abs(golder.WorldPosition().x) - 2.0f) < 1e-4f;
    }

    MapManager& board = Board(BOARD);
};

TEST_F(GoldMechanismsTest, ACarrierWaitsHiddenAtAnEndThenShowsAndRuns) {
    engine::Node& golder = Golder();
    engine::Node& renderer = *golder.Find("Renderer");
    EXPECT_TRUE(AtAnEnd(golder));
    EXPECT_FALSE(renderer.ActiveSelf());
    const float start = golder.WorldPosition().x;
    Frames(17);  // 0.28 s
    EXPECT_EQ(golder.WorldPosition().x, start);
    FramesUntil([&] { return renderer.ActiveSelf(); }, 3);
    Frames(20);
    // 20 frames at 3 units per second are 1 unit towards the other end: from -2 to -1, or from 2
    // to 1.
    EXPECT_NEAR(golder.WorldPosition().x, start - std::copysign(1.0f, start) * 1.0f, 0.1f);
}

TEST_F(GoldMechanismsTest, ACarrierExplodesEachVehicleItHitsCountsItAndStartsOverHidden) {
    engine::Node& golder = Golder();
    engine::Node& renderer = *golder.Find("Renderer");
    for (int hit = 1; hit <= 2; ++hit) {
        SCOPED_TRACE(hit);
        FramesUntil([&] { return renderer.ActiveSelf(); }, 30);
        Vehicle& vehicle = SpawnVehicle({0, 0, 0});
        const engine::Handle<Vehicle> handle = engine::HandleTo(vehicle);
        FramesUntil([&] { return !handle || handle->State() == VehicleState::EXPLODING; }, 60);
        // The wait also ends if the vehicle disappears, so this makes sure it is still there and
        // was seen exploding.
        ASSERT_TRUE(handle);
        EXPECT_EQ(Counters().GolderCount(), hit);
        // Hidden, stopped and put at an end of its track at once.
        EXPECT_FALSE(renderer.ActiveSelf());
        EXPECT_TRUE(AtAnEnd(golder));
        EXPECT_EQ(golder.GetBehaviour<engine::RigidBody>()->Velocity(), glm::vec3(0.0f));
        FramesUntil([&] { return !handle; }, 600);  // the exploding vehicle goes by its clip
    }
    EXPECT_EQ(Counters().GolderCount(), 2);
}

TEST_F(GoldMechanismsTest, ABodyThatIsNoVehicleDoesNotStopTheCarrier) {
    engine::Node& golder = Golder();
    engine::Node& renderer = *golder.Find("Renderer");
    FramesUntil([&] { return renderer.ActiveSelf(); }, 30);
    Box("crate", {0, 0, 0});
    // 60 frames carry the carrier 3 of its 4 units: past the crate in the middle but short of the
    // far end, where it would hide anyway.
    Frames(60);
    EXPECT_TRUE(renderer.ActiveSelf());
    EXPECT_EQ(Counters().GolderCount(), 0);
}

TEST_F(GoldMechanismsTest, APickupOverloadsEachVehicleThatEntersAndComesBackAfterTheLast) {
    engine::Node& gold = Gold();
    engine::Node& piece = *gold.Find("Gold");
    Vehicle& first = SpawnVehicle({0, 0, 0});
    Frames(2);
    EXPECT_EQ(first.State(), VehicleState::OVERLOADING);
    EXPECT_EQ(Counters().GoldCount(), 1);
    EXPECT_FALSE(piece.ActiveSelf());

    Frames(18);  // 0.3 s after the first: a second one is taken too and restarts the wait
    Vehicle& second = SpawnVehicle({0, 0.1f, 0});
    Frames(2);
    EXPECT_EQ(second.State(), VehicleState::OVERLOADING);
    EXPECT_EQ(Counters().GoldCount(), 2);
    // This is about 47 frames after the first vehicle but only 27 after the second. Had the second
    // not restarted the 30-frame wait, the piece would already be back.
    Frames(25);  // 0.45 s after the second
    EXPECT_FALSE(piece.ActiveSelf());
    Frames(5);
    EXPECT_TRUE(piece.ActiveSelf());
    // The piece has been back for only a few frames, so the 0.2 s clip (12 frames) is still
    // running.
    EXPECT_TRUE(gold.GetBehaviour<engine::ClipPlayer>()->IsPlaying("Show"));
}

TEST_F(GoldMechanismsTest, ABodyThatIsNoVehicleTakesNoGold) {
    engine::Node& gold = Gold();
    Box("crate", {0, 0, 0});
    Frames(5);
    EXPECT_TRUE(gold.Find("Gold")->ActiveSelf());
    EXPECT_EQ(Counters().GoldCount(), 0);
}

TEST_F(GoldMechanismsTest, GoldLiesOnEveryCellBlockedOrNot) {
    MapManager& grid = Board(R"({"crs": [3, 2], "size": [2, 1],
        "mapGroups": [{"maps": [{"blocks": [[0, 0], [2, 1]]}]}]})");
    grid.Build(BoardPlan{0, 0, {}});
    grid.BuildGold();
    ASSERT_EQ(grid.goldContainer->ChildCount(), 6u);
    // Pickups are children in cell order, so child i lies on cell i, including the blocked cells 0
    // and 5.
    for (int i = 0; i < 6; ++i) {
        engine::Node& pickup = grid.goldContainer->Child(static_cast<std::size_t>(i));
        EXPECT_EQ(pickup.WorldPosition(), grid.GetPos(i));
        EXPECT_NE(pickup.GetBehaviour<GoldController>(), nullptr);
    }
}

}  // namespace
}  // namespace game
