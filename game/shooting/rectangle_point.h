#pragma once

#include <glm/vec2.hpp>

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace game {

// A screen point (pixels, origin bottom left) as seen through `camera`, carried onto the plane of
// a rectangle node: its local x-y plane. The result is in the rectangle's local coordinates.
// False, with `local` untouched, when the ray through the point runs along the plane or away
// from it.
bool ScreenPointToLocalPointInRectangle(const engine::Node& rectangle, const engine::Camera& camera,
                                        const glm::vec2& screen, glm::vec2& local);

}  // namespace game
