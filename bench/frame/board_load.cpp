#include "bench/frame/board_load.h"

#include <cmath>

namespace bench {

std::vector<glm::vec3> BoardLoad::StartPositions() const {
    std::vector<glm::vec3> positions;
    const int columns = 6;
    for (int i = 0; i < vehicles; ++i) {
        const int x = i % columns;
        const int z = i / columns;
        positions.emplace_back(-half.x + 0.5f + x * (2.0f * half.x - 1.0f) / (columns - 1),
                               size.y * 0.5f + 0.01f, -half.z + 0.6f + z * 1.15f);
    }
    return positions;
}

glm::vec3 BoardLoad::Kick(int i, long long frame) const {
    const float angle = static_cast<float>(i * 37 + frame / kickEvery * 11) * 0.7f;
    return {std::cos(angle) * 6.0f, 0.0f, std::sin(angle) * 6.0f};
}

}  // namespace bench
