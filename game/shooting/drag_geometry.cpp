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

// Shorter than this, the pointer has no direction to lay the route along (world units).
constexpr float LEAST_ROUTE_LENGTH = 0.00001f;

}  // namespace

float AimAngle(const glm::vec3& v, float coneWidth) {
    float angle = 0.0f;
    const float length = glm::length(v);
    if (length > 0.0f) {
        const float cosine = std::clamp(glm::dot(BACKWARD, v) / length, -1.0f, 1.0f);
        angle = glm::degrees(std::acos(cosine));
    }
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

float ForceFactor(const engine::Curve& forceCurve, float normalForce) {
    return forceCurve.Evaluate(normalForce * Tool::GetMaxTime(forceCurve));
}

float CheckMaxPoint(float x, float borderWidth) {
    return x > borderWidth ? 2.0f * borderWidth - x : x;
}

float CheckMinPoint(float x, float borderWidth) {
    return x < -borderWidth ? -2.0f * borderWidth - x : x;
}

float FoldIntoLane(float x, float borderWidth) {
    if (!(borderWidth > 0.0f)) {
        return 0.0f;
    }
    // A round trip (4 bw: to one wall, across to the other and back) lands where it started.
    // Dropping the round trips first (exactly: remainder is exact) leaves at most one bounce, so a
    // far offset costs nothing and cannot stall where a bounce no longer changes a large float.
    x = std::remainder(x, 4.0f * borderWidth);
    while (x > borderWidth || x < -borderWidth) {
        x = CheckMaxPoint(x, borderWidth);
        x = CheckMinPoint(x, borderWidth);
    }
    return x;
}

std::vector<glm::vec3> RouteOffsets(const glm::vec3& w, float e, float f, std::size_t count,
                                    float borderWidth) {
    const float length = glm::length(w);
    const glm::vec3 direction = length > LEAST_ROUTE_LENGTH ? w / length : glm::vec3(0.0f);
    const float step = e * length / f / static_cast<float>(count - 1);
    std::vector<glm::vec3> offsets;
    offsets.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec3 o = direction * step * static_cast<float>(i);
        offsets.emplace_back(FoldIntoLane(o.x, borderWidth), o.y, o.z);
    }
    return offsets;
}

}  // namespace game::DragGeometry
