/*
 * Real worlds are stepped through the shared fixture to check when a contact is reported: once
 * when a pair begins to touch, not again while it lasts, and anew after a separation. StepFor
 * appends each step's events to one list and ContactsOf counts a body's entries in it, so the
 * counts cover the whole test so far. The last two tests cover pairs that must report nothing,
 * kept apart by layer or by being kinematic.
 */
#include <functional>
#include <glm/geometric.hpp>
#include <string>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using ContactEvents = PhysicsFixture;

TEST_F(ContactEvents, DroppedBoxIsReportedOnceToEachBodyWhileItRests) {
    int marker = 0;
    BodyDef def;
    def.user = &marker;
    const BodyId box = Spawn({0.0f, 2.0f, 0.0f}, def);

    // The bottom face starts 1.5 above the ground, so it lands after sqrt(2 * 1.5 / 9.81), about
    // 0.55 s or 33 steps. The 200 or so steps left would show an event repeated at rest.
    StepFor(240);  // Falls for about half a second, then rests.

    ASSERT_EQ(events.contacts.size(), 1u);
    EXPECT_EQ(ContactsOf(box), 1);
    EXPECT_EQ(ContactsOf(ground), 1);
    const ContactEvent& contact = events.contacts.front();
    // Which body comes as a and which as b is not fixed, so the user pointer is read from the side
    // the box is on.
    EXPECT_EQ(contact.a == box ? contact.userA : contact.userB, &marker);
    EXPECT_NEAR(contact.point.y, 0.0f, 0.05f);
    // The normal points from b towards a.
    const glm::vec3 fromBToA = world.Position(contact.a) - world.Position(contact.b);
    EXPECT_GT(glm::dot(contact.normal, fromBToA), 0.0f);
    EXPECT_NEAR(glm::length(contact.normal), 1.0f, 1e-4f);
}

TEST_F(ContactEvents, PairThatSeparatesAndTouchesAgainIsANewContact) {
    const BodyId box = Spawn({0.0f, 0.6f, 0.0f});
    StepFor(60);
    // Lifts the bottom face to 2.5, clear of the ground. The second fall takes about 43 of the 120
    // steps.
    world.SetPosition(box, {0.0f, 3.0f, 0.0f});
    StepFor(120);

    EXPECT_EQ(ContactsOf(box), 2);
}

TEST_F(ContactEvents, TwoBodiesMeetingHeadOnAreReportedOnce) {
    world.SetGravity({0.0f, 0.0f, 0.0f});
    const BodyId left = Spawn({-3.0f, 5.0f, 0.0f});
    const BodyId right = Spawn({3.0f, 5.0f, 0.0f});
    world.SetLinearVelocity(left, {4.0f, 0.0f, 0.0f});
    // The facing sides are 5 apart and close at 8 units per second, so they meet after about 38
    // steps, at x = 0.
    world.SetLinearVelocity(right, {-4.0f, 0.0f, 0.0f});

    StepFor(120);

    ASSERT_EQ(events.contacts.size(), 1u);
    EXPECT_EQ(ContactsOf(left), 1);
    EXPECT_EQ(ContactsOf(right), 1);
    EXPECT_NEAR(events.contacts.front().point.x, 0.0f, 0.05f);
}

// Bullet takes a body out and adds it again to change its flags or layer; a contact that goes on
// through that must not begin again.
TEST_F(ContactEvents, ReaddingARestingBodyDoesNotReportItsContactAgain) {
    struct Case {
        std::string name;
        std::function<void(PhysicsWorld&, BodyId)> change;
    };
    const Case cases[] = {
        {"layer change", [](PhysicsWorld& w, BodyId b) { w.SetLayer(b, 5); }},
        {"kinematic and back",
         [](PhysicsWorld& w, BodyId b) {
             // Both switches come before the next step, so no step sees the box as kinematic, when
             // it would not meet the static ground.
             w.SetKinematic(b, true);
             w.SetKinematic(b, false);
         }},
        {"matrix change elsewhere",
         [](PhysicsWorld& w, BodyId) { w.SetLayerCollision(7, 8, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BodyId box = Spawn({0.0f, 0.6f, 0.0f});
        StepFor(60);
        ASSERT_EQ(ContactsOf(box), 1);

        c.change(world, box);
        StepFor(60);

        EXPECT_EQ(ContactsOf(box), 1);
        // The next case spawns at the same place, so this box must go first. Its old events stay
        // in the list, but they carry its own handle and do not count for the next box.
        world.RemoveBody(box);
    }
}

TEST_F(ContactEvents, LayersOffInTheMatrixNeverMeet) {
    world.SetLayerCollision(GROUND_LAYER, 3, false);
    BodyDef def;
    def.layer = 3;
    const BodyId box = Spawn({0.0f, 2.0f, 0.0f}, def);
    const BodyId control = Spawn({3.0f, 2.0f, 0.0f});  // Layer 0, which meets the ground.

    StepFor(60);

    EXPECT_LT(world.Position(box).y, -1.0f) << "the box should fall through the ground";
    EXPECT_EQ(ContactsOf(box), 0);
    EXPECT_EQ(ContactsOf(control), 1);
}

TEST_F(ContactEvents, KinematicBodiesPassThroughStaticAndKinematicOnes) {
    BodyDef def;
    def.kinematic = true;
    def.linearVelocity = {0.0f, -2.0f, 0.0f};
    const BodyId sinking = Spawn({0.0f, 0.5f, 0.0f}, def);
    def.linearVelocity = {0.0f, 0.0f, 0.0f};
    const BodyId still = Spawn({0.0f, -1.0f, 0.0f}, def);

    StepFor(60);

    EXPECT_TRUE(events.contacts.empty());
    // One second at -2 takes it from 0.5 to -1.5, through the ground and through the still body at
    // -1.
    EXPECT_NEAR(world.Position(sinking).y, -1.5f, 1e-3f);
    EXPECT_EQ(world.Position(still).y, -1.0f);
}

}  // namespace
}  // namespace engine::testing
