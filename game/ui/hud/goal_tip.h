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
    // The images of the two vehicles, made by the builder.
    GoalTip(engine::Image& first, engine::Image& second) : v1(first), v2(second) {}

    engine::Image& v1;
    engine::Image& v2;

    // Shows the tip with the two sprites.
    void Show(const std::string& s1, const std::string& s2);
};

}  // namespace game
