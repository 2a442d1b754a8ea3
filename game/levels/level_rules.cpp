/*
 * Checks the rows of a level table before they are played and throws at the first broken rule,
 * with a message giving the key, the value found and the value wanted. CheckLevels walks the rows
 * in table order and hands the chapter of the last accepted row to CheckLevel. CheckLevel first
 * proves that the lists a row needs are present and in range, then runs the checks that weigh
 * several lists against the scene. Those later checks dereference and index without testing again,
 * so they must stay behind the earlier ones.
 */
#include "game/levels/level_rules.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace game {
namespace {

// These numbers must match the codes that LevelManager::Build switches on. Codes 2 and 6 have no
// constant here because Build reads no list for them.
constexpr int CODE_COMPOSE = 1;
constexpr int CODE_CLEAR = 3;
constexpr int CODE_GOLD = 4;
constexpr int CODE_COLUMN = 5;
constexpr int CODE_GOLDER = 7;

std::string ListText(const std::vector<int>& list) {
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(list[i]);
    }
    return text + "]";
}

// `detail` continues the sentence after the quoted key, so it starts with a verb: key Food and
// detail "is -1; ..." give "Food" is -1; ... in the message.
[[noreturn]] void Fail(const LevelRowName& name, std::string_view key, std::string_view detail) {
    std::string message = "\"";
    message += key;
    message += "\" ";
    message += detail;
    throw LevelTableError::AtRow(name, message);
}

// The accepted range of one list entry and how the message calls it.
struct EntryRule {
    std::string_view what;         // "a grade", "a weight", ...
    int low = 0;                   // smallest value allowed
    // When empty, only `low` is enforced and the message says "of 1 or more" instead of giving a
    // range.
    std::optional<int> high;       // largest value allowed, if the rules know one
    std::string_view highMeaning;  // where the largest value comes from
};

// The message counts entries from 0. With grades 1 to 5, the list [6, 2] fails as "is [6, 2]:
// entry 0 is 6; it should be a grade from 1 to 5 (the number of vehicle grades)".
void CheckEntry(const LevelRowName& name, std::string_view key, const std::vector<int>& list,
                std::size_t index, const EntryRule& rule) {
    const int value = list[index];
    if (value >= rule.low && (!rule.high || value <= *rule.high)) {
        return;
    }
    std::string detail = "is " + ListText(list) + ": entry " + std::to_string(index) + " is " +
                         std::to_string(value) + "; it should be ";
    detail += rule.what;
    if (rule.high) {
        detail += " from " + std::to_string(rule.low) + " to " + std::to_string(*rule.high) + " (";
        detail += rule.highMeaning;
        detail += ")";
    } else {
        detail += " of " + std::to_string(rule.low) + " or more";
    }
    Fail(name, key, detail);
}

// A list of [first, second] pairs: checks both entries of every whole pair.
void CheckPairs(const LevelRowName& name, std::string_view key, const std::vector<int>& list,
                const EntryRule& first, const EntryRule& second) {
    // Testing i + 1 rather than size() - 1 keeps an empty list from wrapping the unsigned size.
    // [1, 2, 3] has 1 and 2 checked and 3 left alone, as Build does.
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        CheckEntry(name, key, list, i, first);
        CheckEntry(name, key, list, i + 1, second);
    }
}

// Hands back a reference into the row itself, so the result is good only while the row lives. An
// empty list counts as present; callers that need entries test the size themselves.
const std::vector<int>& Present(const LevelRowName& name, std::string_view key,
                                const LevelList& list, std::string_view shape) {
    if (!list) {
        Fail(name, key, std::string("is missing; it should be ") + std::string(shape));
    }
    return *list;
}

// A previous chapter of 0 marks the first row, which must be chapter 1. After chapter 2, a row may
// say 2 or 3; 1 and 4 both fail.
void CheckChapter(const Level& row, int previousChapter, const LevelRowName& name) {
    if (previousChapter == 0 && row.Chapter != 1) {
        Fail(name, "Chapter",
             "is " + std::to_string(row.Chapter) +
                 "; it should be 1: the first row starts chapter 1");
    }
    if (previousChapter > 0 && row.Chapter != previousChapter &&
        row.Chapter != previousChapter + 1) {
        Fail(name, "Chapter",
             "is " + std::to_string(row.Chapter) + " after chapter " +
                 std::to_string(previousChapter) + "; it should be " +
                 std::to_string(previousChapter) + " or " + std::to_string(previousChapter + 1) +
                 ": the rows of a chapter stand together and chapters go up by 1");
    }
}

