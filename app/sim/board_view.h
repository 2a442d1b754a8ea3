#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace sim {

class Session;

// A vehicle standing on the board, as an aim sees it.
struct BoardVehicle {
    int grade = 0;   // from 0
    glm::vec2 at{};  // world x and z
};

// What a player looks at before a shot, seen from above (world x and z): the vehicles on the
// board, what stands in the way, and what the level still asks for.
struct BoardView {
    glm::vec2 launch{};                  // where the shot leaves
    int launchGrade = -1;                // grade of the vehicle on the launch area; -1 for none
    float halfCone = 0.0f;               // degrees either side of straight ahead
    std::vector<BoardVehicle> vehicles;  // resting (normal) vehicles, not the launched one
    std::vector<glm::vec2> blocks;       // centres of blocked cells: map pieces and columns
    std::vector<int> composeNeeds;       // per grade: merges into it the goals still need
    std::vector<bool> clears;            // per grade: none of it may stay on the board

    // The board of the session's level as it stands now.
    static BoardView Of(Session& session);
};

}  // namespace sim
