#include "engine/animation/euler_angles.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(EulerAngles, TurnAboutZThenXThenYOfTheParent) {
    // z by 90 takes +x to +y; y by 90 then leaves +y alone. The other order would give -z.
    ExpectNear(QuatFromEulerDegrees({0.0f, 90.0f, 90.0f}) * glm::vec3(1.0f, 0.0f, 0.0f),
               {0.0f, 1.0f, 0.0f});
    // x by 90 takes +y to +z, then y by 90 takes +z to +x.
    ExpectNear(QuatFromEulerDegrees({90.0f, 90.0f, 0.0f}) * glm::vec3(0.0f, 1.0f, 0.0f),
               {1.0f, 0.0f, 0.0f});
}

TEST(EulerAngles, DecompositionGivesTheSameRotationBack) {
    for (const glm::vec3& degrees :
         {glm::vec3(10.0f, 20.0f, 30.0f), glm::vec3(-45.0f, 170.0f, -120.0f),
          glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(90.0f, 30.0f, 40.0f),
          glm::vec3(-90.0f, 0.0f, 15.0f)}) {
        const glm::quat rotation = QuatFromEulerDegrees(degrees);
        const glm::quat again = QuatFromEulerDegrees(EulerDegreesFromQuat(rotation));
        for (const glm::vec3& axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)}) {
            SCOPED_TRACE(testing::Message() << degrees.x << "," << degrees.y << "," << degrees.z);
            ExpectNear(again * axis, rotation * axis);
        }
    }
    ExpectNear(EulerDegreesFromQuat(QuatFromEulerDegrees({10.0f, 20.0f, 30.0f})),
               {10.0f, 20.0f, 30.0f});
}

}  // namespace
}  // namespace engine