void CheckMap(const Level& row, const LevelRules& rules, const LevelRowName& name) {
    const auto& map = Present(name, "Map", row.Map, "[map group, map in that group], both from 1");
    // Entries after the second are accepted, since Build reads just the first two.
    if (map.size() < 2) {
        Fail(name, "Map",
             "is " + ListText(map) +
                 "; it should have two entries: [map group, map in that group], both from 1");
    }
    EntryRule group{"a map group", 1, std::nullopt, "the scene's map groups"};
    if (rules.scene) {
        // A scene without map groups gives a high of 0, below the low of 1, so every group number
        // fails.
        group.high = static_cast<int>(rules.scene->mapsPerGroup.size());
    }
    // The group has to pass before the map is looked at, because its number indexes mapsPerGroup
    // below. With mapsPerGroup {3, 2}, [2, 3] passes here and then fails as a map, since group 2
    // has two.
    CheckEntry(name, "Map", map, 0, group);
    EntryRule variant{"a map of that group", 1, std::nullopt, "the maps in that group"};
    if (rules.scene) {
        variant.high = rules.scene->mapsPerGroup[static_cast<std::size_t>(map[0] - 1)];
    }
    CheckEntry(name, "Map", map, 1, variant);
}

void CheckLaunchTiers(const Level& row, const EntryRule& grade, const LevelRowName& name) {
    // Weights are bounded one by one and their sum is not checked: LevelPlan::LaunchGrade sends
    // chance left under 100 to the first grade, and grades past a running sum of 100 are not
    // drawn.
    const EntryRule weight{"a weight", 0, 100, "chances in 100"};
    const std::pair<std::string_view, const LevelList*> tiers[] = {
        {"LaunchCar_1", &row.LaunchCar_1},
        {"LaunchCar_2", &row.LaunchCar_2},
        {"LaunchCar_3", &row.LaunchCar_3},
    };
    // Any tier can be current at any level, since the tier follows the player's streak.
    for (const auto& [key, list] : tiers) {
        const auto& launch = Present(name, key, *list, "a list of [grade, weight] pairs");
        // A list with fewer than two entries holds no whole pair and would leave the plan without
        // launch weights, on which LaunchGrade throws.
        if (launch.size() < 2) {
            Fail(name, key,
                 "is " + ListText(launch) + "; it should hold at least one [grade, weight] pair");
        }
        CheckPairs(name, key, launch, grade, weight);
    }
}

void CheckColumns(const Level& row, const LevelRules& rules, const LevelRowName& name) {
    const auto& column =
        Present(name, "Column", row.Column,
                "a list of [position, template] pairs, both from 1, as mechanism code 5 needs");
    if (rules.scene && rules.scene->columnPositionCount == 0) {
        // No position number could be right: the scene lacks them, and is named first.
        throw LevelTableError(rules.scene->source +
                              ": \"board.columnPoss\" is empty, so no column has a place to stand; "
                              "row " +
                              std::to_string(name.index) + " of " + std::string(name.source) +
                              " places columns (mechanism code 5): list the places in the scene "
                              "data");
    }
    EntryRule position{"a column position", 1, std::nullopt, "the scene's column positions"};
    EntryRule columnTemplate{"a column template", 1, std::nullopt, "the scene's column templates"};
    if (rules.scene) {
        // Without a scene both limits stay open, and only numbers below 1 are turned down.
        position.high = rules.scene->columnPositionCount;
        columnTemplate.high = rules.scene->columnTemplateCount;
    }
    CheckPairs(name, "Column", column, position, columnTemplate);
}

