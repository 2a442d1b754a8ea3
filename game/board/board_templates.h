#pragma once

// game/board/: The board: its builder, the grid of maps, the cells, columns, the cart and the gold
// carriers.

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/node_template.h"
#include "game/scene_data/scene_services.h"
#include "game/scene_data/scene_values.h"

namespace engine {
class PhysicsScene;
}

namespace game {

class MapManager;

// The recipes of the board's templates, read from their scene values (each value with the
// controller's default when absent). Bodies are boxes centred on their nodes; `size` is the full
// box, world units; `layer` the physics layer (default 0).

// A map piece: under its root one node per blocked cell, on the cell's centre. With an
// "obstacleHeight" above 0 (default 0) each carries a static box of one cell by that height
// resting on the board. The cells are read by the caller (Map::blocks); `board` places them.
engine::NodeTemplate MapPieceTemplate(const std::string& name, const SceneValues& values,
                                      const std::vector<glm::ivec2>& blocks,
                                      engine::Handle<MapManager> board,
                                      engine::PhysicsScene& physics);

// A column: ColumnController on the root ("height", "speed", "reachTargetDuraion",
// "reachOriginDuraion", "curve": constant 1 when absent) and its block, a child "Block" at the
// rest point with a kinematic box ("size", default 1 x 1 x 1).
engine::NodeTemplate ColumnTemplate(const std::string& name, const SceneValues& values,
                                    engine::PhysicsScene& physics);

// The cart: CartController ("interval", "speed", "is1To2", "min") and a kinematic box ("size",
// default 1 x 0.5 x 1) on the root.
engine::NodeTemplate CartTemplate(const std::string& name, const SceneValues& values,
                                  engine::PhysicsScene& physics);

// A gold carrier: GolderController ("interval", "speed", "min") and a kinematic box ("size",
// default 0.8 x 0.5 x 0.8) on the root, and its visible part, a child "Renderer".
engine::NodeTemplate GolderTemplate(const std::string& name, const SceneValues& values,
                                    engine::PhysicsScene& physics, const SceneServices& services);

// A gold pickup: GoldController ("spawnInterval") with a trigger box ("size", default
// 0.6 x 0.6 x 0.6) on the root, its gold piece, a child "Gold", and a clip player on the root
// holding the "clip" that plays when the gold comes back (none when absent).
engine::NodeTemplate GoldTemplate(const std::string& name, const SceneValues& values,
                                  engine::PhysicsScene& physics, const SceneServices& services);

}  // namespace game
