/*
 * Checks the shaking of a vehicle's visual node, which is moved by local offsets while the
 * vehicle's body stays where it is. Shake sets the strength, which the curve turns into a share of
 * the range; frames then move the visual toward targets picked from time to time, and Stop puts it
 * back.
 */
#include "game/vehicles/shaker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/node.h"
#include "tests/game/vehicles/vehicles_fixture.h"

namespace game {
namespace {

// Shakers of up to 0.1 x 0 x 0.2 units at full strength, a new target every 0.05 s.
class ShakerTest : public testing_support::VehiclesFixture {
protected:
    // The curve is a straight line from 0 to 1, so strength and share of the range are equal.
    // Despite its name, `frequency` is the time in seconds between targets.
    ShakerTest()
        : VehiclesFixture({{"shaker",
                            {{"curve", {{0, 0}, {1, 1}}},
                             {"range", {0.1, 0, 0.2}},
                             {"frequency", 0.05},
                             {"moveSpeed", 30}}}}) {}
};

TEST_F(ShakerTest, ADraggedVehicleShakesWithinItsRangeTimesTheCurveAndStopsAtRest) {
    Vehicle& vehicle = OnLaunch(0, 0.0f, 3.0f);
    Shaker& shaker = vehicle.Shaker();
    engine::Node& visual = shaker.node();
    ASSERT_NE(&visual, &vehicle.node());
    Frames(30);
    EXPECT_EQ(visual.LocalPosition(), glm::vec3(0.0f));  // still until dragged

    float furthestX = 0.0f, furthestZ = 0.0f;
    for (int i = 0; i < 120; ++i) {
        shaker.Shake(0.5f);  // half strength: half the range
        Frames(1);
        furthestX = std::max(furthestX, std::abs(visual.LocalPosition().x));
        furthestZ = std::max(furthestZ, std::abs(visual.LocalPosition().z));
        ASSERT_EQ(visual.LocalPosition().y, 0.0f);
    }
    // Half strength gives 0.5 * 0.1 = 0.05 along x and 0.5 * 0.2 = 0.1 along z.
    EXPECT_LE(furthestX, 0.05f);
    EXPECT_LE(furthestZ, 0.1f);
    EXPECT_GT(furthestZ, 0.02f);                                                // it did shake
    EXPECT_EQ(vehicle.node().WorldPosition(), glm::vec3(0.0f, Rest(0), 3.0f));  // the body stays

    shaker.Stop();
    // Checked before another frame runs: Stop itself recentres the visual.
    EXPECT_EQ(visual.LocalPosition(), glm::vec3(0.0f));
    Frames(10);
    EXPECT_EQ(visual.LocalPosition(), glm::vec3(0.0f));
}

TEST_F(ShakerTest, AtZeroStrengthTheCurveGivesNoShake) {
    Shaker& shaker = OnLaunch(0, 0.0f, 3.0f).Shaker();
    for (int i = 0; i < 30; ++i) {
        shaker.Shake(0.0f);
        Frames(1);
        ASSERT_EQ(shaker.node().LocalPosition(), glm::vec3(0.0f));
    }
}

TEST_F(ShakerTest, ATargetIsKeptForAtLeastThePeriod) {
    Shaker& shaker = OnLaunch(0, 0.0f, 3.0f).Shaker();
    shaker.frequency = 0.5f;
    // One call is enough; the shaking goes on until it is stopped.
    shaker.Shake(1.0f);
    // 0.6 s is longer than the 0.5 s period, so a target has been chosen by now.
    Frames(FramesOf(0.6f));
    const glm::vec3 target = shaker.target;
    const float chosen = shaker.prevTime;
    ASSERT_GT(chosen, 0.0f);
    while (realTime_ - chosen < 0.5) {
        EXPECT_EQ(shaker.target, target);
        Frames(1);
    }
    // The loop ends as soon as the period is over, so the shaker needs one more frame to choose
    // again.
    Frames(1);
    EXPECT_NE(shaker.target, target);
}

}  // namespace
}  // namespace game
