#include <chrono>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using BulletStepTime = PhysicsFixture;

// The benchmarks weigh the game's frame against the physics library's own step: the step's
// time must add up over steps and stay within the time the steps took in all.
TEST_F(BulletStepTime, AddsUpOverStepsWithinTheirTime) {
    EXPECT_EQ(world.BulletStepSeconds(), 0.0) << "no step yet";
    for (int i = 0; i < 20; ++i) {
        Spawn({static_cast<float>(i % 5) * 1.5f, 1.0f + static_cast<float>(i / 5) * 1.5f, 0.0f});
    }
    const auto began = std::chrono::steady_clock::now();
    StepFor(30);
    const double stepsTook =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const double afterThirty = world.BulletStepSeconds();
    EXPECT_GT(afterThirty, 0.0);
    EXPECT_LE(afterThirty, stepsTook);
    StepFor(30);
    EXPECT_GT(world.BulletStepSeconds(), afterThirty);
}

}  // namespace
}  // namespace engine::testing
