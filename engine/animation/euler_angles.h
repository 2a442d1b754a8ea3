#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The engine's Euler convention: angles in degrees about x, y and z, applied about z first, then
// x, then y, all about fixed (parent) axes; so the rotation is Ry * Rx * Rz.
glm::quat QuatFromEulerDegrees(const glm::vec3& degrees);

// The angles, in degrees, that QuatFromEulerDegrees turns back into `rotation`; x in -90 … 90.
glm::vec3 EulerDegreesFromQuat(const glm::quat& rotation);

}  // namespace engine
