#include "engine/animation/euler_angles.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::quat QuatFromEulerDegrees(const glm::vec3& degrees) {
    const glm::vec3 radians = glm::radians(degrees);
    const glm::quat x = glm::angleAxis(radians.x, glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat y = glm::angleAxis(radians.y, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat z = glm::angleAxis(radians.z, glm::vec3(0.0f, 0.0f, 1.0f));
    return y * x * z;
}

glm::vec3 EulerDegreesFromQuat(const glm::quat& rotation) {
    // Entries of R = Ry Rx Rz (column-major m[column][row]):
    //   m[2][1] = -sin x, m[2][0] = cos x sin y, m[2][2] = cos x cos y,
    //   m[0][1] = cos x sin z, m[1][1] = cos x cos z.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return glm::degrees(glm::vec3(x, y, z));
}

}  // namespace engine
