/*
 * Rays are cast at bodies whose surfaces are known, and the body, distance, point and normal of
 * each hit are checked. The first tests share a column of static boxes, each on its own layer, so
 * the mask alone decides which one a ray finds. The later ones use the plain fixture for turned
 * boxes, capsules and bodies that exist for rays alone. Most cast without stepping, so a body must
 * be visible to rays as soon as it is made.
 */
#include <algorithm>
#include <string>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

// Down the line x = z = 0: the ground (layer 0, top at y 0), a box on layer 1 (top at 1.5), a box
// on layer 2 (top at 3.5) and a trigger on layer 3 (top at 5.5).
class RayCasts : public PhysicsFixture {
protected:
    RayCasts() {
        world.SetGravity({0.0f, 0.0f, 0.0f});
        // One def serves all three bodies, so what is set for one carries over to the next; the
        // trigger flag therefore comes last.
        BodyDef def;
        def.mass = 0.0f;
        def.layer = 1;
        lower = Spawn({0.0f, 1.0f, 0.0f}, def);
        def.layer = 2;
        upper = Spawn({0.0f, 3.0f, 0.0f}, def);
        def.layer = 3;
        def.trigger = true;
        trigger = Spawn({0.0f, 5.0f, 0.0f}, def);
    }

    static constexpr std::uint32_t Bit(int layer) { return 1u << layer; }

    BodyId lower;
    BodyId upper;
    BodyId trigger;
};

TEST_F(RayCasts, SeeOnlyTheLayersOfTheirMask) {
    struct Case {
        std::string name;
        std::uint32_t mask;
        bool includeTriggers;
        // Points at a fixture member, so that a missing hit can be told apart from a body.
        const BodyId* expected;  // nullptr: no hit.
        // From the ray's start at y = 10 down to the top face: 10 - 1.5 = 8.5 for the lower box.
        float distance;
    };
    const Case cases[] = {
        {"ground only", Bit(0), false, &ground, 10.0f},
        {"lower box only", Bit(1), false, &lower, 8.5f},
        {"nearest of two layers", Bit(1) | Bit(2), false, &upper, 6.5f},
        {"trigger layer, triggers ignored", Bit(3), false, nullptr, 0.0f},
        {"trigger layer, triggers asked for", Bit(3), true, &trigger, 4.5f},
        {"every layer", UINT32_MAX, false, &upper, 6.5f},
        {"empty mask", 0u, true, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RayHit> hit =
            world.RayCast({0.0f, 10.0f, 0.0f}, {0.0f, -3.0f, 0.0f}, c.mask, c.includeTriggers);
        if (c.expected == nullptr) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->body, *c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.y, 10.0f - c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
    }
}

TEST_F(RayCasts, HitALayerThatMeetsNoOtherLayer) {
    for (int layer = 0; layer < 32; ++layer) {
        // This includes layer 9 itself. A ray goes by its own mask, not by the matrix, so the body
        // must still be found.
        world.SetLayerCollision(9, layer, false);
    }
    int owner = 0;
    BodyDef def;
    def.layer = 9;
    def.user = &owner;
    const BodyId loner = Spawn({6.0f, 2.0f, 0.0f}, def);

    const std::optional<RayHit> hit = world.RayCast({6.0f, 10.0f, 0.0f}, {0, -1, 0}, Bit(9));

    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body, loner);
    EXPECT_EQ(hit->user, &owner);
}

TEST_F(RayCasts, HitPreciselyAtAnyRangeAndMissWhenNothingIsThere) {
    for (const float range : {2.0f, 50.0f, 900.0f, 5000.0f}) {
        SCOPED_TRACE(range);
        // Off the box's centre line, towards its +z face at z = 0.5.
        const std::optional<RayHit> hit =
            world.RayCast({0.3f, 1.2f, 0.5f + range}, {0.0f, 0.0f, -1.0f}, Bit(1));
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->body, lower);
        // The tolerance is 0.001 up to a range of 1000 and then grows with it, to 0.005 at 5000,
        // where neighbouring floats are already about 0.0005 apart.
        EXPECT_NEAR(hit->distance, range, 1e-3f * std::max(1.0f, range / 1000.0f));
        EXPECT_NEAR(hit->point.z, 0.5f, 1e-3f * std::max(1.0f, range / 1000.0f));
        EXPECT_NEAR(hit->normal.z, 1.0f, 1e-4f);
    }
    // Starts above the highest top, 5.5, and points up, so even with all layers and triggers there
    // is nothing to hit.
    EXPECT_FALSE(world.RayCast({0.0f, 10.0f, 0.0f}, {0, 1, 0}, UINT32_MAX, true).has_value());
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

