#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/level.h"
#include "game/levels/level_table_error.h"

namespace game {

// Limits that the scene, not the table, sets: which map groups, maps, column positions and
// column templates exist. Only the scene knows them, so they are checked only when given.
struct LevelSceneBounds {
    std::vector<int> mapsPerGroup;  // number of maps in each map group, by group from 0
    int columnPositionCount = 0;    // places where a level may put a column
    int columnTemplateCount = 0;    // column templates, one per column type
    // The board's cells, for the check that the starting vehicles find free cells; a cell count
    // of 0 leaves that check out.
    int cellCount = 0;
    std::vector<std::vector<std::vector<int>>> blockedCells{};  // cell indexes, by group then map
    std::vector<int> columnCells{};  // the cell under each column position, by position from 0
    // Goals the goal bar can show at once (a gold goal, each grade to clear and each grade to
    // make takes a slot); 0 leaves that check out.
    int goalSlots = 0;
    // The most power the player can hold; a level costing more could never be started. 0 leaves
    // that check out.
    int powerLimit = 0;
    // The scene data the bounds come from, named first when it lacks what a row needs.
    std::string source = "the scene data";
};

// What every row must keep so that setting it up and playing it cannot index out of range.
struct LevelRules {
    int vehicleTypeCount = 0;  // number of vehicle grades, above 0; table grades run 1 to this
    std::optional<LevelSceneBounds> scene;
};

// Checks one row against the rules and against the chapter of the row before it (0 for the
// first row); throws LevelTableError at the first broken rule. A list whose mechanism code the
// row lacks is never read by the game, so it is not checked here; a trailing odd entry of a pair
// list is ignored by the game and here.
void CheckLevel(const Level& row, int previousChapter, const LevelRules& rules,
                const LevelRowName& name);

// Checks rows already read as a whole table: not empty, and every row as CheckLevel does.
// Throws LevelTableError naming `source`.
void CheckLevels(std::span<const Level> rows, const LevelRules& rules, std::string_view source);

}  // namespace game
