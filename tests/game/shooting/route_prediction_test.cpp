#include "game/shooting/route_prediction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace game {
namespace {

using RoutePrediction::LayMarkers;
using RoutePrediction::MarkerLayout;
using RoutePrediction::SlideDistance;
using RoutePrediction::SlideMotion;

SlideMotion Motion(float damping, float friction, float drop = 0.0f) {
    SlideMotion motion;
    motion.linearDamping = damping;
    motion.friction = friction;
    motion.dropHeight = drop;
    return motion;
}

TEST(SlideDistance, FollowsFrictionAndDampingStepByStep) {
    struct Case {
        std::string name;
        float speed;
        SlideMotion motion;
        float expected;  // world units
        float within;
    };
    const float g = 9.81f;
    const Case cases[] = {
        {"no speed", 0.0f, Motion(0.4f, 0.24f), 0.0f, 0.0f},
        // Friction alone: v^2 / (2 mu g), less half a step's travel at each end.
        {"friction", 6.0f, Motion(0.0f, 0.3f), 36.0f / (2.0f * 0.3f * g), 0.06f},
        // Damping alone, never stopping: v / -ln(1 - d) over 30 s, e^-(0.5 x 30) gone.
        {"damping", 4.0f, Motion(0.4f, 0.0f), 4.0f / -std::log(0.6f), 0.05f},
        // Nothing slows it: 30 s of it, and no more.
        {"nothing", 2.0f, Motion(0.0f, 0.0f), 2.0f * RoutePrediction::LONGEST_SLIDE, 0.05f},
        {"all the speed damped, beyond too", 4.0f, Motion(3.0f, 0.3f), 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(SlideDistance(c.speed, c.motion), c.expected, c.within);
    }
}

TEST(SlideDistance, AVehicleLetGoAboveTheGroundSlidesFartherThenLosesToTheLanding) {
    const float onGround = SlideDistance(5.0f, Motion(0.4f, 0.24f));
    // Five centimetres: six steps in the air without friction, then a landing at about 1 m/s
    // whose push on the ground brakes it by 0.24 m/s.
    const float dropped = SlideDistance(5.0f, Motion(0.4f, 0.24f, 0.05f));
    EXPECT_GT(dropped, onGround);
    EXPECT_LT(dropped, onGround + 5.0f * 6.0f / 60.0f);
    // Without friction the fall changes nothing.
    EXPECT_FLOAT_EQ(SlideDistance(5.0f, Motion(0.4f, 0.0f, 0.05f)),
                    SlideDistance(5.0f, Motion(0.4f, 0.0f)));
}

TEST(SlideDistance, GrowsWithTheSpeed) {
    float last = 0.0f;
    for (float speed = 0.5f; speed < 15.0f; speed += 0.5f) {
        const float distance = SlideDistance(speed, Motion(0.4f, 0.24f, 0.05f));
        EXPECT_GT(distance, last) << speed;
        last = distance;
    }
}

TEST(LayMarkers, SpacesTheMarkersEvenlyFromStartToEnd) {
    struct Case {
        std::string name;
        float from, to, spacing;
        std::size_t available;
        MarkerLayout expected;
    };
    const Case cases[] = {
        {"gaps of the spacing", 0.5f, 3.5f, 0.6f, 24, {6, 0.5f, 0.6f}},
        {"a gap to spare, shared", 0.0f, 1.0f, 0.6f, 24, {3, 0.0f, 0.5f}},
        {"too few markers: wider", 0.0f, 10.0f, 0.5f, 5, {5, 0.0f, 2.5f}},
        {"shorter than a gap: both ends", 0.2f, 0.3f, 0.6f, 24, {2, 0.2f, 0.1f}},
        {"ends before it starts: one at the end", 0.4f, 0.1f, 0.6f, 24, {1, 0.1f, 0.0f}},
        {"one marker: the end", 0.0f, 5.0f, 0.6f, 1, {1, 5.0f, 0.0f}},
        {"no markers", 0.0f, 5.0f, 0.6f, 0, {0, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MarkerLayout layout = LayMarkers(c.from, c.to, c.spacing, c.available);
        EXPECT_EQ(layout.shown, c.expected.shown);
        EXPECT_NEAR(layout.first, c.expected.first, 1e-5f);
        EXPECT_NEAR(layout.gap, c.expected.gap, 1e-5f);
    }
}

}  // namespace
}  // namespace game
