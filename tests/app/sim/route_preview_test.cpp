// The route the player sees while pulling tells where the vehicle will go: on an empty board, the
// dots laid out at the last drag step end, within half a vehicle length, where the launched
// vehicle really stops, or where it first touches a wall, and the route's marks say which.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node.h"
#include "game/assembly/game_assembly.h"
#include "game/shooting/shooter.h"
#include "game/vehicles/vehicle.h"
#include "tests/app/sim/flow_driver.h"

namespace {

// Levels of the empty board's table (from 0): the third launches the smallest grade, the fourth
// grade 4. Neither shows a tip or keeps the shot straight.
constexpr int SMALL = 2;
constexpr int LARGE = 3;

struct AimCase {
    int level;
    float angle;   // degrees, positive toward +x
    float pull;    // 0 the weakest, 1 the strongest
    bool touches;  // whether the vehicle meets a wall before it stops
};

void PrintTo(const AimCase& c, std::ostream* out) {
    *out << (c.level == SMALL ? "small" : "large") << " vehicle, " << c.angle << " degrees, pull "
         << c.pull;
}

std::string Name(const testing::TestParamInfo<AimCase>& info) {
    const AimCase& c = info.param;
    const auto number = [](float v) {
        return std::to_string(static_cast<int>(v * 100.0f + (v < 0.0f ? -0.5f : 0.5f)));
    };
    return std::string(c.level == SMALL ? "small" : "large") + "_angle" +
           (c.angle < 0.0f ? "Minus" : "") + number(std::abs(c.angle) / 100.0f) + "_pull" +
           number(c.pull);
}

glm::vec2 Flat(const glm::vec3& v) {
    return {v.x, v.z};
}

// Where a launched vehicle went: where it first touched something (its centre in the step
// before its speed along the ground jumped, as no slide over the ground makes it), and where it
// came to rest (or last stood before it went away).
struct Course {
    std::optional<glm::vec3> touched;
    glm::vec3 rest{0.0f};
};

// A jump in speed along the ground within one frame that only a contact makes: a slide loses
// at most the friction's 0.24 g / 60 s and a tenth of a per cent to damping, landing a quarter.
constexpr float CONTACT_JUMP = 0.75f;  // world units per second

class RoutePreview : public testing_support::FlowDriver, public ::testing::TestWithParam<AimCase> {
protected:
    static glm::vec3 LastDot(const game::Shooter& shooter) {
        glm::vec3 last(0.0f);
        for (const engine::Handle<engine::Node>& dot : shooter.routes) {
            if (dot->ActiveSelf()) {
                last = dot->WorldPosition();
            }
        }
        return last;
    }
    Course Follow(const engine::Handle<engine::Node>& vehicle) {
        Course course;
        const auto* body = vehicle->GetBehaviour<engine::RigidBody>();
        glm::vec3 lastPosition = vehicle->WorldPosition();
        glm::vec2 lastVelocity = Flat(body->Velocity());
        for (int frame = 0; frame < 600 && vehicle.Get() != nullptr && !body->IsAsleep(); ++frame) {
            const glm::vec2 velocity = Flat(body->Velocity());
            if (!course.touched && glm::distance(velocity, lastVelocity) > CONTACT_JUMP) {
                course.touched = lastPosition;
            }
            lastVelocity = velocity;
            lastPosition = vehicle->WorldPosition();
            session->Frame();
        }
        course.rest = lastPosition;
        return course;
    }
};

TEST_P(RoutePreview, EndsWhereTheVehicleStopsOrFirstTouchesAWall) {
    const AimCase c = GetParam();
    options.level = c.level;
    Open("empty_board.json");
    Frames(1);
    Press("play");
    Until([&] { return sim::Shot::CanStart(*session); });
    const engine::Handle<engine::Node> vehicle =
        engine::HandleTo(Controller().ControlledVehicle()->node());
    const float halfLength =
        vehicle->GetBehaviour<engine::RigidBody>()->Definition().shape.halfExtents.z;

    sim::Shot shot(c.angle, c.pull);
    while (!shot.BeforeFrame(*session)) {
        session->Frame();
    }
    // The finger is lifted in the coming frame: what the player saw last.
    const game::Shooter& shooter = session->GameRun().Assembly().Shooting();
    const glm::vec3 end = LastDot(shooter);
    const bool marksContact = shooter.hitMarker->ActiveSelf();
    EXPECT_NE(marksContact, shooter.stopMarker->ActiveSelf())
        << "one mark: the stop or the contact";
    session->Frame();
    const Course course = Follow(vehicle);

    ASSERT_EQ(course.touched.has_value(), c.touches) << "the vehicle did not go as the case says";
    EXPECT_EQ(marksContact, c.touches) << "the route's end is of the wrong kind";
    const glm::vec3 real = c.touches ? *course.touched : course.rest;
    EXPECT_LT(glm::distance(Flat(end), Flat(real)), halfLength)
        << "the route ends at (" << end.x << ", " << end.z << "), the vehicle at (" << real.x
        << ", " << real.z << ")";
}

INSTANTIATE_TEST_SUITE_P(
    EmptyBoard, RoutePreview,
    testing::Values(
        // Stops on the board, from the near rows (the weakest pull) to the far rows.
        AimCase{SMALL, 0.0f, 0.0f, false}, AimCase{SMALL, 0.0f, 0.3f, false},
        AimCase{SMALL, 0.0f, 0.5f, false}, AimCase{SMALL, 0.0f, 1.0f, false},
        AimCase{SMALL, -15.0f, 0.0f, false}, AimCase{SMALL, -15.0f, 0.5f, false},
        AimCase{SMALL, 25.0f, 0.2f, false}, AimCase{SMALL, 25.0f, 0.3f, false},
        AimCase{LARGE, 0.0f, 0.0f, false}, AimCase{LARGE, 10.0f, 0.4f, false},
        AimCase{LARGE, -20.0f, 0.45f, false},
        // Aside and strong: into a side wall.
        AimCase{SMALL, 25.0f, 0.9f, true}, AimCase{SMALL, -30.0f, 0.75f, true},
        AimCase{SMALL, 30.0f, 1.0f, true}, AimCase{LARGE, 30.0f, 0.8f, true}),
    Name);

}  // namespace
