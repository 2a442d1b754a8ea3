/*
 * Turns the text of a JSON level table into a vector of Level rows, or throws at the first thing
 * wrong. LoadLevelTable reads the file and hands its text to ParseLevelTable, which checks the
 * outer array and then takes the rows in order. ReadLevel fills each row through two tables that
 * pair JSON keys with members of Level, and CheckLevel then gets the row with the rules and the
 * previous row's chapter. A wrong value is reported with a LevelRowName, so the message says where
 * it is.
 */
#include "game/levels/level_table.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/input_file.h"
#include "engine/core/json_text.h"

namespace game {
namespace {

using Json = nlohmann::json;

// Pairs a JSON key with the int member it fills, so that ReadLevel can loop over keys instead of
// naming each field.
struct IntKey {
    std::string_view key;
    int Level::*field;
};

struct ListKey {
    std::string_view key;
    LevelList Level::*field;
};

// Apart from Par, a key in neither this table nor LIST_KEYS is skipped in silence, so a new Level
// member needs an entry to be read.
constexpr IntKey INT_KEYS[] = {
    {"Chapter", &Level::Chapter}, {"Stage", &Level::Stage}, {"StepLimit", &Level::StepLimit},
    {"Gold", &Level::Gold},       {"Food", &Level::Food},
};

constexpr ListKey LIST_KEYS[] = {
    {"Map", &Level::Map},
    {"Mechanism", &Level::Mechanism},
    {"InitialScene", &Level::InitialScene},
    {"LaunchCar_1", &Level::LaunchCar_1},
    {"LaunchCar_2", &Level::LaunchCar_2},
    {"LaunchCar_3", &Level::LaunchCar_3},
    {"Target1", &Level::Target1},
    {"Target2", &Level::Target2},
    {"Column", &Level::Column},
};

// Gives nothing for a value that is no integer or does not fit int: 2147483647 passes, 2147483648
// does not, and neither does 3.0, which the JSON library keeps as a float.
std::optional<int> AsInt(const Json& value) {
    // is_number_integer is true for unsigned values too, so they are taken first; the largest of
    // them would not fit the int64_t of the other branch.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return static_cast<int>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    return std::nullopt;
}

// A value, in words an author recognises.
std::string Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string:
            return "the string " + value.dump();
        case Json::value_t::boolean:
            return "the boolean " + value.dump();
        case Json::value_t::null:
            return "null";
        case Json::value_t::number_float:
            return "the number " + value.dump() + ", which is not an integer";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "the integer " + value.dump() +
                   (AsInt(value) ? "" : ", which is beyond the range of int");
        case Json::value_t::array:
            return "an array";
        default:
            return "an object";
    }
}

// Never returns, which lets callers use an optional after a failed check without an else.
[[noreturn]] void FailType(const LevelRowName& name, std::string_view key,
                           std::string_view detail) {
    std::string message = "\"";
    message += key;
    message += "\" ";
    message += detail;
    throw LevelTableError::AtRow(name, message);
}

// One bad entry rejects the whole list; for [1, "a"] the message shows the array and names entry
// 1, counting from 0.
std::vector<int> ReadList(const Json& value, std::string_view key, const LevelRowName& name) {
    if (!value.is_array()) {
        FailType(name, key, "is " + Describe(value) + "; it should be an array of integers");
    }
    std::vector<int> list;
    list.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto entry = AsInt(value[i]);
        if (!entry) {
            FailType(name, key,
                     "is " + value.dump() + ": entry " + std::to_string(i) + " is " +
                         Describe(value[i]) + "; it should be an array of integers");
        }
        list.push_back(*entry);
    }
    return list;
}

// dump keeps a string's quotes, so a Chapter of "2" is told apart from the number 2.
std::string Written(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? "missing" : found->dump();
}

// Only Chapter must be present here; any other key left out leaves its member as Level initialises
// it.
Level ReadLevel(const Json& object, const LevelRowName& name) {
    if (!object.contains("Chapter")) {
        FailType(name, "Chapter", "is missing; it should be the row's chapter, from 1");
    }
    Level row;
    // Members that Level has no field for are skipped: they cannot change the game.
    for (const IntKey& key : INT_KEYS) {
        const auto found = object.find(key.key);
        if (found == object.end()) {
            continue;
        }
        const auto value = AsInt(*found);
        if (!value) {
            FailType(name, key.key, "is " + Describe(*found) + "; it should be an integer");
        }
        row.*key.field = *value;
    }
    for (const ListKey& key : LIST_KEYS) {
        const auto found = object.find(key.key);
        if (found != object.end()) {
            row.*key.field = ReadList(*found, key.key, name);
        }
    }
    // Par stands apart from INT_KEYS because its member can be empty, which StarRules::ParOf takes
    // as no par given, and because 0 and negatives are refused.
    if (const auto par = object.find("Par"); par != object.end()) {
        const auto value = AsInt(*par);
        if (!value || *value < 1) {
            FailType(name, "Par",
                     "is " + Describe(*par) +
                         "; it should be the fewest shots that win the level, 1 or more");
        }
        row.Par = *value;
    }
    return row;
}

Json ParseJson(std::string_view text, std::string_view source) {
    try {
        return engine::ParseJsonText(text);
    } catch (const engine::JsonTextError& error) {
        // Rethrown as LevelTableError so that callers have one type to expect for a broken table,
        // with the source and byte position in front.
        throw LevelTableError(std::string(source) + ": not valid JSON (byte " +
                              std::to_string(error.Byte()) + "): " + error.what());
    }
}

}  // namespace

std::vector<Level> ParseLevelTable(std::string_view text, const LevelRules& rules,
                                   std::string_view source) {
    const Json table = ParseJson(text, source);
    if (!table.is_array()) {
        throw LevelTableError(std::string(source) +
                              ": the level table should be a JSON array of level objects, but is " +
                              Describe(table));
    }
    if (table.empty()) {
        throw LevelTableError(std::string(source) +
                              ": the level table is empty; it should hold at least one level");
    }
    std::vector<Level> rows;
    rows.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Json& object = table[i];
        if (!object.is_object()) {
            throw LevelTableError(std::string(source) + ": row " + std::to_string(i) +
                                  " (from 0) should be a JSON object of level keys, but is " +
                                  Describe(object));
        }
        // LevelRowName holds only views, so these strings need names of their own to live through
        // both calls below.
        const std::string chapter = Written(object, "Chapter");
        const std::string stage = Written(object, "Stage");
        const LevelRowName name{source, i, chapter, stage};
        rows.push_back(ReadLevel(object, name));
        // Runs after push_back, so the previous row is rows[i - 1]; the first row has none and
        // passes 0 as the previous chapter.
        CheckLevel(rows.back(), i == 0 ? 0 : rows[i - 1].Chapter, rules, name);
    }
    return rows;
}

std::vector<Level> LoadLevelTable(const std::filesystem::path& path, const LevelRules& rules) {
    std::string text;
    try {
        text = engine::ReadInputFile(path, MAX_LEVEL_TABLE_BYTES, "the level table");
    } catch (const engine::InputFileUnreadable& error) {
        throw LevelTableError(error.what());
    }
    return ParseLevelTable(text, rules, path.string());
}

}  // namespace game
