#include <gtest/gtest.h>

#include "engine/physics/scene/physics_scene.h"
#include "engine/physics/scene/rigid_body.h"
#include "tests/support/scene_fixture.h"

namespace engine {
namespace {

// A body at rest is put to sleep, and the bridge then leaves its node alone; the game must still
// be able to pick it up, and a body woken by a blow must carry its node along again.
class SleepingBodyTest : public testing_support::SceneFixture {
protected:
    SleepingBodyTest() {
        scene.SetPhysics(&physics);
        BodyDef ground;
        ground.mass = 0.0f;
        ground.shape = BodyShape::Box({20.0f, 0.5f, 20.0f});
        floor.SetLocalPosition({0, -0.5f, 0});
        floor.AddBehaviour<RigidBody>(physics, ground);
        box.SetLocalPosition({0, 0.6f, 0});
        body = &box.AddBehaviour<RigidBody>(physics, BodyDef{});
        FramesUntil([this] { return body->IsAsleep(); });
        EXPECT_NEAR(box.WorldPosition().y, 0.5f, 0.01f) << "the box rests on the floor";
    }
    ~SleepingBodyTest() override { scene.SetPhysics(nullptr); }

    PhysicsScene physics;
    Node& floor = scene.CreateNode("floor");
    Node& box = scene.CreateNode("box");
    RigidBody* body = nullptr;
};

TEST_F(SleepingBodyTest, StaysWhereItIsUntilTheGameMovesItsNode) {
    const glm::vec3 rest = box.WorldPosition();
    Frames(30);
    EXPECT_TRUE(body->IsAsleep());
    EXPECT_EQ(box.WorldPosition(), rest);

    box.SetLocalPosition({3, 2, 0});  // picked up and dropped elsewhere
    Frames(1);
    EXPECT_FALSE(body->IsAsleep());
    EXPECT_NEAR(box.WorldPosition().x, 3.0f, 1e-4f);
    FramesUntil([this] { return body->IsAsleep(); });
    EXPECT_NEAR(box.WorldPosition().y, 0.5f, 0.01f) << "it fell from where the game put it";
}

TEST_F(SleepingBodyTest, FollowsAMovedParentAndItsNodeFollowsAWakingBlow) {
    Node& holder = scene.CreateNode("holder");
    box.SetParent(holder);
    Frames(1);
    ASSERT_TRUE(body->IsAsleep()) << "a new parent in the same place is no move";
    holder.SetLocalPosition({-4, 0, 0});
    Frames(1);
    EXPECT_NEAR(box.WorldPosition().x, -4.0f, 0.01f);
    FramesUntil([this] { return body->IsAsleep(); });

    body->SetVelocity({6, 0, 0});
    Frames(10);
    EXPECT_GT(box.WorldPosition().x, -3.5f) << "the node moves with the woken body";
}

}  // namespace
}  // namespace engine
