#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include "game/levels/level.h"
#include "game/levels/level_rules.h"
#include "game/levels/level_table_error.h"

namespace game {

// Reading the level table: a JSON array of level objects, each member stored in the Level field
// of the same name. Every value must be a JSON integer (in the range of int) or an array of
// them; members that Level does not have are ignored, so the table's authors may keep notes in
// a row. A table that is not valid JSON, has the wrong shape or types, or breaks LevelRules
// raises one LevelTableError; the game does not start with a broken table.

// Reads a table from its text; `source` names it in messages (usually the file's path).
std::vector<Level> ParseLevelTable(std::string_view text, const LevelRules& rules,
                                   std::string_view source = "level table");

// The most a level table file may hold: a thousand times the shipped table's size.
inline constexpr std::size_t MAX_LEVEL_TABLE_BYTES = 16 * 1024 * 1024;

// Reads a table from a file; the messages name the path. A file that cannot be read raises
// LevelTableError too; a device, a fifo or a file beyond MAX_LEVEL_TABLE_BYTES raises
// engine::InputFileRefused (the file is not one to read at all).
std::vector<Level> LoadLevelTable(const std::filesystem::path& path, const LevelRules& rules);

}  // namespace game
