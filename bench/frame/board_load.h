#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace bench {

// The same moving board for both sides of the comparison: where the vehicles start and how
// they are kicked, so both worlds do the same work.
struct BoardLoad {
    int vehicles = 16;
    glm::vec3 half{2.8f, 0.0f, 6.0f};  // half the board, world units
    glm::vec3 size{0.6f, 0.5f, 1.0f};  // one vehicle, world units
    int kickEvery = 30;                // frames between kicks of one vehicle in turn

    std::vector<glm::vec3> StartPositions() const;
    // The velocity given to vehicle i at a kick in frame f, world units per second.
    glm::vec3 Kick(int i, long long frame) const;
};

}  // namespace bench
