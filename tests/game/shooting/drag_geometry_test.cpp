#include "game/shooting/drag_geometry.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace game {
namespace {

using DragGeometry::AimAngle;

struct AimCase {
    glm::vec3 v;
    float coneWidth;
    float degrees;
};

class AimAngleTest : public testing::TestWithParam<AimCase> {};

TEST_P(AimAngleTest, IsTheSignedAngleFromBackwardClampedToTheCone) {
    const AimCase c = GetParam();
    EXPECT_NEAR(AimAngle(c.v, c.coneWidth), c.degrees, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Pulls, AimAngleTest,
    testing::Values(AimCase{{0, 0, -2}, 60, 0},     // straight back
                    AimCase{{-1, 0, -1}, 120, 45},  // toward -x: positive
                    AimCase{{1, 0, -1}, 120, -45},  // toward +x: negative
                    AimCase{{-1, 0, -1}, 60, 30},   // beyond the cone: on its edge
                    AimCase{{3, 0, -1}, 60, -30}, AimCase{{0, 0, 0}, 60, 0},  // no length: no angle
                    AimCase{{-1, 0, -1}, 0, 0},       // a cone of no width shoots straight
                    AimCase{{0, 0, 1}, 360, 180},     // in front of the anchor: turned right round
                    AimCase{{0, -1, -1}, 120, 45}));  // the full angle, height included

TEST(AimRotation, TurnsBackwardTowardTheSideOfThePull) {
    const glm::vec3 v{-1, 0, -1};
    const glm::vec3 aimed = DragGeometry::AimRotation(AimAngle(v, 120)) * glm::vec3(0, 0, -1);
    EXPECT_NEAR(glm::distance(aimed, glm::normalize(v)), 0.0f, 1e-5f);
}

TEST(ClampPull, KeepsThePullBetweenTheNearAndFarLimits) {
    // rest 1, least pull 0.5 beyond it, longest 3 beyond it
    EXPECT_FLOAT_EQ(DragGeometry::ClampPull(0.2f, 1.0f, 0.5f, 3.0f), 1.5f);
    EXPECT_FLOAT_EQ(DragGeometry::ClampPull(2.5f, 1.0f, 0.5f, 3.0f), 2.5f);
    EXPECT_FLOAT_EQ(DragGeometry::ClampPull(9.0f, 1.0f, 0.5f, 3.0f), 4.0f);
}

// A driver that aims by numbers puts the finger at PullOffset(angle, PullLength(pull)); the
// shooter must read back the same aim and pull from there.
TEST(PullOffset, AFingerPlacedForAnAimAndPullIsReadBackAsThatAimAndPull) {
    const float rest = 1.0f, least = 0.5f, longest = 3.0f, cone = 60.0f;
    for (const float angle : {-30.0f, -12.5f, 0.0f, 7.0f, 30.0f}) {
        for (const float pull : {0.0f, 0.25f, 1.0f}) {
            const float length = DragGeometry::PullLength(pull, rest, least, longest);
            const glm::vec3 finger = DragGeometry::PullOffset(angle, length);
            EXPECT_NEAR(finger.y, 0.0f, 1e-6f);
            EXPECT_NEAR(DragGeometry::AimAngle(finger, cone), angle, 1e-3f) << angle << " " << pull;
            EXPECT_NEAR(DragGeometry::ClampPull(glm::length(finger), rest, least, longest), length,
                        1e-5f);
        }
    }
    EXPECT_FLOAT_EQ(DragGeometry::PullLength(0.0f, rest, least, longest), rest + least);
    EXPECT_FLOAT_EQ(DragGeometry::PullLength(1.0f, rest, least, longest), rest + longest);
    // Straight back is -z; a positive aim leans the pull toward -x.
    EXPECT_NEAR(glm::distance(DragGeometry::PullOffset(0.0f, 2.0f), glm::vec3(0, 0, -2)), 0.0f,
                1e-6f);
    EXPECT_LT(DragGeometry::PullOffset(20.0f, 2.0f).x, 0.0f);
}

TEST(ForceFactor, ReadsTheCurveAtTheNormalisedPullAlongItsTimeAxis) {
    const engine::Curve curve = engine::Curve::Linear(2.0f, 1.0f, 5.0f);  // 1 at 0 s, 5 at 2 s
    EXPECT_FLOAT_EQ(DragGeometry::ForceFactor(curve, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(DragGeometry::ForceFactor(curve, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(DragGeometry::ForceFactor(curve, 1.0f), 5.0f);
}

}  // namespace
}  // namespace game
