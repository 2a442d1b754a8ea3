#include "game/shooting/rectangle_point.h"

#include <cmath>
#include <glm/mat4x4.hpp>

#include "engine/rendering/camera.h"
#include "engine/scene/node.h"

namespace game {
namespace {

// Below this, the ray's direction across the plane counts as none (per world unit of its length).
constexpr float LEAST_CROSSING = 1e-6f;

}  // namespace

bool ScreenPointToLocalPointInRectangle(const engine::Node& rectangle, const engine::Camera& camera,
                                        const glm::vec2& screen, glm::vec2& local) {
    const engine::Ray ray = camera.ScreenPointToRay(screen);
    const glm::mat4 toLocal = glm::inverse(rectangle.WorldMatrix());
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    if (std::abs(direction.z) < LEAST_CROSSING) {
        return false;
    }
    const float along = -origin.z / direction.z;
    if (along < 0.0f) {
        return false;
    }
    local = glm::vec2(origin + direction * along);
    return true;
}

}  // namespace game
