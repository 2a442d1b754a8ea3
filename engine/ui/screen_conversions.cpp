/*
 * Casts the camera's ray through a screen point onto a node's local x-y plane. The intersection in
 * world space is the base step; the local conversion takes it back through the inverse world
 * matrix, and the containment test compares that local point with the rectangle. A missed plane
 * travels through these steps as an empty result, which the containment test reports as false.
 */
#include "engine/ui/screen_conversions.h"

#include <cmath>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/rendering/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Below this a rectangle counts as collapsed (a popup scaled to 0) and parallel rays miss.
constexpr float EPSILON = 1e-8f;

std::optional<glm::vec3> PlaneScreenPointToWorld(const Node& plane, const glm::vec2& screenPoint,
                                                 const Camera& camera) {
    const glm::mat4 world = plane.WorldMatrix();
    // An axis scaled to 0 makes the determinant 0, and the local conversion could not invert such
    // a matrix. The scales multiply, so a uniform scale of 0.002 gives 8e-9 and already counts as
    // collapsed.
    if (std::abs(glm::determinant(glm::mat3(world))) < EPSILON) {
        return std::nullopt;
    }
    const glm::vec3 origin(world[3]);
    // Keeps the length given by the node's scale; it appears in both dot products below and
    // cancels out of the distance.
    const glm::vec3 normal(world[2]);  // the rectangle's local z axis
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    const float along = glm::dot(ray.direction, normal);
    if (std::abs(along) < EPSILON) {
        return std::nullopt;
    }
    const float distance = glm::dot(origin - ray.origin, normal) / along;
    // A negative distance puts the plane behind the ray's start.
    if (distance < 0.0f) {
        return std::nullopt;
    }
    return ray.origin + ray.direction * distance;
}

}  // namespace

std::optional<glm::vec3> RectangleScreenPointToWorld(const RectTransform& rect,
                                                     const glm::vec2& screenPoint,
                                                     const Camera& camera) {
    return PlaneScreenPointToWorld(rect.node(), screenPoint, camera);
}

std::optional<glm::vec2> PlaneScreenPointToLocal(const Node& plane, const glm::vec2& screenPoint,
                                                 const Camera& camera) {
    const auto world = PlaneScreenPointToWorld(plane, screenPoint, camera);
    if (!world) {
        return std::nullopt;
    }
    const glm::vec4 local = glm::inverse(plane.WorldMatrix()) * glm::vec4(*world, 1.0f);
    return glm::vec2(local);
}

std::optional<glm::vec2> RectangleScreenPointToLocal(const RectTransform& rect,
                                                     const glm::vec2& screenPoint,
                                                     const Camera& camera) {
    return PlaneScreenPointToLocal(rect.node(), screenPoint, camera);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint,
                                  const Camera& camera) {
    const auto local = RectangleScreenPointToLocal(rect, screenPoint, camera);
    return local && rect.Rect().Contains(*local);
}

glm::vec2 WorldToScreenPoint(const Camera& camera, const glm::vec3& world) {
    return glm::vec2(camera.WorldToScreenPoint(world));
}

}  // namespace engine
