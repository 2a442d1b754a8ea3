#pragma once

// engine/physics/bullet/: The Bullet backend of the physics world; no Bullet type leaves this
// folder.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::bullet {

inline btVector3 ToBullet(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace engine::bullet
