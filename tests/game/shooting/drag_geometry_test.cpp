#include "game/shooting/drag_geometry.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace game {
namespace {

using DragGeometry::AimAngle;
using DragGeometry::FoldIntoLane;

struct FoldCase {
    float x;
    float borderWidth;
    float folded;
};

class FoldIntoLaneTest : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldIntoLaneTest, MirrorsTheOffsetAtTheLaneEdgesUntilItLiesInside) {
    const FoldCase c = GetParam();
    EXPECT_NEAR(FoldIntoLane(c.x, c.borderWidth), c.folded, 1e-5f) << "x = " << c.x;
}

INSTANTIATE_TEST_SUITE_P(Offsets, FoldIntoLaneTest,
                         testing::Values(FoldCase{1.5f, 1.0f, 0.5f}, FoldCase{3.5f, 1.0f, -0.5f},
                                         FoldCase{-1.2f, 1.0f, -0.8f}, FoldCase{0.3f, 1.0f, 0.3f},
                                         FoldCase{1.0f, 1.0f, 1.0f},   // on the edge stays there
                                         FoldCase{3.0f, 1.0f, -1.0f},  // across to the other edge
                                         FoldCase{-3.0f, 1.0f, 1.0f}, FoldCase{5.0f, 1.0f, 1.0f},
                                         FoldCase{-7.3f, 2.0f, 0.7f},   // -7.3 -> 3.3 -> 0.7
                                         FoldCase{9.5f, 1.0f, 0.5f}));  // -7.5, 5.5, -3.5, 1.5, 0.5

TEST(FoldIntoLane, LandsWhereBouncingOffTheEdgesOneAtATimeLands) {
    for (float x = -20.0f; x <= 20.0f; x += 0.37f) {
        float bounced = x;
        while (bounced > 1.25f || bounced < -1.25f) {
            bounced = DragGeometry::CheckMaxPoint(bounced, 1.25f);
            bounced = DragGeometry::CheckMinPoint(bounced, 1.25f);
        }
        EXPECT_NEAR(FoldIntoLane(x, 1.25f), bounced, 1e-4f) << "x = " << x;
    }
}

TEST(FoldIntoLane, AFarOffsetEndsInsideTheLane) {
    // Far enough that one bounce no longer changes the float: a plain bounce loop never ends.
    const float folded = FoldIntoLane(1.0e9f, 1.0f);
    EXPECT_LE(folded, 1.0f);
    EXPECT_GE(folded, -1.0f);
}

TEST(FoldIntoLane, ALaneWithoutWidthKeepsTheRouteOnItsCentreLine) {
    EXPECT_EQ(FoldIntoLane(2.0f, 0.0f), 0.0f);
    EXPECT_EQ(FoldIntoLane(-2.0f, -1.0f), 0.0f);
}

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

TEST(RouteOffsets, FiveMarkersAtFullPullStandEvenlyAlongTheWholeRoute) {
    const auto offsets = DragGeometry::RouteOffsets({0, 0, 8}, 2.0f, 2.0f, 5, 1.0f);
    ASSERT_EQ(offsets.size(), 5u);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_NEAR(glm::distance(offsets[i], glm::vec3(0, 0, 2.0f * static_cast<float>(i))), 0.0f,
                    1e-5f);
    }
}

TEST(RouteOffsets, AWeakerPullShortensTheRouteAndTheSidewaysPartFoldsIntoTheLane) {
    // Aimed 45 degrees toward +x over 8 * sqrt(2) units, pulled to half the full factor.
    const auto offsets = DragGeometry::RouteOffsets({8, 0, 8}, 1.0f, 2.0f, 5, 1.5f);
    ASSERT_EQ(offsets.size(), 5u);
    const float expectedX[] = {0.0f, 1.0f, 1.0f, 0.0f, -1.0f};  // 0, 1, 2, 3, 4 folded at 1.5
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_NEAR(offsets[i].x, expectedX[i], 1e-5f) << "marker " << i;
        EXPECT_NEAR(offsets[i].z, static_cast<float>(i), 1e-5f) << "marker " << i;
    }
}

TEST(RouteOffsets, APointerWithoutLengthPilesTheMarkersOnIt) {
    for (const glm::vec3& offset : DragGeometry::RouteOffsets({0, 0, 0}, 1.0f, 1.0f, 3, 1.0f)) {
        EXPECT_EQ(offset, glm::vec3(0.0f));
    }
}

}  // namespace
}  // namespace game
