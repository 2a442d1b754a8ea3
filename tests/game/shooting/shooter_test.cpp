#include "game/shooting/shooter.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node.h"
#include "game/shooting/drag_geometry.h"
#include "tests/game/shooting/shooting_fixture.h"

namespace game {
namespace {

// The launch area of the game's data: the vehicle rests 1 behind dragStart, a pull runs from
// 1 + 1 to 1 + 2.5, the cone is 60 degrees wide, the speed factor is 2.7 + 1.3 x the normalised
// pull.
constexpr float REST = 1.0f;
constexpr float NEAREST = REST + 1.0f;
constexpr float FARTHEST = REST + 2.5f;
constexpr float Factor(float normalForce) {
    return 2.7f + 1.3f * normalForce;
}

const glm::vec3 BACKWARD{0, 0, -1};
const glm::vec3 FORWARD{0, 0, 1};

glm::vec2 Flat(const glm::vec3& v) {
    return {v.x, v.z};
}

float TurnAboutUp(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * FORWARD;
    return glm::degrees(std::atan2(forward.x, forward.z));
}

class ShooterTest : public testing_support::ShootingFixture {
protected:
    ShooterTest() : vehicle(SpawnVehicle()) {}
    // Takes the vehicle: a touch going down on it.
    void Take() { ASSERT_FALSE(Find(vehicle.WorldPosition())); }
    glm::vec3 Anchor() const { return shooter->dragStart->WorldPosition(); }
    float PullOf(const engine::Node& node) const {
        return glm::distance(node.WorldPosition(), Anchor());
    }

