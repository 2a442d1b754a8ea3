#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "game/scene_data/scene_values.h"

namespace game {

// Readers for the board's scene values that SceneValues does not cover; errors are
// SceneDataError naming the key, as there.

// A number above 0.
float PositiveFloat(const SceneValues& values, const std::string& key, float fallback);
// A number of 0 or more.
float NonNegativeFloat(const SceneValues& values, const std::string& key, float fallback);
// A box size [x, y, z], each above 0, world units.
glm::vec3 BoxSize(const SceneValues& values, const std::string& key, glm::vec3 fallback);
// A physics layer, 0 to 31.
int PhysicsLayer(const SceneValues& values, const std::string& key, int fallback);

}  // namespace game
