#pragma once

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>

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

// The shipped daily levels by date. The file is read once, at start-up; a day's row is read and
// checked when the day is first asked for, so that a start reads one row, not a year of them.
class DailyCalendar {
public:
    DailyCalendar() = default;
    // The rows of the file at `path`, to be checked by `rules`. A missing file holds no days; a
    // file that cannot be read as a list of rows holds none either, and a row without a date that
    // can be read is left out: each says so on `warnings` in a line, and the game plays on.
    // `warnings` must outlive the calendar: a day's row that breaks the rules is told there when
    // first asked for, and the day has no level.
    static DailyCalendar Read(const std::filesystem::path& path, const LevelRules& rules,
                              std::ostream& warnings = std::cerr);

    // The day of `date`, or null when none is shipped for it (or its row cannot be read).
    const DailyDay* Day(const engine::CalendarDate& date) const;
    // The dates the file lists.
    int DayCount() const { return static_cast<int>(rows_.size()); }

private:
    struct Row {
        nlohmann::json json;
        int number = 0;  // from 1 in the file, for messages
        // Once asked for: the day, or nothing when the row cannot be read.
        mutable std::optional<std::optional<DailyDay>> day;
    };
    std::map<engine::CalendarDate, Row> rows_;
    LevelRules rules_;
    std::string source_;
    std::ostream* warnings_ = &std::cerr;
};

}  // namespace game
