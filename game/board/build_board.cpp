/*
 * Turns the board's scene values into a "Board" node that carries one MapManager. The grid's
 * numbers and the node's position come first, since the readers after them check cells and places
 * against these. Each reader then stores its templates in the MapManager and registers them in the
 * template library; no copies are placed in the scene here, as MapManager makes them when a level
 * starts. SceneBoundsOf later reads the finished board back into plain counts and cell indices.
 */
#include "game/board/build_board.h"

#include <string>
#include <vector>

#include "engine/physics/scene/physics_scene.h"
#include "engine/scene/node.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "game/board/board_templates.h"
#include "game/board/board_values.h"
#include "game/board/column_type.h"
#include "game/board/map_manager.h"

namespace game {
namespace {

// Columns and rows of the board; a phone screen shows a dozen, and each cell is a body and a tile.
constexpr int MOST_CELLS_PER_SIDE = 64;

// The position is local to the parent, so a place moves along with the board node, and readers
// must ask for its world position.
engine::Handle<engine::Node> Place(engine::Node& parent, const std::string& name,
                                   glm::vec3 localPosition) {
    engine::Node& node = parent.CreateChild(name);
    node.SetLocalPosition(localPosition);
    return engine::HandleTo(node);
}

// Both axes need both bounds because GetIdx checks nothing: on a grid 4 columns wide, cell (4, 0)
// would give index 4, which is really cell (0, 1).
bool OnGrid(const MapManager& board, glm::ivec2 xy) {
    return xy.x >= 0 && xy.y >= 0 && xy.x < board.crs.x && xy.y < board.crs.y;
}

// Inside the grid's rectangle, not merely in a cell by truncation.
bool OnGrid(const MapManager& board, glm::vec3 pos) {
    // GetPos gives a cell's centre, so half a cell back is the low corner of the grid. With 4
    // columns of width 1 and the board at the origin, the first centre is x = -1.5 and the corner
    // -2, so x from -2 up to but not including 2 passes. GetIdx alone would also accept -2.5 as
    // column 0. Height is not tested.
    const glm::vec3 first = board.GetPos(0, 0) - glm::vec3(board.size.x, 0, board.size.y) * 0.5f;
    const glm::vec3 l = pos - first;
    return l.x >= 0.0f && l.z >= 0.0f && l.x < board.size.x * static_cast<float>(board.crs.x) &&
           l.z < board.size.y * static_cast<float>(board.crs.y);
}

// Reads the cells a map piece blocks, in file order. A map without "blocks" is valid and blocks
// nothing. The board's crs must be set already, both for the range test and for the message.
std::vector<glm::ivec2> ReadBlocks(const SceneValues& map, const MapManager& board) {
    std::vector<glm::ivec2> blocks;
    const nlohmann::json* list = map.Find("blocks");
    if (list == nullptr) {
        return blocks;
    }
    const std::string should = "a list of cells [x, y], x from 0 to " +
                               std::to_string(board.crs.x - 1) + " and y from 0 to " +
                               std::to_string(board.crs.y - 1) + " (the board's crs)";
    if (!list->is_array()) {
        map.Fail("blocks", should, list);
    }
    for (const auto& cell : *list) {
        // The size is tested before the elements are touched. Only JSON integers pass, so [1.0, 2]
        // is refused rather than rounded.
        if (!cell.is_array() || cell.size() != 2 || !cell[0].is_number_integer() ||
            !cell[1].is_number_integer()) {
            map.Fail("blocks", should, &cell);
        }
        const glm::ivec2 xy(cell[0].get<int>(), cell[1].get<int>());
        if (!OnGrid(board, xy)) {
            map.Fail("blocks", should, &cell);
        }
        blocks.push_back(xy);
    }
    return blocks;
}

// Groups and maps keep their order in the data, since a level plan picks them by index.
void ReadMaps(MapManager& board, engine::PhysicsScene& physics, engine::TemplateLibrary& templates,
              const SceneValues& values) {
    for (const SceneValues& group : values.Objects("mapGroups")) {
        MapGroup& mapGroup = board.mapTemplates.emplace_back();
        for (const SceneValues& map : group.Objects("maps")) {
            // This reference stays valid only while nothing else is added to the group's maps; the
            // loop finishes with one piece before it appends the next.
            Map& piece = mapGroup.maps.emplace_back();
            piece.blocks = ReadBlocks(map, board);
            piece.piece =
                MapPieceTemplate(map.Path(), map, piece.blocks, engine::HandleTo(board), physics);
            templates.Add(piece.piece);
        }
    }
}

// Fills the template list by type number and the place list by position number. MapManager::Build
// indexes both directly from the plan, so neither order may change.
void ReadColumns(MapManager& board, engine::Node& boardNode, engine::PhysicsScene& physics,
                 engine::TemplateLibrary& templates, const SceneValues& values) {
    const SceneValues columnTemplates = values.Child("columnTemplates");
    // Indexed by type number.
    for (int type = 0; type < COLUMN_TYPE_COUNT; ++type) {
        const SceneValues column =
            columnTemplates.Child(ColumnTypeName(static_cast<ColumnType>(type)));
        board.columnTemplates.push_back(ColumnTemplate(column.Path(), column, physics));
        templates.Add(board.columnTemplates.back());
    }
    const std::vector<glm::vec3> places = values.Vec3s("columnPoss");
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The node is made before the check because the grid test needs a world position, which
        // includes the board's own position.
        const engine::Handle<engine::Node> place =
            Place(boardNode, "ColumnPos " + std::to_string(i), places[i]);
        if (!OnGrid(board, place->WorldPosition())) {
            const nlohmann::json& got = (*values.Find("columnPoss"))[i];
            values.Fail("columnPoss",
                        "a list of points [x, y, z] over the board's cells (entry " +
                            std::to_string(i) + " is off the grid)",
                        &got);
        }
        board.columnPoss.push_back(place);
    }
}

// A station left out of the data lies at the board's own position.
void ReadCart(MapManager& board, engine::Node& boardNode, engine::PhysicsScene& physics,
              engine::TemplateLibrary& templates, const SceneValues& cart) {
    board.cartTemplate = CartTemplate(cart.Path(), cart, physics);
    templates.Add(board.cartTemplate);
    board.cartStation1 = Place(boardNode, "CartStation1", cart.Vec3("station1", glm::vec3(0.0f)));
    board.cartStation2 = Place(boardNode, "CartStation2", cart.Vec3("station2", glm::vec3(0.0f)));
}

// Adds one entry to each of three parallel lists per carrier. MapManager::BuildGolder joins
// template i with track ends i, so the lists must stay equally long and in the same order.
void ReadGolders(MapManager& board, engine::Node& boardNode, engine::PhysicsScene& physics,
                 engine::TemplateLibrary& templates, const SceneValues& values,
                 const SceneServices& services) {
    const std::vector<SceneValues> golders = values.Objects("golders");
    for (std::size_t i = 0; i < golders.size(); ++i) {
        const SceneValues& golder = golders[i];
        board.golderTemplates.push_back(GolderTemplate(golder.Path(), golder, physics, services));
        templates.Add(board.golderTemplates.back());
        const std::string number = std::to_string(i);
        board.golderSTs.push_back(
            Place(boardNode, "GolderST " + number, golder.Vec3("st", glm::vec3(0.0f))));
        board.golderETs.push_back(
            Place(boardNode, "GolderET " + number, golder.Vec3("et", glm::vec3(0.0f))));
    }
}

}  // namespace

