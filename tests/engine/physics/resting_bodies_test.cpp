#include <functional>
#include <string>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

using RestingBodies = PhysicsFixture;

// Bullet puts bodies at rest to sleep after about two seconds; a sleeping body must still fall
// when what it stands on is moved or taken away.
TEST_F(RestingBodies, FallWhenTheirSupportGoesAway) {
    struct Case {
        std::string name;
        std::function<void(PhysicsWorld&, BodyId)> takeAway;
    };
    const Case cases[] = {
        {"removed", [](PhysicsWorld& w, BodyId s) { w.RemoveBody(s); }},
        {"teleported",
         [](PhysicsWorld& w, BodyId s) {
             w.SetPosition(s, {0.0f, -20.0f, 0.0f});
         }},
        {"moved to a layer it no longer meets",
         [](PhysicsWorld& w, BodyId s) { w.SetLayer(s, 4); }},
    };
    world.SetLayerCollision(0, 4, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BodyDef platform;
        platform.mass = 0.0f;
        platform.shape = BodyShape::Box({1.0f, 0.25f, 1.0f});
        const BodyId support = Spawn({0.0f, 3.0f, 0.0f}, platform);
        const BodyId box = Spawn({0.0f, 3.75f, 0.0f});
        StepFor(240);
        ASSERT_NEAR(world.Position(box).y, 3.75f, 0.01f);

        c.takeAway(world, support);
        StepFor(30);

        EXPECT_LT(world.Position(box).y, 3.0f);
        world.RemoveBody(box);
        if (world.IsValid(support)) {
            world.RemoveBody(support);
        }
    }
}

}  // namespace
}  // namespace engine::testing
