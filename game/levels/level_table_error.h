#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

// How a message names a row of the level table: Chapter and Stage are given as the table wrote
// them, so a broken value shows as it was written.
struct LevelRowName {
    std::string_view source;  // the table's file path, or what stands in for it
    std::size_t index = 0;    // position in the table, from 0 (the row's level number)
    std::string_view chapter;
    std::string_view stage;
};

// The level table cannot be played. Raised at start-up and not caught: the message alone must
// let the table's author fix the table, so it names the source, the row and the key, says what
// was found and what would be right.
class LevelTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // "<source>: row <index> (from 0; Chapter <chapter>, Stage <stage>): <detail>"
    static LevelTableError AtRow(const LevelRowName& row, std::string_view detail);
};

}  // namespace game
