#include <gtest/gtest.h>

#include "game/common/animation_name.h"
#include "tests/game/vehicles/vehicles_fixture.h"

namespace game {
namespace {

using State = VehicleState;

// The area lies across z = -4 .. -2 with the default grace time of 1 s.
class ExplosionAreaTest : public testing_support::VehiclesFixture {};

TEST_F(ExplosionAreaTest, AVehicleStayingPastTheGraceTimeOverloadsThenExplodesWithTheEffect) {
    ASSERT_FLOAT_EQ(explosionArea->safeTime, 1.0f);
    Frames(30);
    Vehicle& vehicle = OnBoard(0, 0.0f, -3.0f);
    vehicle.Push({0.0f, 0.0f, 0.0f});  // pushed to a stop inside the area
    const auto handle = engine::HandleTo(vehicle);
    Frames(FramesOf(0.95f));
    EXPECT_EQ(vehicle.State(), State::NORMAL);  // still within its grace time
    const int frames = FramesUntil([&] { return vehicle.State() != State::NORMAL; }, 10);
    EXPECT_EQ(vehicle.State(), State::OVERLOADING);
    EXPECT_LE(frames, 5);  // the first physics step once the second is up
    EXPECT_GE(vehicle.GetPushDuration(), 1.0f);
    EXPECT_TRUE(manager->CheckVehicleMotion());  // however still it stands

    Frames(FramesOf(ClipLength(AnimationName::VEHICLE_OVERLOAD)) + 2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Played(EXPLOSION), 1);
    EXPECT_EQ(container->RemainGrades()[0], 0);
    EXPECT_FALSE(manager->CheckVehicleMotion());
}

TEST_F(ExplosionAreaTest, AVehicleThatWasNeverPushedOverloadsAtOnce) {
    Frames(FramesOf(1.5f));  // the game has run longer than the grace time
    Vehicle& vehicle = OnBoard(1, 0.0f, -3.0f);
    EXPECT_EQ(vehicle.PushTime(), 0.0f);
    Frames(2);
    EXPECT_EQ(vehicle.State(), State::OVERLOADING);
}

TEST_F(ExplosionAreaTest, AVehicleThatLeavesBeforeItsClipEndsReturnsToNormal) {
    Frames(FramesOf(1.5f));
    Vehicle& vehicle = OnBoard(0, 0.0f, -3.0f);
    Frames(2);
    ASSERT_EQ(vehicle.State(), State::OVERLOADING);
    vehicle.Push({0.0f, 0.0f, 6.0f});  // out across z = -2
    FramesUntil([&] { return vehicle.State() == State::NORMAL; }, 40);
    EXPECT_GT(vehicle.node().WorldPosition().z, -2.0f);
    Frames(FramesOf(2.0f));
    EXPECT_EQ(vehicle.State(), State::NORMAL);
    EXPECT_EQ(Played(EXPLOSION), 0);
    EXPECT_EQ(container->RemainGrades()[0], 1);
}

TEST_F(ExplosionAreaTest, AVehicleShotThroughWithinItsGraceTimeIsLeftAlone) {
    Frames(FramesOf(1.5f));
    Vehicle& vehicle = OnBoard(0, 0.0f, -1.0f);
    vehicle.Push({0.0f, 0.0f, -8.0f});  // crosses the 2 units of the area in well under 1 s
    bool overloaded = false;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        overloaded = overloaded || vehicle.State() != State::NORMAL;
    }
    EXPECT_LT(vehicle.node().WorldPosition().z, -4.0f);
    EXPECT_FALSE(overloaded);
}

TEST_F(ExplosionAreaTest, AGoldPickupsOverloadIsUndoneByLeavingTheArea) {
    Frames(30);
    Vehicle& vehicle = OnBoard(0, 0.0f, -3.0f);
    vehicle.Push({0.0f, 0.0f, 0.0f});  // within its grace time: the area leaves it alone
    vehicle.SetOverloadingVehicle();   // what a gold pickup does
    vehicle.Push({0.0f, 0.0f, 6.0f});
    FramesUntil([&] { return vehicle.State() == State::NORMAL; }, 40);
    Frames(FramesOf(ClipLength(AnimationName::VEHICLE_OVERLOAD)));
    EXPECT_EQ(vehicle.State(), State::NORMAL);
    EXPECT_EQ(Played(EXPLOSION), 0);
}

TEST_F(ExplosionAreaTest, AnOverloadOutsideTheAreaEndsInTheExplosionAtTheClipsEnd) {
    Vehicle& vehicle = OnBoard(2, 1.0f, 2.0f);
    Frames(10);
    vehicle.SetOverloadingVehicle();
    const auto handle = engine::HandleTo(vehicle);
    Frames(FramesOf(ClipLength(AnimationName::VEHICLE_OVERLOAD)) - 3);
    EXPECT_TRUE(handle);
    EXPECT_EQ(container->RemainGrades()[2], 1);  // counted until it is destroyed
    Frames(5);
    EXPECT_FALSE(handle);
    EXPECT_EQ(container->RemainGrades()[2], 0);
    EXPECT_EQ(Played(EXPLOSION), 1);
}

}  // namespace
}  // namespace game
