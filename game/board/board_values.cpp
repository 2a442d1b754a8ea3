/*
 * Reads numbers, box sizes and layers from the scene values and reports those out of range under
 * their key.
 */
#include "game/board/board_values.h"

#include <limits>

namespace game {

float PositiveFloat(const SceneValues& values, const std::string& key, float fallback) {
    const float value = values.Float(key, fallback);
    // Written as a negated test so that NaN fails too. The fallback passes through the same test.
    if (!(value > 0.0f)) {
        values.Fail(key, "a number above 0", values.Find(key));
    }
    return value;
}

float NonNegativeFloat(const SceneValues& values, const std::string& key, float fallback) {
    // The upper bound is just the largest finite float.
    return values.Float(key, fallback, 0.0f, std::numeric_limits<float>::max());
}

glm::vec3 BoxSize(const SceneValues& values, const std::string& key, glm::vec3 fallback) {
    const glm::vec3 size = values.Vec3(key, fallback);
    if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)) {
        values.Fail(key, "a box size [x, y, z], each above 0", values.Find(key));
    }
    return size;
}

int PhysicsLayer(const SceneValues& values, const std::string& key, int fallback) {
    return values.Int(key, fallback, 0, 31);
}

}  // namespace game
