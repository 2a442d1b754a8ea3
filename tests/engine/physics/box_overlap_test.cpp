#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/physics/bullet/trigger_dispatcher.h"

namespace engine::bullet {
namespace {

// Whether Bullet's own box-box contact finds a point at distance <= 0: what a trigger took for
// "inside" before its pairs were only tested for overlap.
class AnyPointInside final : public btDiscreteCollisionDetectorInterface::Result {
public:
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar distance) override {
        inside = inside || distance <= 0.0f;
    }
    bool inside = false;
};

bool BulletFindsInside(const btTransform& a, const btVector3& halfA, const btTransform& b,
                       const btVector3& halfB) {
    btBoxShape boxA(halfA);
    btBoxShape boxB(halfB);
    boxA.setMargin(0.0f);
    boxB.setMargin(0.0f);
    btBoxBoxDetector detector(&boxA, &boxB);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = a;
    input.m_transformB = b;
    AnyPointInside result;
    detector.getClosestPoints(input, result, nullptr);
    return result.inside;
}

// Boxes of every size and turn, placed around contact: wherever Bullet's answer holds for the
// box a little smaller and a little larger (so it is not a matter of rounding at the very
// touch), the overlap test must give the same.
TEST(BoxesOverlap, AgreesWithBulletsBoxContactAwayFromTheTouch) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> size(0.1f, 2.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> angle(-3.14159f, 3.14159f);
    int inside = 0;
    int outside = 0;
    for (int i = 0; i < 20000; ++i) {
        const btVector3 halfA(size(random), size(random), size(random));
        const btVector3 halfB(size(random), size(random), size(random));
        btTransform a(
            btQuaternion(btVector3(unit(random), unit(random), unit(random) + 2.0f), angle(random)),
            btVector3(unit(random), unit(random), unit(random)));
        // Out along a random direction, about as far as the two boxes reach together.
        const btVector3 direction =
            btVector3(unit(random), unit(random), unit(random) + 0.01f).normalized();
        const btScalar reach = (halfA.length() + halfB.length()) * (0.4f + 0.5f * unit(random));
        btTransform b(
            btQuaternion(btVector3(unit(random) + 2.0f, unit(random), unit(random)), angle(random)),
            a.getOrigin() + direction * reach);
        const bool smaller = BulletFindsInside(a, halfA, b, halfB * 0.99f);
        const bool larger = BulletFindsInside(a, halfA, b, halfB * 1.01f);
        if (smaller != larger) {
            continue;  // at the touch
        }
        ASSERT_EQ(BoxesOverlap(a, halfA, b, halfB), smaller)
            << "case " << i << ": half extents (" << halfA.x() << ", " << halfA.y() << ", "
            << halfA.z() << ") and (" << halfB.x() << ", " << halfB.y() << ", " << halfB.z()
            << "), " << reach << " apart";
        (smaller ? inside : outside) += 1;
    }
    // Both answers came often enough for the comparison to mean something.
    EXPECT_GT(inside, 2000);
    EXPECT_GT(outside, 2000);
}

// Two cubes, each turned about a different axis, one set on the other so that their edges cross
// at right angles: neither has a face towards the other, and only the axis across the two
// edges tells whether they are apart.
TEST(BoxesOverlap, CrossedEdgesMeetOnlyWhenTheyReachEachOther) {
    const btVector3 half(1.0f, 1.0f, 1.0f);
    const btTransform a(btQuaternion(btVector3(0, 0, 1), SIMD_PI / 4));  // top edge along z
    const btScalar edge = std::sqrt(2.0f);  // an edge's height over a turned cube's centre
    for (const btScalar gap : {-0.01f, 0.01f}) {
        SCOPED_TRACE(gap);
        // Turned about x: its lowest edge runs along x.
        const btTransform b(btQuaternion(btVector3(1, 0, 0), SIMD_PI / 4),
                            btVector3(0.0f, 2.0f * edge + gap, 0.0f));
        EXPECT_EQ(BoxesOverlap(a, half, b, half), gap < 0.0f);
        EXPECT_EQ(BulletFindsInside(a, half, b, half), gap < 0.0f);
    }
}

}  // namespace
}  // namespace engine::bullet
