#pragma once

namespace game {

// The type number of a column; it selects the column's template (`MapManager::columnTemplates`).
// The controller moves every type alike: what tells them apart is in their templates.
enum class ColumnType { FLAT = 0, RISE = 1, LOOP = 2 };

// Number of column types, so of column templates a board needs.
inline constexpr int COLUMN_TYPE_COUNT = 3;

// The type's name as the scene data writes it: "FLAT", "RISE" or "LOOP".
inline const char* ColumnTypeName(ColumnType type) {
    switch (type) {
        case ColumnType::FLAT:
            return "FLAT";
        case ColumnType::RISE:
            return "RISE";
        case ColumnType::LOOP:
            return "LOOP";
    }
    return "?";
}

}  // namespace game