// The starting vehicles stand on distinct free cells: cells neither blocked by the map nor
// under a column. More than there are would leave some at the world origin.
void CheckFreeCells(const Level& row, bool hasColumns, const LevelSceneBounds& scene,
                    const LevelRowName& name) {
    // Map, InitialScene and, with columns, Column are dereferenced here without a test, so this
    // must run after their own checks.
    const auto& map = *row.Map;
    // blockedCells needs an entry for each map that mapsPerGroup counts; where one is lacking,
    // at() throws std::out_of_range instead of a table error.
    const auto& blocked = scene.blockedCells.at(static_cast<std::size_t>(map[0] - 1))
                              .at(static_cast<std::size_t>(map[1] - 1));
    // A set counts a cell once even when it is listed twice or a column stands on a blocked cell.
    // With 20 cells, 3 and 4 blocked and columns on 4 and 7, three cells are taken and 17 are
    // free.
    std::set<int> taken(blocked.begin(), blocked.end());
    const std::size_t byMap = taken.size();
    if (hasColumns) {
        const auto& column = *row.Column;
        for (std::size_t i = 0; i + 1 < column.size(); i += 2) {
            taken.insert(scene.columnCells.at(static_cast<std::size_t>(column[i] - 1)));
        }
    }
    const int free = scene.cellCount - static_cast<int>(taken.size());
    const auto& initial = *row.InitialScene;
    // Counts are ints of any size: their sum is taken in 64 bits, where a table cannot make it
    // wrap round to a small number.
    std::int64_t vehicles = 0;
    for (std::size_t i = 0; i + 1 < initial.size(); i += 2) {
        vehicles += initial[i + 1];
    }
    // Filling every free cell exactly is allowed.
    if (vehicles > free) {
        Fail(name, "InitialScene",
             "is " + ListText(initial) + ": " + std::to_string(vehicles) +
                 " starting vehicles; it should ask for at most " + std::to_string(free) +
                 ", the free cells of map " + ListText(map) + " (" +
                 std::to_string(scene.cellCount) + " cells, " + std::to_string(byMap) +
                 " blocked by the map, " + std::to_string(taken.size() - byMap) +
                 " more under columns)");
    }
}

// Each goal takes a slot of the goal bar: the gold goal, each grade to clear, each grade to make
// (a count of 0 makes none). More than there are slots could not be shown.
void CheckGoalSlots(const Level& row, const std::vector<int>& mechanism, int slots,
                    const LevelRowName& name) {
    const auto has = [&mechanism](int code) {
        return std::count(mechanism.begin(), mechanism.end(), code) > 0;
    };
    std::map<int, int> make;  // grade -> merges wanted; a later pair of a grade replaces one
    if (has(CODE_COMPOSE)) {
        const auto& target = *row.Target1;
        for (std::size_t i = 0; i + 1 < target.size(); i += 2) {
            // Overwrites as Build does, so both agree on the goals: [2, 3, 2, 0] leaves grade 2
            // with a count of 0, which takes no slot.
            make[target[i]] = target[i + 1];
        }
    }
    const auto toMake =
        std::count_if(make.begin(), make.end(), [](const auto& goal) { return goal.second > 0; });
    // A grade listed twice in Target2 sets the same flag twice in Build, so the set counts it as
    // one goal.
    const std::set<int> toClear =
        has(CODE_CLEAR) ? std::set<int>(row.Target2->begin(), row.Target2->end()) : std::set<int>{};
    // Gold pickups and the gold carrier share one goal, as goals.gold is a single flag in the
    // plan.
    const bool gold = has(CODE_GOLD) || has(CODE_GOLDER);
    // Two grades to make, one to clear and gold come to 4 goals, which fails with 3 slots.
    const auto goals = toMake + static_cast<long>(toClear.size()) + (gold ? 1 : 0);
    if (goals <= slots) {
        return;
    }
    // The gold goal alone cannot get here, because the caller passes at least one slot. So at
    // least one of the two lists asks for something, and the last branch means Target2 alone.
    std::string keys = toMake > 0 && !toClear.empty() ? "\"Target1\" and \"Target2\" ask"
                       : toMake > 0                   ? "\"Target1\" asks"
                                                      : "\"Target2\" asks";
    throw LevelTableError::AtRow(
        name, keys + " for " + std::to_string(goals) + " goals (" + std::to_string(toMake) +
                  " grades to make, " + std::to_string(toClear.size()) + " to clear" +
                  (gold ? ", and the gold goal" : "") + "); it should ask for at most " +
                  std::to_string(slots) + ", the slots of the goal bar");
}

