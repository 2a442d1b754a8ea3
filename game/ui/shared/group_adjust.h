#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/behaviour.h"

namespace game {

// Places a group of slots by how many of them are shown: with k direct children shown, the
// group's rectangle goes to offsets[k - 1] (anchored position, canvas units).
class GroupAdjust : public engine::Behaviour {
public:
    std::vector<glm::vec2> offsets;  // from the scene

    // With no child shown the group stays where it is; more shown children than offsets throw
    // std::out_of_range.
    void Adjust();
};

}  // namespace game
