#pragma once

#include <glm/vec3.hpp>

namespace engine {

// A ray in world space; direction is unit length.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, -1.0f};
};

}  // namespace engine
