#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

// A box of half extents 0.5 slid along +z, 0.1 above the ground (layer 0): a wall on layer 1 whose
// near face is at z = 5, a trigger on layer 2 and a ray-only plate on layer 1 on the way to it.
class BoxSweeps : public PhysicsFixture {
protected:
    BoxSweeps() {
        world.SetGravity({0.0f, 0.0f, 0.0f});
        BodyDef def;
        def.mass = 0.0f;
        def.layer = 1;
        def.shape = BodyShape::Box({3.0f, 1.0f, 0.5f});
        wall = Spawn({0.0f, 1.0f, 5.5f}, def);
        def.shape = BodyShape::Box({3.0f, 1.0f, 0.1f});
        def.rayOnly = true;
        Spawn({0.0f, 1.0f, 2.0f}, def);
        def.rayOnly = false;
        def.layer = 2;
        def.trigger = true;
        Spawn({0.0f, 1.0f, 3.0f}, def);
    }

    static constexpr std::uint32_t Bit(int layer) { return 1u << layer; }
    static constexpr glm::vec3 HALF{0.5f};
    static constexpr glm::vec3 FROM{0.0f, 0.6f, 0.0f};

    BodyId wall;
};

TEST_F(BoxSweeps, StopWhereTheBoxMeetsTheFirstBodyOfTheMask) {
    const glm::quat straight(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    struct Case {
        std::string name;
        glm::quat rotation;
        glm::vec3 to;
        std::uint32_t mask;
        bool hits;
        float distance;  // of the centre before the contact
    };
    const Case cases[] = {
        {"face on", straight, {0, 0.6f, 10}, Bit(1) | Bit(2), true, 4.5f},
        // Corner first: the half diagonal 0.707 leads.
        {"turned", turned, {0, 0.6f, 10}, Bit(1), true, 5.0f - 0.7071f},
        {"short of the wall", straight, {0, 0.6f, 4}, Bit(1), false, 0.0f},
        {"the wall's layer left out", straight, {0, 0.6f, 10}, Bit(2), false, 0.0f},
        {"the ground below, in the mask", straight, {0, 0.6f, 4}, Bit(0), false, 0.0f},
        {"no move", straight, FROM, UINT32_MAX, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RayHit> hit = world.SweepBox(HALF, c.rotation, FROM, c.to, c.mask);
        ASSERT_EQ(hit.has_value(), c.hits);
        if (c.hits) {
            EXPECT_EQ(hit->body, wall);
            EXPECT_NEAR(hit->distance, c.distance, 0.02f);
            EXPECT_NEAR(hit->point.z, 5.0f, 0.02f);
            EXPECT_NEAR(hit->normal.z, -1.0f, 0.02f);
        }
    }
}

// Two worlds, a box thrown at a wall in each; one is swept through every step.
TEST(BoxSweep, ChangesNothingInTheWorld) {
    struct Course {
        PhysicsWorld world;
        BodyId thrown;
        Course() {
            BodyDef wall;
            wall.mass = 0.0f;
            wall.shape = BodyShape::Box({3.0f, 1.0f, 0.5f});
            wall.position = {0.0f, 0.0f, 3.0f};
            world.CreateBody(wall);
            BodyDef box;
            box.position = {0.3f, 0.0f, 0.0f};
            box.linearVelocity = {0.0f, 0.0f, 6.0f};
            thrown = world.CreateBody(box);
        }
    };
    Course swept;
    Course plain;
    for (int step = 0; step < 90; ++step) {
        swept.world.SweepBox(glm::vec3(0.5f), glm::quat(1, 0, 0, 0), {0, 0, -2}, {0, 0, 10},
                             UINT32_MAX);
        swept.world.Step();
        plain.world.Step();
    }
    EXPECT_EQ(swept.world.Position(swept.thrown), plain.world.Position(plain.thrown));
    EXPECT_EQ(swept.world.LinearVelocity(swept.thrown), plain.world.LinearVelocity(plain.thrown));
}

}  // namespace
}  // namespace engine::testing
