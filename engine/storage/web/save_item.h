#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine::web {

// The web save's item: {"layout": 1, "entries": {key: integer or string}}.
using SavedValues = std::map<std::string, std::variant<int, std::string>, std::less<>>;

// What an item that can be read holds.
struct SaveItem {
    SavedValues values;
    // One sentence for each value the game could not have written, which was left out (a number
    // that is not a whole one of 32 bits, another kind of JSON value), and for a layout number
    // this game does not know (its entries are read as this layout's): the rest of the save is
    // played on, as the desktop does with such values.
    std::vector<std::string> repairs;
};

// The item's values, or why it is damaged (not JSON, not an object with an "entries" object).
std::variant<SaveItem, std::string> ReadSaveItem(const std::string& text);

std::string WriteSaveItem(const SavedValues& values);

}  // namespace engine::web
