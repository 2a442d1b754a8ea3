// A vehicle's squash and stretch: held by the pull, swinging through when let go, settling still.
#include "game/vehicles/squash_spring.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/node.h"
#include "game/vehicles/vehicle_look.h"
#include "tests/support/scene_fixture.h"

namespace game {
namespace {

// Drives a spring through a held pull, a release or a pop, steps the scene at 60 frames a second,
// and reads the outcome from the look's stretch, where 1 on each axis is rest. Each test gets its
// own node, look and spring.
class SquashSpringTest : public testing_support::SceneFixture {
protected:
    // Declaration order matters: the look is added to this node, and the spring takes the look.
    engine::Node& node = scene.CreateNode("Visual");
    VehicleLook& look =
        node.AddBehaviour<VehicleLook>(glm::vec3(0.5f, 0.4f, 0.75f), glm::vec4(1.0f));
    SquashSpring& spring = node.AddBehaviour<SquashSpring>(look);

    // Holds the pull for `frames` frames, as a drag does every frame.
    void Pull(float pull, int frames) {
        for (int i = 0; i < frames; ++i) {
            spring.Hold(pull);
            Frames(1);
        }
    }
};

TEST_F(SquashSpringTest, APullSquashesTheLookBackHarderTheLongerItIs) {
    Pull(0.5f, 90);
    // A copy, since the second pull changes the look's stretch before the two are compared.
    const glm::vec3 half = look.stretch;
    EXPECT_LT(half.z, 1.0f) << "shorter along its length";
    EXPECT_GT(half.x, 1.0f) << "and wider";
    EXPECT_GT(half.y, 1.0f);
    Pull(1.0f, 90);
    EXPECT_LT(look.stretch.z, half.z);
    EXPECT_NEAR(spring.Squash(), spring.mostHeld, 0.01f) << "settled at the full pull's squash";
}

TEST_F(SquashSpringTest, LetGoItSwingsThroughIntoAStretchAndSettlesAtRest) {
    Pull(1.0f, 90);
    spring.Release();
    float longest = 0.0f;
    // The peak is kept over all 180 frames (3 seconds) because the stretch has gone by the end.
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        longest = std::max(longest, look.stretch.z);
    }
    EXPECT_GT(longest, 1.05f) << "a snap out past its shape";
    // Exact equality, so merely coming close to 1 fails.
    EXPECT_EQ(look.stretch, glm::vec3(1.0f)) << "then still, exactly at rest";
    EXPECT_FALSE(spring.enabled) << "and asleep";
}

TEST_F(SquashSpringTest, APopStretchesFirstThenWobblesDown) {
    spring.Pop(3.0f);
    // About 0.07 seconds, early enough to catch the first swing.
    Frames(4);
    EXPECT_GT(look.stretch.z, 1.0f);
    Frames(240);
    EXPECT_EQ(look.stretch, glm::vec3(1.0f));
}

}  // namespace
}  // namespace game
