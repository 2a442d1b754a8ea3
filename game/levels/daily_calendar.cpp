/*
 * Indexes the shipped daily levels by date and turns a row into a playable day on demand. Reading
 * the file parses its JSON and looks only at each row's date; the level inside stays raw JSON. The
 * first lookup of a date converts and checks that row, and the outcome, good or bad, is kept in
 * the row for later lookups.
 */
#include "game/levels/daily_calendar.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/input_file.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_table.h"

namespace game {
namespace {

// A thousand times the shipped year's rows.
constexpr std::size_t MAX_DAILY_BYTES = 100 * 1024 * 1024;

}  // namespace

DailyDay ReadDailyDay(const nlohmann::json& row, const LevelRules& rules) {
    DailyDay day;
    const std::optional<engine::CalendarDate> date =
        engine::CalendarDate::FromIso(row.at("date").get<std::string>());
    if (!date) {
        throw std::runtime_error("a daily row's date is no date: " + row.at("date").dump());
    }
    day.date = *date;
    day.attempt = row.at("attempt").get<int>();
    day.seed = row.at("seed").get<std::uint64_t>();
    day.tier = row.at("tier").get<int>();
    if (day.tier < 0 || day.tier >= LevelManager::TIER_COUNT) {
        throw std::runtime_error("the daily row of " + day.date.ToIso() +
                                 " has a tier beyond 0-2: " + std::to_string(day.tier));
    }
    // The table parser takes the text of a whole table, so the single level is wrapped in an array
    // of one and written back to text. This puts it through the same rules as any other level row.
    const std::vector<Level> rows = ParseLevelTable(nlohmann::json::array({row.at("level")}).dump(),
                                                    rules, "the daily row of " + day.date.ToIso());
    day.row = rows.at(0);
    return day;
}

DailyCalendar DailyCalendar::Read(const std::filesystem::path& path, const LevelRules& rules,
                                  std::ostream& warnings) {
    DailyCalendar calendar;
    calendar.rules_ = rules;
    calendar.source_ = path.string();
    calendar.warnings_ = &warnings;
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing and gives an empty calendar without a warning.
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        return calendar;
    }
    nlohmann::json rows;
    try {
        rows =
            nlohmann::json::parse(engine::ReadInputFile(path, MAX_DAILY_BYTES, "the daily levels"));
    } catch (const std::exception& error) {
        warnings << "The daily levels cannot be read, so there is no daily level: " << error.what()
                 << '\n';
        return calendar;
    }
    if (!rows.is_array()) {
        warnings << "The daily levels in " << path.string()
                 << " are no list of days, so there is no daily level.\n";
        return calendar;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        // The shape is tested first, so a row that is no object, or whose date is no string, is
        // left out alone instead of throwing and ending the whole read.
        const nlohmann::json* date =
            rows[i].is_object() && rows[i].contains("date") && rows[i]["date"].is_string()
                ? &rows[i]["date"]
                : nullptr;
        const std::optional<engine::CalendarDate> day =
            date ? engine::CalendarDate::FromIso(date->get<std::string>()) : std::nullopt;
        if (!day) {
            warnings << "Daily level " << number << " of " << path.string()
                     << " is left out: it has no date that can be read\n";
            continue;
        }
        // When two rows carry the same date, the later one replaces the earlier.
        calendar.rows_.insert_or_assign(*day, Row{std::move(rows[i]), number, std::nullopt});
    }
    return calendar;
}

const DailyDay* DailyCalendar::Day(const engine::CalendarDate& date) const {
    const auto found = rows_.find(date);
    if (found == rows_.end()) {
        return nullptr;
    }
    const Row& row = found->second;
    if (!row.day) {
        try {
            row.day = ReadDailyDay(row.json, rules_);
        } catch (const std::exception& error) {
            *warnings_ << "Daily level " << row.number << " of " << source_
                       << " is left out: " << error.what() << '\n';
            // This fills the outer optional with an empty inner one, meaning "asked for and
            // unreadable". Assigning std::nullopt would empty the outer one instead, and every
            // later call would read the row and warn again.
            row.day = std::optional<DailyDay>();
        }
    }
    return *row.day ? &**row.day : nullptr;
}

}  // namespace game
