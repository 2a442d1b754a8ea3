#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/behaviour.h"

namespace game {

// Puts a rectangle back on its home position (anchored, canvas units) each time it is shown:
// the banner's goal slots fly to the heads-up display and must stand in their row again when
// the next level's banner shows them.
class SlotHome : public engine::Behaviour {
public:
    glm::vec2 home{0.0f};

    void OnEnable() override;
};

}  // namespace game
