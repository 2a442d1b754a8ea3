#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/node_template.h"
#include "game/board/map.h"
#include "game/levels/level_plan.h"

namespace engine {
class Node;
}

namespace game {

// The board: a grid of crs.x by crs.y cells over the world's horizontal plane (columns along x,
// rows along z), centred on this node (plus `offset`). Each level start rebuilds it: the map
// piece, the columns, the table of blocked cells, and the moving mechanisms in their containers.
// It hands out random free cells for the level's starting vehicles.
//
// Cell index i = x + crs.x * y for the cell in column x, row y; both from 0.
//
// Calls, in the order the game makes them: Init once at scene start; per level start Build, then
// BuildGold (levels with gold), then GetRandomPos; when play begins BuildGolder and BuildCart.
class MapManager : public engine::Behaviour {
public:
    // Set by the scene.
    glm::ivec2 crs{1, 1};        // x = cell columns, y = cell rows
    glm::vec2 size{1.0f, 1.0f};  // x = cell width along world x, y = depth along world z; units
    glm::vec3 offset{0.0f};      // added to every cell centre, world units
    engine::Handle<engine::Node> mapContainer;             // parent of the current map piece
    std::vector<MapGroup> mapTemplates;                    // map pieces by group, then variant
    engine::Handle<engine::Node> goldContainer;            // parent of the gold pickups
    engine::NodeTemplate goldTemplate;                     // one gold pickup (GoldController)
    engine::Handle<engine::Node> columnContainer;          // parent of the current columns
    std::vector<engine::NodeTemplate> columnTemplates;     // one per column type, by type number
    std::vector<engine::Handle<engine::Node>> columnPoss;  // column places, by position number
    std::string source;  // the scene data file the board was read from, for messages
    engine::Handle<engine::Node> cartContainer;         // parent of the cart
    engine::NodeTemplate cartTemplate;                  // the cart (CartController)
    engine::Handle<engine::Node> cartStation1;          // only the world positions of the stations
    engine::Handle<engine::Node> cartStation2;          // are used
    engine::Handle<engine::Node> golderContainer;       // parent of the gold carriers
    std::vector<engine::NodeTemplate> golderTemplates;  // one per gold carrier (GolderController)
    std::vector<engine::Handle<engine::Node>> golderSTs;  // one end of each carrier's track
    std::vector<engine::Handle<engine::Node>> golderETs;  // the other end

    // The permutation of the cells starts as the identity.
    void Init();

    // Builds a level's board: the plan's map and columns (column k of its type at its place
    // among columnPoss), and the blocked cells: those of the map plus each cell under a column.
    // Removes the previous level's board first (Clear). An index outside its array throws
    // std::out_of_range, before anything is changed.
    void Build(const BoardPlan& plan);
    // Removes the map, columns, gold pickups, cart and gold carriers: out of the physics world at
    // once, destroyed at the end of the frame.
    void Clear();

    // One gold pickup on the centre of every cell, blocked ones included, row by row.
    void BuildGold();
    // The cart, running between the two stations.
    void BuildCart();
    // Gold carrier i on the track from golderSTs[i] to golderETs[i], for every template i.
    // Fewer track ends than templates throw std::out_of_range.
    void BuildGolder();

    // World positions of `count` distinct random free cells (none for a count below 1), in the
    // order of a permutation that every call reshuffles (and keeps for the next call). With too
    // few free cells the last entries stay at the world origin: the level table must not ask
    // for more (LevelSceneBounds checks it at load).
    std::vector<glm::vec3> GetRandomPos(int count);

    // Cell arithmetic. Nothing is range-checked: a position off the grid gives an index outside
    // the grid or of another cell; one less than a cell beyond the low edge gives column or row 0.
    int GetIdx(const glm::ivec2& xy) const;
    int GetIdx(const glm::vec3& pos) const;
    glm::ivec2 GetXY(int i) const;
    glm::vec3 GetPos(int x, int y) const;
    glm::vec3 GetPos(int i) const;

    int CellCount() const { return crs.x * crs.y; }
    // Blocked cells of the current level, by cell index; empty before the first Build.
    const std::vector<bool>& Blocks() const { return blocks_; }
    const std::vector<int>& RandomPoss() const { return randomPoss_; }

private:
    std::vector<bool> blocks_;
    std::vector<int> randomPoss_;
};

}  // namespace game
