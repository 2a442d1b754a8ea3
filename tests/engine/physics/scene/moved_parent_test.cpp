#include <gtest/gtest.h>

#include "engine/physics/scene/physics_scene.h"
#include "engine/physics/scene/rigid_body.h"
#include "tests/support/scene_fixture.h"

namespace engine {
namespace {

class MovedParentTest : public testing_support::SceneFixture {
protected:
    MovedParentTest() {
        physics.World().SetGravity({0, 0, 0});
        scene.SetPhysics(&physics);
    }
    ~MovedParentTest() override { scene.SetPhysics(nullptr); }

    PhysicsScene physics;
};

// Templates are built at the origin and then moved into place by their root: bodies below the
// root have to come along, and keep their local offsets.
TEST_F(MovedParentTest, ABodyFollowsWhenAParentOfItsNodeIsMoved) {
    Node& root = scene.CreateNode("root");
    Node& child = root.CreateChild("child");
    child.SetLocalPosition({0, 1, 0});
    BodyDef def;
    def.kinematic = true;
    RigidBody& body = child.AddBehaviour<RigidBody>(physics, def);
    Frames(1);
    root.SetWorldPosition({5, 0, 2});
    Frames(2);
    EXPECT_EQ(child.WorldPosition(), glm::vec3(5, 1, 2));
    EXPECT_EQ(child.LocalPosition(), glm::vec3(0, 1, 0));

    body.SetVelocity({0, 6, 0});
    Frames(10);  // a sixth of a second at 6 units per second
    EXPECT_NEAR(child.LocalPosition().y, 2.0f, 1e-4f);
    EXPECT_NEAR(child.WorldPosition().x, 5.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
