#include "engine/physics/scene/physics_scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/scene/rigid_body.h"
#include "tests/support/scene_fixture.h"

namespace engine {
namespace {

// Writes what the physics tells its node into a shared log.
struct Listener : Behaviour {
    explicit Listener(std::vector<std::string>& l) : log(l) {}
    void OnContactBegin(const Contact& contact) override {
        log.push_back(node().Name() + " touched " + contact.other->Name());
    }
    void OnTriggerEnter(Node& other) override {
        log.push_back(node().Name() + " enter " + other.Name());
    }
    void OnTriggerStay(Node& other) override {
        log.push_back(node().Name() + " stay " + other.Name());
    }
    void OnTriggerExit(Node& other) override {
        log.push_back(node().Name() + " exit " + other.Name());
    }
    std::vector<std::string>& log;
};

class PhysicsSceneTest : public testing_support::SceneFixture {
protected:
    PhysicsSceneTest() {
        physics.World().SetGravity({0, 0, 0});
        scene.SetPhysics(&physics);
    }
    ~PhysicsSceneTest() override { scene.SetPhysics(nullptr); }

    Node& Body(const std::string& name, glm::vec3 position, BodyDef def = {}) {
        Node& node = scene.CreateNode(name);
        node.SetLocalPosition(position);
        node.AddBehaviour<RigidBody>(physics, def);
        node.AddBehaviour<Listener>(log);
        return node;
    }
    std::size_t Count(const std::string& line) const {
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), line));
    }

    PhysicsScene physics;  // goes before the scene's nodes: they are left without bodies
    std::vector<std::string> log;
};

// A body the world refuses leaves nothing behind: the scene steps, and its end frees, only the
// bodies that were made (a refused one once stayed on the list, used after it was freed).
TEST_F(PhysicsSceneTest, ABodyThatCannotBeBuiltLeavesNothingBehind) {
    BodyDef flat;
    flat.shape = BodyShape::Box({0.5f, 0.0f, 0.5f});
    Node& refused = scene.CreateNode("refused");
    EXPECT_THROW(refused.AddBehaviour<RigidBody>(physics, flat), std::invalid_argument);
    EXPECT_EQ(refused.GetBehaviour<RigidBody>(), nullptr);

    Node& a = Body("a", {0, 0, 0});
    a.GetBehaviour<RigidBody>()->SetVelocity({1, 0, 0});
    Frames(30);
    EXPECT_GT(a.WorldPosition().x, 0.4f);
}

TEST_F(PhysicsSceneTest, ANewContactIsToldOnceToEachBodyAndTheNodesFollowTheBodies) {
    Node& a = Body("a", {0, 0, 0});
    Body("b", {3, 0, 0});
    a.GetBehaviour<RigidBody>()->SetVelocity({4, 0, 0});
    Frames(60);
    EXPECT_EQ(Count("a touched b"), 1u);
    EXPECT_EQ(Count("b touched a"), 1u);
    EXPECT_GT(a.WorldPosition().x, 1.0f);  // the node moved with its body
}

TEST_F(PhysicsSceneTest, TriggersTellEnterStayAndExitToBothSides) {
    BodyDef trigger;
    trigger.trigger = true;
    trigger.shape = BodyShape::Box({1, 1, 1});
    Body("area", {0, 0, 0}, trigger);
    Node& car = Body("car", {-3, 0, 0});
    car.GetBehaviour<RigidBody>()->SetVelocity({6, 0, 0});
    Frames(90);
    EXPECT_EQ(Count("area enter car"), 1u);
    EXPECT_EQ(Count("car enter area"), 1u);
    EXPECT_GE(Count("area stay car"), 10u);  // about a third of a second inside
    EXPECT_EQ(Count("area exit car"), 1u);
    EXPECT_EQ(Count("car exit area"), 1u);
}

TEST_F(PhysicsSceneTest, TheGameMovesAndRelayersNodesAndTheBodiesFollow) {
    physics.World().SetLayerCollision(3, 4, false);
    Node& a = Body("a", {0, 0, 0});
    Node& b = Body("b", {10, 0, 0});
    b.SetLayer(4);
    a.SetLayer(3);
    a.SetLocalPosition({9.6f, 0, 0});  // a teleport into b, on a layer that b ignores
    Frames(5);
    EXPECT_EQ(Count("a touched b"), 0u);
    const auto hitB = physics.RayCast({{20, 0, 0}, {-1, 0, 0}}, 1u << 3);
    ASSERT_TRUE(hitB.has_value());
    EXPECT_EQ(hitB->node, &a);  // the ray sees only its mask: b stands nearer
    EXPECT_FALSE(physics.RayCast({{20, 0, 0}, {-1, 0, 0}}, 1u << 7).has_value());
    a.SetLayer(4);
    a.SetLocalPosition({9.6f, 0, 0});
    Frames(5);
    EXPECT_EQ(Count("a touched b"), 1u);
}

TEST_F(PhysicsSceneTest, AKinematicBodySwitchedToDynamicIsLaunchedByItsVelocity) {
    BodyDef def;
    def.kinematic = true;
    Node& car = Body("car", {0, 0, 0}, def);
    RigidBody& body = *car.GetBehaviour<RigidBody>();
    Frames(10);
    EXPECT_EQ(car.WorldPosition(), glm::vec3(0, 0, 0));
    car.SetLocalPosition({0, 0, 2});  // moved on the launch area before the shot
    body.SetKinematic(false);
    body.SetVelocity({0, 0, -6});
    Frames(60);
    EXPECT_NEAR(car.WorldPosition().z, 2.0f - 6.0f, 0.2f);
    EXPECT_NEAR(body.Velocity().z, -6.0f, 0.01f);
}

TEST_F(PhysicsSceneTest, ADeactivatedOrDestroyedNodeLeavesTheWorldAndHearsNothing) {
    Node& a = Body("a", {0, 0, 0});
    Node& b = Body("b", {3, 0, 0});
    a.GetBehaviour<RigidBody>()->SetVelocity({4, 0, 0});
    b.SetActive(false);
    Frames(60);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(b.GetBehaviour<RigidBody>()->InWorld());
    EXPECT_GT(a.WorldPosition().x, 3.0f);  // a passed where b stood
    b.SetActive(true);
    b.Destroy();
    Frames(2);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
