#pragma once

// game/assembly/: The whole game assembled from the scene data: every subsystem built in order into
// one engine scene (GameAssembly), the objects every level stands on, the points the camera frames,
// and the game set-up that wires the run (Game).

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
