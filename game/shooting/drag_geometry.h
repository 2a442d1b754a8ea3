#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/curve.h"

namespace game {

// The arithmetic of the slingshot, apart from any scene: where the held vehicle sits for a finger
// on the ground, and how fast it leaves. World directions: up is
// +y, forward (toward the board) +z, backward -z, sideways x; a positive turn about up takes
// forward toward +x.
namespace DragGeometry {

// The aim for a pull v (from the slingshot's anchor to the finger on the ground), in degrees:
// the full angle between backward and v (0 for a v of no length), positive when v lies on the -x
// side, clamped to +-half of coneWidth (degrees). Turning backward by it about up leans it toward
// v.
float AimAngle(const glm::vec3& v, float coneWidth);

// The turn by `degrees` about up.
glm::quat AimRotation(float degrees);

// The pull length for a finger at `length` world units from the anchor, kept between
// restDistance + minDistance and restDistance + longestPull (all world units).
float ClampPull(float length, float restDistance, float minDistance, float longestPull);

// The pull length of a normalised pull (0 the shortest the clamp allows, 1 the longest): the
// inverse of ClampPull's range, for a driver that aims by numbers.
float PullLength(float normalised, float restDistance, float minDistance, float longestPull);

// Where a pull of `length` world units at the aim `degrees` (AimAngle) lies from the anchor:
// backward, turned by the aim. The held vehicle sits there; a finger on the ground there aims so.
glm::vec3 PullOffset(float degrees, float length);

// Aims and pulls are kept on steps, a hundredth of a degree and a thousandth of the pull's range,
// the steps a replay code writes, so that a shot shared as a code plays back exactly.
inline constexpr int ANGLE_STEPS_PER_DEGREE = 100;
inline constexpr int PULL_STEPS = 1000;
// The nearest step of an aim (degrees), and the aim of a step.
int AngleSteps(float degrees);
float AngleOfSteps(int steps);
// The nearest step of a finger `length` world units from the anchor (clamped as ClampPull does:
// 0 the shortest pull, PULL_STEPS the longest), and the pull length of a step.
int PullSteps(float length, float restDistance, float minDistance, float longestPull);
float PullLengthOfSteps(int steps, float restDistance, float minDistance, float longestPull);

// The speed factor of the force curve at a normalised pull: the curve read at
// normalForce x the time of its last key. The curve must have a key.
float ForceFactor(const engine::Curve& forceCurve, float normalForce);

}  // namespace DragGeometry
}  // namespace game
