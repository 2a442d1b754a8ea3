#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/solve/solver.h"
#include "engine/time/calendar_date.h"
#include "game/levels/daily_level.h"

namespace solve {

// One proven day of the daily levels: the date's generated row with its par, and the
// solver's winning script, which `sim` replays to a win at that par.
struct DailyDay {
    engine::CalendarDate date;
    int attempt = 0;         // the date's sub-seed that made the row
    game::Level row;         // with "Par", the shots of the script
    std::uint64_t seed = 0;  // the game's seed the level is played with (DailySeed)
    int tier = 1;            // the tier it was proven at: the middle one, where runs start
    std::string script;      // JSON lines for `sim --script`

    bool operator==(const DailyDay&) const = default;
};

// The game's seed for a date's level: its digits, 20270101. One seed for everyone, so that
// every device draws the same vehicles.
std::uint64_t DailySeed(const engine::CalendarDate& date);

// "2027-01-01".
std::string IsoDate(const engine::CalendarDate& date);

// The rules the level table is checked by, with the bounds of the scene in `assets`.
game::LevelRules SceneLevelRules(const std::string& assets);

// Writes DailyTable(row) as a level table file at `path`; throws std::runtime_error when it
// cannot be written.
void WriteDailyTable(const std::filesystem::path& path, const game::Level& row);

// Generates the date's level and proves it winnable with the solver, taking the next attempt
// while the solver finds no win, up to `attempts` of them. Each attempt's table is written in
// `workDir`. Nothing when no attempt was won.
std::optional<DailyDay> ProveDay(const std::string& assets, const game::LevelRules& rules,
                                 const engine::CalendarDate& date, const SolveLimits& limits,
                                 int attempts, const std::filesystem::path& workDir);

// A day as a row of the shipped file and back: {"date": "2027-01-01", "attempt": 0, "seed":
// 20270101, "tier": 1, "level": {...the row's keys...}, "script": "..."}; the shipped rows keep
// their scripts in a file apart, and a row without one reads an empty script. FromJson throws
// nlohmann::json::exception, game::LevelTableError (a level that breaks `rules`) or
// std::runtime_error on a row of another shape.
nlohmann::json DailyDayJson(const DailyDay& day);
DailyDay DailyDayFromJson(const nlohmann::json& row, const game::LevelRules& rules);
nlohmann::json LevelJson(const game::Level& row);

}  // namespace solve
