/*
 * These tests follow kinematic bodies through their life: moving by velocity alone, pushing
 * dynamic boxes, switching to and from dynamic, and being teleported. Most set up bodies with the
 * Kinematic helper, step through the fixture, and compare positions with values worked out by hand
 * at 60 steps a second. The last test covers refused calls and stale handles.
 */
#include <glm/geometric.hpp>
#include <stdexcept>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using KinematicBodies = PhysicsFixture;

// The position is left out because Spawn overwrites it. The mass keeps its default, so these
// bodies can later be switched to dynamic.
BodyDef Kinematic(glm::vec3 velocity) {
    BodyDef def;
    def.kinematic = true;
    def.linearVelocity = velocity;
    return def;
}

TEST_F(KinematicBodies, MoveByTheirVelocityAndIgnoreGravity) {
    const BodyId column = Spawn({0.0f, 3.0f, 0.0f}, Kinematic({2.0f, 0.0f, -1.0f}));

    StepFor(60);

    const glm::vec3 position = world.Position(column);
    EXPECT_NEAR(position.x, 2.0f, 1e-4f);
    // Exact, since neither gravity nor velocity acts on y; x and z add up 60 rounded steps and
    // need a tolerance.
    EXPECT_EQ(position.y, 3.0f);
    EXPECT_NEAR(position.z, -1.0f, 1e-4f);
    EXPECT_EQ(world.LinearVelocity(column), glm::vec3(2.0f, 0.0f, -1.0f));
}

TEST_F(KinematicBodies, PushDynamicBodiesOutOfTheirWay) {
    BodyDef def = Kinematic({2.0f, 0.0f, 0.0f});
    def.shape = BodyShape::Box({0.5f, 1.0f, 1.0f});
    const BodyId pusher = Spawn({-2.0f, 1.0f, 0.0f}, def);
    const BodyId box = Spawn({0.0f, 0.5f, 0.0f});
    StepFor(30);  // The box settles; the pusher is still 0.5 units away.

    StepFor(90);  // The pusher travels 3 more units, to x = 2.

    EXPECT_NEAR(world.Position(pusher).x, 2.0f, 1e-4f) << "nothing slows a kinematic body";
    // With the pusher at x = 2 its front face is at 2.5, which puts the centre of a unit box ahead
    // of it at about 3. The 0.1 left over allows for some overlap.
    EXPECT_GT(world.Position(box).x, 2.9f) << "the box should stay ahead of the pusher";
    // The pusher's bottom face lies at ground height too, but a kinematic body does not meet a
    // static one, so the box is its one contact.
    EXPECT_EQ(ContactsOf(pusher), 1) << "pushing is one contact, however long it lasts";
}

TEST_F(KinematicBodies, SwitchedToDynamicAtRestThenLaunchedFliesLikeAProjectile) {
    const BodyId car = Spawn({0.0f, 0.5f, 0.0f}, Kinematic({5.0f, 0.0f, 0.0f}));
    StepFor(6);
    const glm::vec3 start = world.Position(car);

    world.SetKinematic(car, false);
    EXPECT_FALSE(world.IsKinematic(car));
    EXPECT_EQ(world.LinearVelocity(car), glm::vec3(0.0f)) << "a switch starts at rest";
    // Must follow the switch, which clears the velocity.
    world.SetLinearVelocity(car, {3.0f, 6.0f, -2.0f});
    StepFor(30);  // Half a second in the air.

    // 30 steps. Adding gravity to the velocity before moving falls below the true parabola by 9.81
    // * 0.5 / 120, about 0.04, which the tolerance on y has to cover.
    const float t = 0.5f;
    const glm::vec3 expected =
        start + glm::vec3(3.0f, 6.0f, -2.0f) * t + 0.5f * glm::vec3(0.0f, -9.81f, 0.0f) * t * t;
    const glm::vec3 position = world.Position(car);
    EXPECT_NEAR(position.x, expected.x, 0.01f);
    EXPECT_NEAR(position.y, expected.y, 0.06f);  // One step of gravity's lag, at most.
    EXPECT_NEAR(position.z, expected.z, 0.01f);
}

TEST_F(KinematicBodies, DynamicBodySwitchedToKinematicStopsWhereItIs) {
    const BodyId box = Spawn({0.0f, 5.0f, 0.0f});
    // A third of a second of falling: the box is still near y = 4.4 and moving at over 3 units per
    // second when it is switched.
    StepFor(20);
    const glm::vec3 caught = world.Position(box);

    world.SetKinematic(box, true);
    StepFor(30);

    EXPECT_EQ(world.Position(box), caught);
    EXPECT_EQ(world.LinearVelocity(box), glm::vec3(0.0f));
}

TEST_F(KinematicBodies, TeleportDoesNotStrikeWhatItLandsBeside) {
    const BodyId box = Spawn({0.0f, 0.5f, 0.0f});
    const BodyId column = Spawn({-5.0f, 0.5f, 0.0f}, Kinematic({0.0f, 0.0f, 0.0f}));
    StepFor(30);

    // Taken as motion, 4 units in one step would be 240 units per second and would throw the box
    // away.
    world.SetPosition(column, {-1.0f, 0.5f, 0.0f});  // Face to face with the box.
    StepFor(30);

    EXPECT_NEAR(world.Position(box).x, 0.0f, 1e-3f);
}

TEST_F(KinematicBodies, MisuseThrowsWithAHint) {
    BodyDef massless = Kinematic({0.0f, 0.0f, 0.0f});
    massless.mass = 0.0f;
    const BodyId column = Spawn({0.0f, 2.0f, 0.0f}, massless);
    // A body without mass may be kinematic but cannot become dynamic.
    EXPECT_THROW(world.SetKinematic(column, false), std::logic_error);
    EXPECT_THROW(world.SetLinearVelocity(ground, {1.0f, 0.0f, 0.0f}), std::logic_error);
    EXPECT_THROW(world.SetKinematic(ground, true), std::logic_error);
    world.RemoveBody(column);
    EXPECT_FALSE(world.IsValid(column));
    EXPECT_THROW(world.Position(column), std::invalid_argument);
    const BodyId reused = Spawn({0.0f, 2.0f, 0.0f});
    EXPECT_TRUE(world.IsValid(reused));
    EXPECT_FALSE(world.IsValid(column)) << "a reused slot must not revive an old handle";
}

}  // namespace
}  // namespace engine::testing