using RayOnlyBodies = PhysicsFixture;

// Boxes are met exactly in their own frame, whatever their turn; capsules by the general cast.
TEST_F(PhysicsFixture, RaysMeetTurnedBoxesAndCapsulesWhereTheirSurfacesAre) {
    world.SetGravity({0.0f, 0.0f, 0.0f});
    BodyDef box;
    box.mass = 0.0f;
    box.layer = 5;
    box.shape = BodyShape::Box({1.0f, 0.5f, 2.0f});
    // Turned 90 degrees about y: its 2-unit half length now lies along x.
    box.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // Now spans x from 8 to 12, y from 0.5 to 1.5 and z from -1 to 1. The ray along x therefore
    // enters at 8, and one at z = 1.5 passes beside it, though the unturned box would reach to z =
    // 2.
    const BodyId turned = Spawn({10.0f, 1.0f, 0.0f}, box);
    BodyDef capsule;
    capsule.mass = 0.0f;
    capsule.layer = 6;
    capsule.shape = BodyShape::Capsule(0.5f, 2.0f);
    const BodyId pill = Spawn({0.0f, 1.0f, 10.0f}, capsule);

    const auto side = world.RayCast({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 1u << 5);
    ASSERT_TRUE(side.has_value());
    EXPECT_EQ(side->body, turned);
    EXPECT_NEAR(side->distance, 8.0f, 1e-4f);
    EXPECT_NEAR(side->normal.x, -1.0f, 1e-4f);
    const auto top = world.RayCast({10.5f, 9.0f, 0.5f}, {0.0f, -1.0f, 0.0f}, 1u << 5);
    ASSERT_TRUE(top.has_value());
    EXPECT_NEAR(top->point.y, 1.5f, 1e-4f);
    EXPECT_NEAR(top->normal.y, 1.0f, 1e-4f);
    EXPECT_FALSE(world.RayCast({10.0f, 1.0f, 1.5f}, {1.0f, 0.0f, 0.0f}, 1u << 5).has_value())
        << "beside the turned box, where the unturned one would have been";

    const auto round = world.RayCast({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 1u << 6);
    ASSERT_TRUE(round.has_value());
    EXPECT_EQ(round->body, pill);
    // The ray runs at the height of the capsule's centre and meets its round side one radius
    // early: 10 - 0.5.
    EXPECT_NEAR(round->distance, 9.5f, 1e-3f);
}

TEST_F(RayOnlyBodies, AreSeenByRaysAndMetByNothing) {
    BodyDef plane;
    plane.shape = BodyShape::Box({5.0f, 0.5f, 5.0f});
    plane.mass = 0.0f;
    plane.layer = 3;
    // The layers still collide in the matrix, so this flag alone keeps the box from landing on the
    // plane.
    plane.rayOnly = true;
    const BodyId drag = Spawn({0.0f, 3.0f, 0.0f}, plane);
    const BodyId box = Spawn({0.0f, 5.0f, 0.0f});  // falls through the plane to the ground

    // The box has 4.5 units to fall, about 58 steps, which leaves a second to come to rest.
    StepFor(120);

    EXPECT_EQ(ContactsOf(drag), 0);
    EXPECT_EQ(ContactsOf(box), 1);  // the ground only
    // Resting on the ground; on the plane's top at 3.5 it would have stopped at y = 4.
    EXPECT_NEAR(world.Position(box).y, 0.5f, 0.05f);
    const std::optional<RayHit> hit = world.RayCast({0.0f, 10.0f, 2.0f}, {0, -1, 0}, 1u << 3);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->body, drag);
}

}  // namespace
}  // namespace engine::testing
