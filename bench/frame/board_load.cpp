#include "bench/frame/board_load.h"

#include <cmath>

namespace bench {

BoardLoad BoardLoad::For(int count) {
    BoardLoad load;
    load.vehicles = count;
    if (count > 16) {
        load.half = {7.0f, 0.0f, 12.0f};
    }
    return load;
}

std::vector<glm::vec3> BoardLoad::StartPositions() const {
    std::vector<glm::vec3> positions;
    const float pitchX = size.x * 1.5f;
    const float pitchZ = size.z * 1.4f;
    const int columns = static_cast<int>((2.0f * half.x) / pitchX);
    for (int i = 0; i < vehicles; ++i) {
        const int x = i % columns;
        const int z = i / columns;
        positions.emplace_back(-half.x + pitchX * (static_cast<float>(x) + 0.5f),
                               size.y * 0.5f + 0.01f,
                               -half.z + pitchZ * (static_cast<float>(z) + 0.5f));
    }
    return positions;
}

glm::vec3 BoardLoad::Kick(int i, long long frame) const {
    const float angle = static_cast<float>(i * 37 + frame / kickEvery * 11) * 0.7f;
    return {std::cos(angle) * 6.0f, 0.0f, std::sin(angle) * 6.0f};
}

}  // namespace bench