void CheckFood(const Level& row, int powerLimit, const LevelRowName& name) {
    // A cost equal to the limit passes, since a player with full power can still pay it.
    if (row.Food > powerLimit) {
        Fail(name, "Food",
             "is " + std::to_string(row.Food) + "; it should be at most " +
                 std::to_string(powerLimit) +
                 ", the most power a player can hold (the scene's powerLimit): a level that "
                 "costs more could never be started");
    }
}

void CheckNotNegative(const LevelRowName& name, std::string_view key, int value) {
    if (value < 0) {
        Fail(name, key, "is " + std::to_string(value) + "; it should be 0 or more");
    }
}

}  // namespace

void CheckLevel(const Level& row, int previousChapter, const LevelRules& rules,
                const LevelRowName& name) {
    // A missing grade count is the caller's mistake rather than the table's, hence the different
    // exception type. Going on would make the grade range 1 to 0 and blame the row's grades.
    if (rules.vehicleTypeCount <= 0) {
        throw std::invalid_argument("level rules need a vehicle type count above 0");
    }
    const EntryRule grade{"a grade", 1, rules.vehicleTypeCount, "the number of vehicle grades"};
    // The empty meaning is never printed, since counts have no upper limit.
    const EntryRule count{"a count", 0, std::nullopt, ""};

    CheckChapter(row, previousChapter, name);
    CheckMap(row, rules, name);
    const auto& mechanism =
        Present(name, "Mechanism", row.Mechanism, "a list of mechanism codes (it may be empty)");
    const auto has = [&mechanism](int code) {
        return std::count(mechanism.begin(), mechanism.end(), code) > 0;
    };
    // Checked whatever the mechanism codes are, because Build reads InitialScene for every row.
    CheckPairs(name, "InitialScene",
               Present(name, "InitialScene", row.InitialScene,
                       "a list of [grade, count] pairs (it may be empty)"),
               grade, count);
    CheckLaunchTiers(row, grade, name);
    // Without code 1 Target1 may be missing or hold anything; the same goes for Target2 without
    // code 3 and Column without code 5.
    if (has(CODE_COMPOSE)) {
        CheckPairs(name, "Target1",
                   Present(name, "Target1", row.Target1,
                           "a list of [grade, count] pairs, as mechanism code 1 needs"),
                   grade, count);
    }
    if (has(CODE_CLEAR)) {
        const auto& clear =
            Present(name, "Target2", row.Target2, "a list of grades, as mechanism code 3 needs");
        for (std::size_t i = 0; i < clear.size(); ++i) {
            CheckEntry(name, "Target2", clear, i, grade);
        }
    }
    CheckNotNegative(name, "Gold", row.Gold);
    CheckNotNegative(name, "Food", row.Food);
    if (has(CODE_COLUMN)) {
        CheckColumns(row, rules, name);
    }
    // Stands after the Map, InitialScene and Column checks, whose results it uses as indexes and
    // counts.
    if (rules.scene && rules.scene->cellCount > 0) {
        CheckFreeCells(row, has(CODE_COLUMN), *rules.scene, name);
    }
    // Relies on the Target1 and Target2 checks above: a list whose code is present is known to
    // exist by now.
    if (rules.scene && rules.scene->goalSlots > 0) {
        CheckGoalSlots(row, mechanism, rules.scene->goalSlots, name);
    }
    if (rules.scene && rules.scene->powerLimit > 0) {
        CheckFood(row, rules.scene->powerLimit, name);
    }
}

void CheckLevels(std::span<const Level> rows, const LevelRules& rules, std::string_view source) {
    if (rows.empty()) {
        throw LevelTableError(std::string(source) +
                              ": the level table is empty; it should hold at least one level");
    }
    // Starting at 0 tells CheckLevel that no row came before.
    int previousChapter = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string chapter = std::to_string(rows[i].Chapter);
        const std::string stage = std::to_string(rows[i].Stage);
        CheckLevel(rows[i], previousChapter, rules, LevelRowName{source, i, chapter, stage});
        // Reached only when the row passed, so from the second row on the previous chapter is at
        // least 1 and cannot be mistaken for the first-row mark.
        previousChapter = rows[i].Chapter;
    }
}

}  // namespace game
