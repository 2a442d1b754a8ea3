#pragma once

#include "game/levels/level_rules.h"
#include "game/scene_data/scene_context.h"
#include "game/scene_data/scene_values.h"

namespace engine {
class PhysicsScene;
class Scene;
class TemplateLibrary;
}  // namespace engine

namespace game {

class MapManager;

// Builds the board from the "board" object of the scene data: a node "Board" at "position"
// with the MapManager ("crs", "size", "offset"), its containers, the map pieces ("mapGroups":
// [{"maps": [{"blocks": [[x, y], ...], "obstacleHeight": .., "layer": ..}, ...]}, ...]), the
// column templates ("columnTemplates": {"FLAT": {..}, "RISE": {..}, "LOOP": {..}}), the column
// places ("columnPoss"), the cart with its stations ("cart": {.., "station1", "station2"}), the
// gold carriers with their tracks ("golders": [{.., "st", "et"}, ...]) and the gold pickup
// ("gold"). Places, stations and track ends are given relative to the board's position. Absent
// values take the defaults of the controllers; bad ones raise SceneDataError naming the key,
// among them map cells and column places off the grid. Templates are registered by their key
// ("board.cart", "board.columnTemplates.RISE", ...).
//
// The board is not initialised: the game calls MapManager::Init at start-up.
// Bodies are made on the context's (or the given) physics scene, which must outlive the board.
// The gold pickups and carriers count on the services' vehicle container and play its effects:
// those must be built before the first of them is instantiated.
MapManager& BuildBoard(SceneContext& ctx);
MapManager& BuildBoard(engine::Scene& scene, engine::PhysicsScene& physics,
                       engine::TemplateLibrary& templates, const SceneValues& board,
                       const SceneServices& services);

// What the level table is checked against on this board: its map groups, column places and
// templates, and the free cells each map leaves for the starting vehicles.
LevelSceneBounds SceneBoundsOf(const MapManager& board);

}  // namespace game