    engine::Node& vehicle;
};

TEST_F(ShooterTest, OnlyATouchThatGoesDownOnTheVehicleTakesIt) {
    EXPECT_FALSE(shooter->pointer->ActiveSelf());
    EXPECT_TRUE(Find(vehicle.WorldPosition() + glm::vec3(3, 0, 0)));  // down on the ground
    EXPECT_FALSE(shooter->isHit);
    // Slid onto the vehicle while held: nothing went down, so no ray is even cast.
    const engine::Ray before = shooter->ray;
    EXPECT_TRUE(Find(vehicle.WorldPosition(), false));
    EXPECT_FALSE(shooter->isHit);
    EXPECT_EQ(shooter->ray.origin, before.origin);
    EXPECT_EQ(shooter->ray.direction, before.direction);
    EXPECT_FALSE(shooter->pointer->ActiveSelf());
    // Down on another body of the controlled layer: not the vehicle handed to the shooter.
    engine::Node& other = SpawnVehicle();
    other.SetLocalPosition(vehicle.WorldPosition() + glm::vec3(1.5f, 0, 0));
    heldVehicle = engine::HandleTo(vehicle);
    Frames(1);
    EXPECT_TRUE(Find(other.WorldPosition()));
    EXPECT_TRUE(shooter->isHit);
    EXPECT_FALSE(shooter->pointer->ActiveSelf());

    EXPECT_FALSE(Find(vehicle.WorldPosition()));
    EXPECT_FALSE(shooter->pointer->ActiveSelf()) << "no route while letting go would cancel";
    glm::vec3 force(0.0f);
    EXPECT_TRUE(Drag(GroundPoint(0.0f, 2.0f), force));
    EXPECT_TRUE(shooter->pointer->ActiveSelf()) << "the route shows once the pull would shoot";
}

struct DragCase {
    const char* name;
    float cone;     // degrees
    float degrees;  // where the finger is, turned from straight back
    float pull;     // how far from dragStart the finger is
    float aim;      // expected turn of the vehicle and the pointer
    float held;     // expected distance of the vehicle from dragStart
};

class ShooterDragTest : public ShooterTest, public testing::WithParamInterface<DragCase> {};

TEST_P(ShooterDragTest, HoldsTheVehicleOnTheAimWithinTheConeAndThePullLimits) {
    const DragCase c = GetParam();
    Take();
    glm::vec3 force(-1.0f);
    EXPECT_TRUE(Drag(GroundPoint(c.degrees, c.pull), force, c.cone));
    EXPECT_EQ(force, glm::vec3(0.0f));

    EXPECT_NEAR(TurnAboutUp(vehicle.WorldRotation()), c.aim, 0.05f);
    EXPECT_NEAR(TurnAboutUp(shooter->pointer->WorldRotation()), c.aim, 0.05f);
    const glm::vec3 expected = Anchor() + DragGeometry::AimRotation(c.aim) * BACKWARD * c.held;
    EXPECT_NEAR(glm::distance(vehicle.WorldPosition(), expected), 0.0f, 0.01f);
    EXPECT_NEAR(shooter->NormalForce(), c.held / FARTHEST, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Pulls, ShooterDragTest,
    testing::Values(DragCase{"StraightBack", 60, 0, 2.0f, 0, 2.0f},
                    DragCase{"Aimed", 60, 20, 2.5f, 20, 2.5f},
                    DragCase{"AimedTheOtherWay", 60, -12, 2.5f, -12, 2.5f},
                    DragCase{"BeyondTheFarLimit", 60, 0, 5.0f, 0, FARTHEST},
                    DragCase{"NearerThanTheNearLimit", 60, 0, 0.5f, 0, NEAREST},
                    DragCase{"BeyondTheCone", 60, 50, 3.0f, 30, 3.0f},
                    DragCase{"BeyondTheConeTheOtherWay", 60, -70, 3.0f, -30, 3.0f},
                    DragCase{"ConeOfNoWidth", 0, 25, 3.0f, 0, 3.0f}),
    [](const testing::TestParamInfo<DragCase>& param) { return std::string(param.param.name); });

TEST_F(ShooterTest, ReleaseLaunchesForwardAlongTheAimAtTheCurvesSpeed) {
    Take();
    glm::vec3 force;
    Drag(GroundPoint(15, 2.8f), force);
    ASSERT_TRUE(effects->smoke->ActiveSelf());  // the drag smoke follows the vehicle
    EXPECT_NEAR(glm::distance(effects->smoke->WorldPosition(), vehicle.WorldPosition()), 0, 1e-4f);

    force = Release(GroundPoint(15, 2.8f));
    const glm::vec3 along = DragGeometry::AimRotation(15) * FORWARD;
    EXPECT_NEAR(glm::distance(glm::normalize(force), along), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(force), 2.8f * Factor(2.8f / FARTHEST), 0.01f);
    EXPECT_FALSE(shooter->pointer->ActiveSelf());
    EXPECT_FALSE(effects->smoke->ActiveSelf());
    EXPECT_NEAR(shooter->NormalForce(), 2.8f / FARTHEST, 1e-3f);  // kept after the drag

    // Pushed as the game pushes it: the vehicle runs along the aim at that speed.
    auto& body = *vehicle.GetBehaviour<engine::RigidBody>();
    const glm::vec3 from = vehicle.WorldPosition();
    body.SetKinematic(false);
    body.SetVelocity(force);
    Frames(30);
    // Along the ground (the box rests on it).
    const glm::vec3 moved = (vehicle.WorldPosition() - from) * glm::vec3(1, 0, 1);
    EXPECT_NEAR(glm::length(moved), 0.5f * glm::length(force), 0.1f);
    EXPECT_GT(glm::dot(glm::normalize(moved), along), 0.999f);
}

TEST_F(ShooterTest, AReleaseBeforeAnyDragFrameShootsFromTheSpawnPointWithTheLastPull) {
    Take();
    // Lifted far behind, with no drag frame between: the pull is still 0, the factor at the start
    // of the curve.
    EXPECT_NEAR(glm::distance(Release(GroundPoint(0, FARTHEST)), FORWARD * REST * Factor(0)), 0,
                1e-4f);
    EXPECT_FALSE(shooter->DragCancelled());

    glm::vec3 force;
    Take();
    Drag(GroundPoint(0, 3.0f), force);
    vehicle.SetWorldPosition(shooter->GetSpawnPosition());  // the next vehicle, say
    vehicle.SetWorldRotation(glm::quat(1, 0, 0, 0));
    Frames(1);  // its body follows in the next physics step
    Take();
    // The pull of the previous drag carries over.
    EXPECT_NEAR(
        glm::distance(Release(GroundPoint(0, FARTHEST)), FORWARD * REST * Factor(3.0f / FARTHEST)),
        0, 1e-3f);
}

struct CancelCase {
    const char* name;
    std::vector<glm::vec2> drag;  // finger offsets from the press, pixels, one per drag frame
    glm::vec2 lifted;             // where the finger leaves, from the press, pixels
    bool cancels;
};

class ShooterCancels : public ShooterTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(ShooterCancels, AReleaseInsideTheDeadZoneIsNoShot) {
    const glm::vec2 press = Screen(vehicle.WorldPosition());
    Take();
    glm::vec3 force(-1.0f);
    for (const glm::vec2 offset : GetParam().drag) {
        Finger(press + offset, false, true, false);
        ASSERT_TRUE(shooter->UpdateDragVehicle(heldVehicle.Get(), force));
        Frames(1);
    }
    Finger(press + GetParam().lifted, false, false, true);
    force = glm::vec3(-1.0f);
    EXPECT_FALSE(shooter->UpdateDragVehicle(heldVehicle.Get(), force));
    Frames(1);
    EXPECT_EQ(shooter->DragCancelled(), GetParam().cancels);
    EXPECT_FALSE(shooter->pointer->ActiveSelf()) << "the route preview is gone";
    EXPECT_FALSE(effects->smoke->ActiveSelf());
    if (GetParam().cancels) {
        EXPECT_EQ(force, glm::vec3(0.0f));
        EXPECT_NEAR(glm::distance(vehicle.WorldPosition(), shooter->GetSpawnPosition()), 0, 1e-4f);
        EXPECT_NEAR(TurnAboutUp(vehicle.WorldRotation()), 0, 1e-3f);
    } else {
        EXPECT_GT(glm::length(force), 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Releases, ShooterCancels,
    ::testing::Values(CancelCase{"Tap", {}, {0, 0}, true},
                      CancelCase{"Jitter", {{2, -1}, {-1, -3}}, {1, -2}, true},
                      CancelCase{
                          "PulledAsideAndBack", {{0, -60}, {80, -90}, {10, -5}}, {2, 2}, true},
                      CancelCase{"PulledBack", {{0, -30}, {0, -60}}, {0, -60}, false},
                      CancelCase{"LiftedAwayWithoutADragFrame", {}, {0, -60}, false}),
    [](const ::testing::TestParamInfo<CancelCase>& c) { return std::string(c.param.name); });

TEST_F(ShooterTest, AClickWhosePressAndReleaseShareAFrameEndsTheDragInTheNextOne) {
    engine::Pointer& pointer = scene.pointer();
    pointer.NextFrame();
    pointer.Press(Screen(vehicle.WorldPosition()));
    pointer.Release(Screen(vehicle.WorldPosition()));
    ASSERT_FALSE(shooter->UpdateFindVehicle(vehicle));
    Frames(1);
    pointer.NextFrame();  // no edge in this frame: the release came with the press
    glm::vec3 force(-1.0f);
    EXPECT_FALSE(shooter->UpdateDragVehicle(heldVehicle.Get(), force));
    EXPECT_TRUE(shooter->DragCancelled()) << "a click is a tap";
    EXPECT_EQ(force, glm::vec3(0.0f));
    EXPECT_FALSE(shooter->pointer->ActiveSelf());
}

TEST_F(ShooterTest, AFingerOffTheGroundLeavesEverythingWhereItWas) {
    Take();
    glm::vec3 force;
    Drag(GroundPoint(10, 2.0f), force);
    const glm::vec3 held = vehicle.WorldPosition();
    const glm::vec3 marker = shooter->routes.back()->WorldPosition();

    // The camera turned to the sky: no ground under the finger.
    camera->node().SetLocalRotation(glm::quatLookAt(glm::normalize(glm::vec3(0, 1, 1)), {0, 1, 0}));
    Finger({270, 955}, false, true, false);
    force = glm::vec3(-1.0f);
    EXPECT_TRUE(shooter->UpdateDragVehicle(heldVehicle.Get(), force));
    EXPECT_EQ(force, glm::vec3(0.0f));
    EXPECT_FALSE(shooter->isHit);
    EXPECT_EQ(vehicle.WorldPosition(), held);
    EXPECT_EQ(shooter->routes.back()->WorldPosition(), marker);
    EXPECT_NEAR(shooter->NormalForce(), 2.0f / FARTHEST, 1e-3f);
}

// The dots shown, in order.
std::vector<glm::vec3> ShownDots(const Shooter& shooter) {
    std::vector<glm::vec3> dots;
    for (const engine::Handle<engine::Node>& dot : shooter.routes) {
        if (dot->ActiveSelf()) {
            dots.push_back(dot->WorldPosition());
        }
    }
    return dots;
}

float Across(const glm::vec3& point, const glm::vec3& from, const glm::vec3& along) {
    const glm::vec3 off = (point - from) * glm::vec3(1, 0, 1);
    return glm::length(off - along * glm::dot(off, along));
}

TEST_F(ShooterTest, TheRouteRunsFromTheVehiclesNoseAlongTheAimToWhereItStops) {
    physics.World().SetGravity({0, -9.81f, 0});
    Take();
    glm::vec3 force;
    for (const float degrees : {0.0f, 20.0f}) {
        SCOPED_TRACE(degrees);
        Drag(GroundPoint(degrees, 2.0f), force);
        const glm::vec3 centre = vehicle.WorldPosition();
        const glm::vec3 along = glm::normalize(Anchor() - centre);
        const std::vector<glm::vec3> dots = ShownDots(*shooter);
        ASSERT_GE(dots.size(), 2u);
        EXPECT_LT(dots.size(), shooter->routes.size()) << "a middle pull needs no more";
        // The box's friction 0.5 on the floor's 0.6, no damping: v * v / (2 g 0.3) less the
        // last step's share.
        const float speed = 2.0f * Factor(2.0f / FARTHEST);
        const float slide = speed * speed / (2.0f * 9.81f * 0.3f);
        EXPECT_NEAR(glm::distance(Flat(dots.front()), Flat(centre)), 0.25f, 1e-3f) << "the nose";
        EXPECT_NEAR(glm::distance(Flat(dots.back()), Flat(centre)), slide, 0.1f);
        for (std::size_t i = 0; i < dots.size(); ++i) {
            EXPECT_NEAR(Across(dots[i], centre, along), 0.0f, 1e-3f) << "dot " << i;
            EXPECT_NEAR(dots[i].y, shooter->pointer->WorldPosition().y, 1e-4f);
            if (i > 0) {
                EXPECT_LE(glm::distance(dots[i], dots[i - 1]), shooter->routeSpacing + 1e-4f);
            }
        }
        EXPECT_TRUE(shooter->stopMarker->ActiveSelf());
        EXPECT_FALSE(shooter->hitMarker->ActiveSelf());
        EXPECT_NEAR(glm::distance(Flat(shooter->stopMarker->WorldPosition()), Flat(dots.back())), 0,
                    1e-3f);
    }
}

TEST_F(ShooterTest, TheRouteEndsAtWhatTheVehicleTouchesFirstAndMarksIt) {
    // No gravity, so no friction: the vehicle would slide on until something stops it.
    Take();
    glm::vec3 force;
    // At the cone's edge, the box turned by 30 degrees: its corner meets the right wall's face,
    // 3.2 from the middle, with the centre 0.25 (cos 30 + sin 30) short of it.
    Drag(GroundPoint(30, 10.0f), force);
    ASSERT_TRUE(shooter->hitMarker->ActiveSelf());
    EXPECT_FALSE(shooter->stopMarker->ActiveSelf());
    // The mark stands just short of the wall, wholly in sight.
    const float markRadius = 0.5f * shooter->hitMarker->LocalScale().x;
    EXPECT_NEAR(shooter->hitMarker->WorldPosition().x, 3.2f - markRadius * 0.5f, 0.02f);
    EXPECT_NEAR(ShownDots(*shooter).back().x, 3.2f - 0.25f * (0.866f + 0.5f), 0.03f);

    // A vehicle on the board straight ahead; one going away (on the layer the launched vehicle
    // passes through) nearer.
    const auto Box = [this](int layer, float z) -> engine::Node& {
        engine::Node& box = scene.CreateNode("box");
        box.SetLayer(layer);
        box.SetLocalPosition({0.0f, 0.25f, z});
        engine::BodyDef def;
        def.shape = engine::BodyShape::Box({0.25f, 0.25f, 0.25f});
        box.AddBehaviour<engine::RigidBody>(physics, def);
        return box;
    };
    Box(DESTROYING, Anchor().z + 2.0f);
    engine::Node& ahead = Box(UNCONTROLLED, Anchor().z + 4.0f);
    Frames(1);
    Drag(GroundPoint(0, 10.0f), force);
    ASSERT_TRUE(shooter->hitMarker->ActiveSelf());
    EXPECT_NEAR(shooter->hitMarker->WorldPosition().z, Anchor().z + 3.75f - markRadius, 0.02f);
    EXPECT_NEAR(ShownDots(*shooter).back().z, Anchor().z + 3.5f, 0.02f);

    // Pulled back in, the vehicle stops short of it (the weakest shot slides about 5).
    ahead.SetLocalPosition({0.0f, 0.25f, Anchor().z + 8.0f});
    physics.World().SetGravity({0, -9.81f, 0});
    Frames(1);
    Drag(GroundPoint(0, NEAREST), force);
    EXPECT_FALSE(shooter->hitMarker->ActiveSelf());
    EXPECT_TRUE(shooter->stopMarker->ActiveSelf());
}

TEST_F(ShooterTest, ClearHidesThePointerAndTheSmoke) {
    Take();
    glm::vec3 force;
    Drag(GroundPoint(0, 2.0f), force);
    shooter->Clear();
    EXPECT_FALSE(shooter->pointer->ActiveSelf());
    EXPECT_FALSE(effects->smoke->ActiveSelf());
}

TEST_F(ShooterTest, AHeldVehicleThatIsDestroyedEndsTheDragWithoutAShot) {
    Take();
    vehicle.Destroy();
    Frames(1);
    glm::vec3 force(-1.0f);
    Finger(Screen(GroundPoint(0, 2.0f)), false, true, false);
    EXPECT_FALSE(shooter->UpdateDragVehicle(heldVehicle.Get(), force));
    EXPECT_EQ(force, glm::vec3(0.0f));
    EXPECT_FALSE(shooter->pointer->ActiveSelf());
}

}  // namespace
}  // namespace game
