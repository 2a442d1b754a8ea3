#pragma once

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <ostream>

#include "engine/time/calendar_date.h"
#include "game/levels/level.h"
#include "game/levels/level_rules.h"

namespace game {

// One shipped day of the daily levels (a row of assets/daily.json, which the daily tool writes):
// the date's generated row with its proven par, and how it was proven: the seed the level start
// sets the random generator to and the difficulty tier it is played at, the same on every device.
struct DailyDay {
    engine::CalendarDate date;
    int attempt = 0;         // the date's sub-seed that made the row
    Level row;               // with "Par"
    std::uint64_t seed = 0;  // the generator's seed at the level's start
    int tier = 1;            // the launch weights' tier it is played at

    bool operator==(const DailyDay&) const = default;
};

// Reads a shipped row {"date": "2027-01-01", "attempt": 0, "seed": 20270101, "tier": 1, "level":
// {...}}. Throws nlohmann::json::exception, LevelTableError (a level that breaks `rules`) or
// std::runtime_error on a row of another shape (a date that is no date, a tier beyond 0-2).
DailyDay ReadDailyDay(const nlohmann::json& row, const LevelRules& rules);

// The shipped daily levels by date. Read once at start-up; a date outside them has no daily level.
class DailyCalendar {
public:
    DailyCalendar() = default;
    // The rows of the file at `path`, each checked by `rules`. A missing file holds no days; a
    // file that cannot be read as a list of rows holds none either, and a row that cannot be
    // read is left out: each says so on `warnings` in a line, and the game plays on.
    static DailyCalendar Read(const std::filesystem::path& path, const LevelRules& rules,
                              std::ostream& warnings = std::cerr);

    // The day of `date`, or null when none is shipped for it.
    const DailyDay* Day(const engine::CalendarDate& date) const;
    int DayCount() const { return static_cast<int>(days_.size()); }

private:
    std::map<engine::CalendarDate, DailyDay> days_;
};

}  // namespace game
