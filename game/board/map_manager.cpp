/*
 * Rebuilds the board from templates for each level and keeps two tables over the cell indices:
 * which cells are blocked, and a shuffled order of all cells. Init creates the order and Build the
 * blocked table; GetRandomPos walks the first and skips cells by the second. Positions and indices
 * are converted by GetPos and GetIdx, which must agree on where the grid begins.
 */
#include "game/board/map_manager.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/board/cart_controller.h"
#include "game/board/golder_controller.h"
#include "game/common/tool.h"
#include "game/common/tool_routines.h"

namespace game {
namespace {

engine::Node& Required(const engine::Handle<engine::Node>& node, const char* field) {
    if (!node) {
        throw std::logic_error(std::string("MapManager.") + field +
                               " is not set (or its node is gone): the board scene sets it");
    }
    return *node;
}

// The controller is looked for on the copy's root node, so a template that puts it on a child ends
// in this error.
template <typename T>
T& BehaviourOf(engine::Node& node, const char* what) {
    T* behaviour = node.GetBehaviour<T>();
    if (behaviour == nullptr) {
        throw std::logic_error("the " + std::string(what) + " template '" + node.Name() +
                               "' builds no controller on its root node");
    }
    return *behaviour;
}

}  // namespace

void MapManager::Init() {
    randomPoss_.assign(static_cast<std::size_t>(CellCount()), 0);
    std::iota(randomPoss_.begin(), randomPoss_.end(), 0);
}

void MapManager::Build(const BoardPlan& plan) {
    // Everything the level's numbers select is looked up first, so bad numbers leave the last
    // board standing instead of half of a new one.
    const Map& map = mapTemplates.at(
        static_cast<std::size_t>(plan.mapGroup))[static_cast<std::size_t>(plan.map)];
    // Holds pointers into columnTemplates, which stays unchanged during the build. A negative
    // number in the plan becomes a huge index through the cast, so at() throws for it as well.
    std::vector<const engine::NodeTemplate*> columns;
    std::vector<glm::vec3> columnPositions;
    for (const ColumnPlacement& column : plan.columns) {
        columns.push_back(&columnTemplates.at(static_cast<std::size_t>(column.type)));
        columnPositions.push_back(
            Required(columnPoss.at(static_cast<std::size_t>(column.position)), "columnPoss")
                .WorldPosition());
    }

    Clear();
    engine::Node& columnParent = Required(columnContainer, "columnContainer");
    for (std::size_t k = 0; k < columns.size(); ++k) {
        columns[k]->Instantiate(columnParent).SetWorldPosition(columnPositions[k]);
    }
    map.piece.Instantiate(Required(mapContainer, "mapContainer"));

    // Resets every flag, so no blocked cell carries over from the last level.
    blocks_.assign(static_cast<std::size_t>(CellCount()), false);
    for (const glm::ivec2& xy : map.Blocks()) {
        blocks_.at(static_cast<std::size_t>(GetIdx(xy))) = true;
    }
    // A column may stand on a cell the map already blocks; the flag is simply set again.
    for (const glm::vec3& pos : columnPositions) {
        blocks_.at(static_cast<std::size_t>(GetIdx(pos))) = true;
    }
}

void MapManager::Clear() {
    Tool::ClearChildren(Required(columnContainer, "columnContainer"));
    Tool::ClearChildren(Required(mapContainer, "mapContainer"));
    Tool::ClearChildren(Required(goldContainer, "goldContainer"));
    Tool::ClearChildren(Required(cartContainer, "cartContainer"));
    Tool::ClearChildren(Required(golderContainer, "golderContainer"));
}

void MapManager::BuildGold() {
    engine::Node& parent = Required(goldContainer, "goldContainer");
    for (int y = 0; y < crs.y; ++y) {
        for (int x = 0; x < crs.x; ++x) {
            // Gold goes on blocked cells too, so this does not depend on the blocked table.
            goldTemplate.Instantiate(parent).SetWorldPosition(GetPos(x, y));
        }
    }
}

void MapManager::BuildCart() {
    engine::Node& cart = cartTemplate.Instantiate(Required(cartContainer, "cartContainer"));
    BehaviourOf<CartController>(cart, "cart")
        .Build(Required(cartStation1, "cartStation1").WorldPosition(),
               Required(cartStation2, "cartStation2").WorldPosition());
}

void MapManager::BuildGolder() {
    engine::Node& parent = Required(golderContainer, "golderContainer");
    for (std::size_t i = 0; i < golderTemplates.size(); ++i) {
        engine::Node& golder = golderTemplates[i].Instantiate(parent);
        BehaviourOf<GolderController>(golder, "gold carrier")
            .Build(Required(golderSTs.at(i), "golderSTs"), Required(golderETs.at(i), "golderETs"));
    }
}

std::vector<glm::vec3> MapManager::GetRandomPos(int count) {
    // The two tables are indexed together below, so they must have the same size.
    if (blocks_.size() != randomPoss_.size()) {
        throw std::logic_error(
            "MapManager.GetRandomPos needs the blocked cells of the level: call Init and Build "
            "first");
    }
    // Sized in advance and filled with the origin, which is what remains in entries no free cell
    // is found for.
    std::vector<glm::vec3> result(static_cast<std::size_t>(std::max(0, count)), glm::vec3(0.0f));

    engine::Random& random = scene().random();
    const int n = static_cast<int>(randomPoss_.size());
    // Swapping only reorders the indices, so each cell still appears once and the positions handed
    // out are distinct. Drawing the same slot twice changes nothing.
    for (int i = 0; i < n; ++i) {
        const int a = random.Range(0, n);
        const int b = random.Range(0, n);
        Tool::Swap(randomPoss_[static_cast<std::size_t>(a)],
                   randomPoss_[static_cast<std::size_t>(b)]);
    }

    // Counts the entries filled so far. For a count of 2 and the order 5, 0, 3 with cell 0
    // blocked, the result holds the centres of cells 5 and 3.
    std::size_t next = 0;
    for (const int c : randomPoss_) {
        if (next == result.size()) {
            break;
        }
        if (!blocks_[static_cast<std::size_t>(c)]) {
            result[next++] = GetPos(c);
        }
    }
    return result;
}

int MapManager::GetIdx(const glm::ivec2& xy) const {
    return xy.x + crs.x * xy.y;
}

// Shifts the position so that the grid's low corner is zero, then divides by the cell size. On a 4
// x 3 grid of unit cells at the origin without offset, x = 1.2 and z = 0.4 become 3.2 and 1.9, so
// column 3, row 1, index 3 + 4 * 1 = 7.
int MapManager::GetIdx(const glm::vec3& pos) const {
    const glm::vec3 half(size.x * static_cast<float>(crs.x) * 0.5f, 0.0f,
                         size.y * static_cast<float>(crs.y) * 0.5f);
    const glm::vec3 local = pos - node().WorldPosition() + half - offset;
    // Truncation toward zero, not floor: just below the low edge still counts as the first cell.
    const int x = static_cast<int>(local.x / size.x);
    const int y = static_cast<int>(local.z / size.y);
    return x + crs.x * y;
}

// Undoes GetIdx for cells on the grid: with 4 columns, index 7 gives column 7 % 4 = 3 and row 7 /
// 4 = 1.
glm::ivec2 MapManager::GetXY(int i) const {
    return {i % crs.x, i / crs.x};
}

// Its half extent is half a cell shorter than the one in GetIdx, which makes the result a cell's
// centre rather than its corner. On the same 4 x 3 grid, cell (3, 1) lies at x = 3 - 1.5 = 1.5 and
// z = 1 - 1 = 0, and GetIdx turns that back into 7. Only the node's world position is used, not
// its rotation or scale.
glm::vec3 MapManager::GetPos(int x, int y) const {
    const glm::vec3 half(size.x * static_cast<float>(crs.x) * 0.5f - size.x * 0.5f, 0.0f,
                         size.y * static_cast<float>(crs.y) * 0.5f - size.y * 0.5f);
    const glm::vec3 cell(size.x * static_cast<float>(x), 0.0f, size.y * static_cast<float>(y));
    return node().WorldPosition() + cell - half + offset;
}

glm::vec3 MapManager::GetPos(int i) const {
    const glm::ivec2 xy = GetXY(i);
    return GetPos(xy.x, xy.y);
}

}  // namespace game