// Unpacks the context and narrows the data to its "board" object; the other overload does the
// work.
MapManager& BuildBoard(SceneContext& ctx) {
    return BuildBoard(ctx.scene, ctx.physics, ctx.templates, ctx.data.Child("board"), ctx.services);
}

MapManager& BuildBoard(engine::Scene& scene, engine::PhysicsScene& physics,
                       engine::TemplateLibrary& templates, const SceneValues& values,
                       const SceneServices& services) {
    engine::Node& node = scene.CreateNode("Board");
    node.SetLocalPosition(values.Vec3("position", glm::vec3(0.0f)));
    MapManager& board = node.AddBehaviour<MapManager>();
    // The values already in the MapManager serve as fallbacks. The lower limit of 1 matters later:
    // GetXY divides by crs.x. The upper limit keeps a board to at most 64 x 64 = 4096 cells.
    board.crs = values.IVec2("crs", board.crs, 1, MOST_CELLS_PER_SIDE);
    board.size = values.Vec2("size", board.size);
    // Written as a negated "both above 0" so that a NaN is refused too, since comparisons with NaN
    // are false. GetIdx divides by these sizes.
    if (!(board.size.x > 0.0f && board.size.y > 0.0f)) {
        values.Fail("size", "two numbers [x, y], each above 0", values.Find("size"));
    }
    board.offset = values.Vec3("offset", board.offset);
    board.source = values.Source();

    // MapManager::Clear empties these containers before each new level. Whatever must outlast a
    // level, such as the column places, stations and track ends, therefore hangs directly under
    // the board node instead.
    board.mapContainer = engine::HandleTo(node.CreateChild("Maps"));
    board.goldContainer = engine::HandleTo(node.CreateChild("Golds"));
    board.columnContainer = engine::HandleTo(node.CreateChild("Columns"));
    board.cartContainer = engine::HandleTo(node.CreateChild("Cart"));
    board.golderContainer = engine::HandleTo(node.CreateChild("Golders"));

    // Maps and columns are checked against crs, size and offset, so these calls must stay below
    // the lines that set them.
    ReadMaps(board, physics, templates, values);
    ReadColumns(board, node, physics, templates, values);
    ReadCart(board, node, physics, templates, values.Child("cart"));
    ReadGolders(board, node, physics, templates, values, services);
    const SceneValues gold = values.Child("gold");
    board.goldTemplate = GoldTemplate(gold.Path(), gold, physics, services);
    templates.Add(board.goldTemplate);
    return board;
}

// The nested lists follow the MapManager's own order: blockedCells[group][map] holds the cell
// indices of that map. Call it after BuildBoard, when the templates and places are filled.
LevelSceneBounds SceneBoundsOf(const MapManager& board) {
    LevelSceneBounds bounds;
    bounds.cellCount = board.CellCount();
    for (const MapGroup& group : board.mapTemplates) {
        bounds.mapsPerGroup.push_back(static_cast<int>(group.maps.size()));
        auto& blocked = bounds.blockedCells.emplace_back();
        for (const Map& map : group.maps) {
            auto& cells = blocked.emplace_back();
            for (const glm::ivec2& xy : map.Blocks()) {
                // On a board 8 columns wide, cell (3, 2) becomes 3 + 8 * 2 = 19, the same index
                // under which Build marks it blocked.
                cells.push_back(board.GetIdx(xy));
            }
        }
    }
    bounds.source = board.source;
    bounds.columnPositionCount = static_cast<int>(board.columnPoss.size());
    bounds.columnTemplateCount = static_cast<int>(board.columnTemplates.size());
    for (const auto& place : board.columnPoss) {
        // BuildBoard has already refused places off the grid, so each index names a real cell. Two
        // places over one cell give the same index twice.
        bounds.columnCells.push_back(board.GetIdx(place->WorldPosition()));
    }
    return bounds;
}

}  // namespace game
