#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace game {

class MapManager;
class Shooter;

// The world points the main camera must show: the corners of the board's cells, at the floor and
// at the height of the tallest vehicles, and the launch area the finger pulls over.
std::vector<glm::vec3> BoardViewPoints(const MapManager& board, const Shooter& shooter,
                                       float vehicleHeight);

}  // namespace game
