/*
 * Turns a finger's pull into an aim and a length, and back into an offset from the anchor. Angles
 * are measured from straight backward, and the same turn about up rebuilds the direction, so
 * AimAngle and PullOffset must agree on its sign. The step functions round both values to whole
 * numbers and restore them.
 */
#include "game/shooting/drag_geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/common/tool_routines.h"

namespace game::DragGeometry {
namespace {

const glm::vec3 UP{0.0f, 1.0f, 0.0f};
const glm::vec3 BACKWARD{0.0f, 0.0f, -1.0f};

}  // namespace

float AimAngle(const glm::vec3& v, float coneWidth) {
    float angle = 0.0f;
    const float length = glm::length(v);
    if (length > 0.0f) {
        const float cosine = std::clamp(glm::dot(BACKWARD, v) / length, -1.0f, 1.0f);
        angle = glm::degrees(std::acos(cosine));
    }
    // The arc cosine has no side, so the cross product supplies it: v = (1, 0, -1) gives 45, then
    // y = -1 makes it -45, which a 60 degree cone cuts to -30.
    if (glm::cross(BACKWARD, v).y < 0.0f) {
        angle = -angle;
    }
    const float half = 0.5f * coneWidth;
    return std::min(std::max(angle, -half), half);
}

glm::quat AimRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), UP);
}

float ClampPull(float length, float restDistance, float minDistance, float longestPull) {
    // The far limit wins should the near one lie beyond it.
    return std::min(std::max(length, restDistance + minDistance), restDistance + longestPull);
}

float PullLength(float normalised, float restDistance, float minDistance, float longestPull) {
    return restDistance + minDistance + normalised * (longestPull - minDistance);
}

glm::vec3 PullOffset(float degrees, float length) {
    return AimRotation(degrees) * BACKWARD * length;
}

int AngleSteps(float degrees) {
    return static_cast<int>(std::lround(degrees * static_cast<float>(ANGLE_STEPS_PER_DEGREE)));
}

float AngleOfSteps(int steps) {
    return static_cast<float>(steps) / static_cast<float>(ANGLE_STEPS_PER_DEGREE);
}

int PullSteps(float length, float restDistance, float minDistance, float longestPull) {
    const float range = longestPull - minDistance;
    // Equal limits leave one possible length, and the share below would divide by zero.
    if (!(range > 0.0f)) {
        return 0;
    }
    // With rest 1, least 1 and longest 2.5, a length of 2.75 is (2.75 - 2) / 1.5 = 0.5, step 500.
    const float share =
        (ClampPull(length, restDistance, minDistance, longestPull) - restDistance - minDistance) /
        range;
    return std::clamp(static_cast<int>(std::lround(share * static_cast<float>(PULL_STEPS))), 0,
                      PULL_STEPS);
}

float PullLengthOfSteps(int steps, float restDistance, float minDistance, float longestPull) {
    return ClampPull(PullLength(static_cast<float>(steps) / static_cast<float>(PULL_STEPS),
                                restDistance, minDistance, longestPull),
                     restDistance, minDistance, longestPull);
}

float ForceFactor(const engine::Curve& forceCurve, float normalForce) {
    // For a curve ending at time 2, a pull of 0.5 reads it at 1.
    return forceCurve.Evaluate(normalForce * Tool::GetMaxTime(forceCurve));
}

}  // namespace game::DragGeometry
