/*
 * Finds, for a calendar date, a generated level that the solver has won, and converts such days to
 * and from JSON. ProveDay takes a row from the generator, has WriteDailyTable put it in a level
 * table file, since the solver is given its level by path, and runs Solve until one row is won.
 * LevelJson is the single conversion of a row, shared by those table files and DailyDayJson.
 * SceneLevelRules starts a game session to read the bounds that rows are generated and checked by.
 */
#include "app/solve/daily_days.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "app/sim/session.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/board/build_board.h"
#include "game/levels/daily_calendar.h"
#include "game/levels/level_table.h"
#include "game/player/player_manager.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/vehicle_manager.h"

namespace solve {
namespace {

// A list the row does not have leaves its key out, so no null or empty array stands in for it.
void PutList(nlohmann::ordered_json& json, const char* key, const game::LevelList& list) {
    if (list) {
        json[key] = *list;
    }
}

}  // namespace

std::string IsoDate(const engine::CalendarDate& date) {
    return date.ToIso();
}

std::uint64_t DailySeed(const engine::CalendarDate& date) {
    // The digits side by side: 2027-01-01 gives (2027 * 100 + 1) * 100 + 1 = 20270101.
    return static_cast<std::uint64_t>((date.year * 100 + date.month) * 100 + date.day);
}

game::LevelRules SceneLevelRules(const std::string& assets) {
    sim::SimOptions options;
    options.assets = assets;
    options.saveInMemory = true;
    sim::Session session(options, nullptr);
    game::Game& run = session.GameRun();
    game::LevelSceneBounds bounds = game::SceneBoundsOf(run.Assembly().Board());
    bounds.goalSlots = run.Assembly().UI().GoalSlots();
    bounds.powerLimit = run.Player().PowerLimit();
    return game::LevelRules{run.Assembly().VehicleSpawner().VehicleTypeCount(), bounds};
}

nlohmann::json LevelJson(const game::Level& row) {
    nlohmann::ordered_json json;
    json["Chapter"] = row.Chapter;
    json["Stage"] = row.Stage;
    PutList(json, "Map", row.Map);
    json["StepLimit"] = row.StepLimit;
    PutList(json, "Mechanism", row.Mechanism);
    PutList(json, "InitialScene", row.InitialScene);
    PutList(json, "LaunchCar_1", row.LaunchCar_1);
    PutList(json, "LaunchCar_2", row.LaunchCar_2);
    PutList(json, "LaunchCar_3", row.LaunchCar_3);
    PutList(json, "Target1", row.Target1);
    PutList(json, "Target2", row.Target2);
    json["Gold"] = row.Gold;
    json["Food"] = row.Food;
    PutList(json, "Column", row.Column);
    if (row.Par) {
        json["Par"] = *row.Par;
    }
    // Going through text turns the ordered object into a plain json, which sorts its keys; the
    // order of the lines above does not survive.
    return nlohmann::json::parse(json.dump());
}

void WriteDailyTable(const std::filesystem::path& path, const game::Level& row) {
    nlohmann::ordered_json table = nlohmann::ordered_json::array();
    for (const game::Level& stage : game::DailyTable(row)) {
        table.push_back(nlohmann::ordered_json::parse(LevelJson(stage).dump()));
    }
    std::ofstream out(path);
    out << table.dump() << '\n';
    // Buffered text may reach the disk only here, so the stream is tested after closing, when a
    // failed flush shows too.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write the level table " + path.string());
    }
}

std::optional<DailyDay> ProveDay(const std::string& assets, const game::LevelRules& rules,
                                 const engine::CalendarDate& date, const SolveLimits& limits,
                                 int attempts, const std::filesystem::path& workDir) {
    int next = 0;
    for (int tried = 0; tried < attempts; ++tried) {
        const game::DailyLevel daily = game::DailyLevelFor(rules, date, next);
        // Goes on from the attempt the generator reports, not from the count of tries: asked for 1
        // and answering 3, it is asked for 4 next.
        next = daily.attempt + 1;
        // Date and attempt in the name keep days proven at the same time in one workDir from
        // overwriting each other's table.
        const std::filesystem::path table =
            workDir / ("daily-" + IsoDate(date) + "-" + std::to_string(daily.attempt) + ".json");
        WriteDailyTable(table, daily.row);
        LevelSetup setup;
        setup.assets = assets;
        setup.levels = table.string();
        setup.level = game::DAILY_LEVEL_NUMBER;
        setup.seed = DailySeed(date);
        // The level starts with the generator at the day's seed, as the game's daily level does.
        setup.levelSeed = setup.seed;
        const Solution solution = Solve(setup, limits);
        std::filesystem::remove(table);
        if (solution.won) {
            DailyDay day{date, daily.attempt, daily.row, setup.seed, setup.tier, solution.script};
            // The par is the solver's own, so it belongs to the script stored beside it.
            day.row.Par = solution.par;
            return day;
        }
    }
    return std::nullopt;
}

nlohmann::json DailyDayJson(const DailyDay& day) {
    return {{"date", IsoDate(day.date)}, {"attempt", day.attempt},      {"seed", day.seed},
            {"tier", day.tier},          {"level", LevelJson(day.row)}, {"script", day.script}};
}

DailyDay DailyDayFromJson(const nlohmann::json& row, const game::LevelRules& rules) {
    const game::DailyDay shipped = game::ReadDailyDay(row, rules);
    // A row without a script reads as an empty one, but a script that is no string makes value()
    // throw.
    return DailyDay{shipped.date, shipped.attempt, shipped.row,
                    shipped.seed, shipped.tier,    row.value("script", std::string())};
}

}  // namespace solve
