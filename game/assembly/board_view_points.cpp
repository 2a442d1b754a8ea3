#include "game/assembly/board_view_points.h"

#include "engine/scene/node.h"
#include "game/board/map_manager.h"
#include "game/shooting/shooter.h"

namespace game {

std::vector<glm::vec3> BoardViewPoints(const MapManager& board, const Shooter& shooter,
                                       float vehicleHeight) {
    std::vector<glm::vec3> points;
    const glm::vec3 half(board.size.x * 0.5f, 0.0f, board.size.y * 0.5f);
    const glm::ivec2 last = board.crs - 1;
    for (const glm::ivec2 cell : {glm::ivec2(0, 0), glm::ivec2(last.x, 0), glm::ivec2(0, last.y),
                                  glm::ivec2(last.x, last.y)}) {
        const glm::vec3 centre = board.GetPos(cell.x, cell.y);
        for (float x : {-half.x, half.x}) {
            for (float z : {-half.z, half.z}) {
                for (float y : {0.0f, vehicleHeight}) {
                    points.push_back(centre + glm::vec3(x, y, z));
                }
            }
        }
    }
    // The launch spot and the ground behind it that the finger pulls over, out to the longest
    // pull, so a finger on the screen can give any pull.
    const glm::vec3 spawn = shooter.GetSpawnPosition();
    const glm::vec3 anchor =
        shooter.dragStart.Get() != nullptr ? shooter.dragStart->WorldPosition() : spawn;
    const glm::vec3 end =
        shooter.dragEnd.Get() != nullptr ? shooter.dragEnd->WorldPosition() : anchor;
    const glm::vec3 back = spawn + (end - anchor);
    for (float x : {-half.x, half.x}) {
        points.push_back(glm::vec3(spawn.x + x, 0.0f, spawn.z));
        points.push_back(glm::vec3(back.x + x, 0.0f, back.z));
    }
    return points;
}

}  // namespace game
