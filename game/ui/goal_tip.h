#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace engine {
class Image;
}

namespace game {

// The tip of a compose goal: the two vehicles that merge into the goal's vehicle.
class GoalTip : public engine::Behaviour {
public:
    engine::Image* v1 = nullptr;  // from the scene
    engine::Image* v2 = nullptr;

    // Shows the tip with the two sprites.
    void Show(const std::string& s1, const std::string& s2);
};

}  // namespace game
