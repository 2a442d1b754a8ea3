/*
 * Builds the message for a fault in one row, copying the row's views into it so that the error can
 * outlive them.
 */
#include "game/levels/level_table_error.h"

namespace game {

LevelTableError LevelTableError::AtRow(const LevelRowName& row, std::string_view detail) {
    std::string message(row.source);
    message += ": row " + std::to_string(row.index) + " (from 0; Chapter ";
    message += row.chapter;
    message += ", Stage ";
    message += row.stage;
    message += "): ";
    message += detail;
    return LevelTableError(message);
}

}  // namespace game
