#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace engine {

class Camera;
class Node;
class RectTransform;

// Conversions between screen points (pixels, origin at the bottom left of the camera's viewport)
// and interface rectangles, through the camera that draws them.

// The point of the rectangle's plane under the screen point, in the rectangle's local space
// (canvas units, the pivot at the origin); it may lie outside the rectangle. None when the ray
// through the point runs along the plane or away from it, or the rectangle is scaled to nothing.
std::optional<glm::vec2> RectangleScreenPointToLocal(const RectTransform& rect,
                                                     const glm::vec2& screenPoint,
                                                     const Camera& camera);

// The same for the local x-y plane of any node (canvas units when the node is a canvas's).
std::optional<glm::vec2> PlaneScreenPointToLocal(const Node& plane, const glm::vec2& screenPoint,
                                                 const Camera& camera);

// The same point in world space.
std::optional<glm::vec3> RectangleScreenPointToWorld(const RectTransform& rect,
                                                     const glm::vec2& screenPoint,
                                                     const Camera& camera);

// True when the screen point falls on the rectangle (edges included).
bool RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint,
                                  const Camera& camera);

// Where a world point shows on the screen, in pixels.
glm::vec2 WorldToScreenPoint(const Camera& camera, const glm::vec3& world);

}  // namespace engine
