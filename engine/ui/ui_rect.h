#pragma once

#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle in canvas units: its lower left corner and its size.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    // Edges count as inside.
    bool Contains(const glm::vec2& point) const {
        const glm::vec2 max = Max();
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
};

}  // namespace engine
