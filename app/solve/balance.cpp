/*
 * Measures levels by playing them: table rows become LevelMeasure rows, these become a flat list
 * of tasks, each task yields a short JSON text, and the texts are merged back into the rows by
 * task index. MeasureLevels takes that path with child processes. The steps can also be called one
 * by one, as long as rows and tasks come from the same options and table. The sittings are worked
 * out last, while merging, because they need the bot's outcomes on the levels before as well.
 */
#include "app/solve/balance.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/sim/bot.h"
#include "app/sim/session.h"
#include "app/solve/child_processes.h"
#include "engine/core/input_file.h"
#include "engine/core/json_text.h"
#include "game/assembly/game_setup.h"
#include "game/flow/game_controller.h"
#include "game/levels/bonus_round.h"
#include "game/levels/level_table.h"

namespace solve {
namespace {

using nlohmann::json;

// Indexed by mechanism code, so the order must not change.
const char* const MECHANISM_NAMES[] = {"",     "compose", "steps", "clear",
                                       "gold", "columns", "cart",  "gold carrier"};

// The check for the key comes first because operator[] on a const json needs the key to exist. A
// missing list reads as an empty one.
std::vector<int> List(const json& row, const char* key) {
    return row.contains(key) ? row[key].get<std::vector<int>>() : std::vector<int>{};
}

bool Has(const std::vector<int>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Codes {1, 2, 4, 6} give "gold, cart"; codes {1, 2} give "-".
std::string Mechanisms(const std::vector<int>& codes) {
    std::string words;
    for (const int code : codes) {
        // The goals and the step limit have columns of their own.
        if (code >= 4 && code <= 7) {
            words += (words.empty() ? "" : ", ") + std::string(MECHANISM_NAMES[code]);
        }
    }
    return words.empty() ? "-" : words;
}

// Codes {1, 3} with Target1 {5, 2, 6, 1} and Target2 {3} give "make 2x G5 1x G6; clear G3".
std::string Goal(const json& row, const std::vector<int>& codes) {
    std::string words;
    const auto add = [&](const std::string& part) { words += (words.empty() ? "" : "; ") + part; };
    if (Has(codes, 1)) {
        const std::vector<int> targets = List(row, "Target1");
        std::string part = "make";
        // Target1 is a flat list of pairs, grade then number. The bound i + 1 keeps a last value
        // without a partner from being read as a pair.
        for (std::size_t i = 0; i + 1 < targets.size(); i += 2) {
            part += " " + std::to_string(targets[i + 1]) + "x G" + std::to_string(targets[i]);
        }
        add(part);
    }
    if (Has(codes, 3)) {
        std::string part = "clear";
        for (const int grade : List(row, "Target2")) {
            part += " G" + std::to_string(grade);
        }
        add(part);
    }
    if (Has(codes, 4) || Has(codes, 7)) {
        add("use the steps");
    }
    return words.empty() ? "none" : words;
}

json ReadTable(const BalanceOptions& options) {
    const std::string path =
        options.levels.empty() ? options.assets + "/levels.json" : options.levels;
    return engine::ParseJsonText(
        engine::ReadInputFile(path, game::MAX_LEVEL_TABLE_BYTES, "the level table"));
}

}  // namespace

int LastChapter(const BalanceOptions& options) {
    const json table = ReadTable(options);
    return table.empty() ? 0 : table.back().value("Chapter", 0);
}

std::vector<LevelMeasure> ReadLevels(const BalanceOptions& options) {
    const json table = ReadTable(options);
    std::vector<LevelMeasure> rows;
    int stage = 0;
    int chapter = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const json& row = table[i];
        const int rowChapter = row.value("Chapter", 0);
        // Counted for each row, before the range is checked, so a range that starts inside a
        // chapter still gets the right stages. Chapters 1, 1, 1, 2, 2 give stages 1, 2, 3, 1, 2.
        stage = rowChapter == chapter ? stage + 1 : 1;
        chapter = rowChapter;
        const int level = static_cast<int>(i);
        // With first 10, count 5 and sittings of 8 levels, the bot needs rows 2 to 14, of which 2
        // to 9 are warm-up. Without the bot the rows start at 10. A start below 0 simply takes in
        // the table from its first row.
        const int warmUpFrom = options.bot ? options.first - options.sessionLevels : options.first;
        if (level < warmUpFrom || (options.count >= 0 && level >= options.first + options.count)) {
            continue;
        }
        const std::vector<int> codes = List(row, "Mechanism");
        LevelMeasure measure;
        measure.level = level;
        measure.chapter = chapter;
        measure.stage = stage;
        measure.mechanisms = Mechanisms(codes);
        measure.goal = Goal(row, codes);
        measure.stepLimit = Has(codes, 2) ? row.value("StepLimit", 0) : 0;
        const std::vector<int> tier0 = List(row, "LaunchCar_1");
        // Two comparisons with the first list are enough: if both others equal it, they equal each
        // other.
        measure.tiersDiffer =
            tier0 != List(row, "LaunchCar_2") || tier0 != List(row, "LaunchCar_3");
        // Only the codes are filled in, so the bonus check gets nothing else of this row.
        game::Level mechanisms;
        mechanisms.Mechanism = codes;
        measure.bonus = game::IsBonusRound(mechanisms);
        measure.warmUp = level < options.first;
        rows.push_back(measure);
    }
    return rows;
}

int LevelMeasure::Par() const {
    std::vector<int> won;
    for (const int par : pars) {
        if (par > 0) {
            won.push_back(par);
        }
    }
    if (won.empty()) {
        return 0;
    }
    std::sort(won.begin(), won.end());
    // Seeds that found no win are left out before the median is taken. Pars {7, 0, 4, 6, 5} sort
    // to {4, 5, 6, 7}, and index 2 gives 6, the upper of the two middle values.
    return won[won.size() / 2];
}

// Needs a session not yet run: the trace's victories and fails are totals, and an earlier one
// would end the loop after its first frame.
BotRun PlayBot(sim::Session& session, std::uint64_t seed) {
    sim::Bot bot(seed);
    const game::GameController& controller = session.GameRun().Controller();
    const sim::Trace& trace = session.TraceLog();
    long long started = -1;
    BotRun run;
    for (;;) {
        bot.BeforeFrame(session);
        session.Frame();
        // The clock starts at the first frame in which the level runs, so loading and opening
        // frames do not count as play.
        if (started < 0 && controller.IsLevelRunning()) {
            started = session.FrameCount();
        }
        const long long played = started < 0 ? 0 : session.FrameCount() - started;
        // Time and shots are brought up to date before either way out, so a run that is given up
        // still reports them.
        run.seconds = static_cast<double>(played) * sim::Session::FRAME_TIME;
        run.shots = bot.Shots();
        if (trace.Victories() + trace.Fails() > 0) {
            run.ended = true;
            run.won = trace.Victories() > 0;
            return run;
        }
        // Two limits keep the loop finite: 10 * 60 * 60 = 36000 frames of play, or 3600 frames in
        // which the level never started. Both return with ended still false.
        if (played > BOT_MINUTES * 60LL * 60 || (started < 0 && session.FrameCount() > 60LL * 60)) {
            return run;
        }
    }
}

std::vector<BalanceTask> BalanceTasks(const BalanceOptions& options,
                                      const std::vector<LevelMeasure>& rows) {
    // The solver's runs are the longest: they go first, so that the last processes end together.
    std::vector<BalanceTask> tasks;
    for (std::size_t r = 0; r < rows.size() && options.solver; ++r) {
        if (rows[r].warmUp) {
            continue;
        }
        for (int i = 0; i < options.solverSeeds.Count(); ++i) {
            tasks.push_back({r, TaskKind::Solver, 1, {}, options.solverSeeds.At(i)});
        }
    }
    // Warm-up rows are played here, unlike by the solver and the blind players, because the
    // sittings pass through them. Ten measured rows with 8 warm-up rows and 100 seeds make 18 * 3
    // * 100 = 5400 bot tasks.
    for (std::size_t r = 0; r < rows.size() && options.bot; ++r) {
        for (int tier = 0; tier < 3; ++tier) {
            for (int i = 0; i < options.seeds.Count(); ++i) {
                tasks.push_back({r, TaskKind::Bot, tier, {}, options.seeds.At(i)});
            }
        }
    }
    for (std::size_t r = 0; r < rows.size() && options.blind; ++r) {
        if (rows[r].warmUp) {
            continue;
        }
        for (const BlindPlayer player : BLIND_PLAYERS) {
            for (int i = 0; i < options.seeds.Count(); ++i) {
                tasks.push_back({r, TaskKind::Blind, BLIND_TIER, player, options.seeds.At(i)});
            }
        }
    }
    // The place in this list is the task's number for the children, the jobs and the merge, so a
    // change of order makes results from earlier lists land on the wrong tasks.
    return tasks;
}

LevelSetup TaskSetup(const BalanceOptions& options, const std::vector<LevelMeasure>& rows,
                     const BalanceTask& task) {
    return {options.assets, options.levels, rows.at(task.row).level, task.tier, task.seed};
}

std::string RunBalanceTask(const BalanceOptions& options, const std::vector<LevelMeasure>& rows,
                           const BalanceTask& task, LevelTemplates& templates) {
    const LevelSetup setup = TaskSetup(options, rows, task);
    switch (task.kind) {
        case TaskKind::Solver: {
            const Solution solution = SolveWidening(setup, options.limits, options.widestBeam);
            // A search without a win is written as par 0, which Par() leaves out.
            return json{{"par", solution.won ? solution.par : 0}, {"beam", solution.beam}}.dump();
        }
        case TaskKind::Blind: {
            LevelRun level(templates.Take(setup));
            const BlindRun run = PlayBlind(level, setup, task.blind);
            return json{{"won", run.won}, {"shots", run.shots}}.dump();
        }
        case TaskKind::Bot:
            break;
    }
    // Bot tasks leave the switch and are played here.
    const BotRun run = PlayBot(*templates.Take(setup), setup.seed);
    return json{
        {"ended", run.ended}, {"won", run.won}, {"shots", run.shots}, {"seconds", run.seconds}}
        .dump();
}

void MergeBalanceResults(const BalanceOptions& options, std::vector<LevelMeasure>& rows,
                         const std::vector<BalanceTask>& tasks,
                         const std::vector<std::string>& results) {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const BalanceTask& task = tasks[i];
        LevelMeasure& row = rows.at(task.row);
        // A result that is absent or empty becomes an empty object, and the defaults below then
        // record it as par 0 or as a lost run. The lists so keep one entry per seed, in task
        // order.
        const json result =
            i >= results.size() || results[i].empty() ? json::object() : json::parse(results[i]);
        switch (task.kind) {
            case TaskKind::Solver:
                row.pars.push_back(result.value("par", 0));
                row.beams.push_back(result.value("beam", 0));
                break;
            case TaskKind::Blind:
                row.blind[static_cast<std::size_t>(task.blind)].push_back(
                    {result.value("won", false), result.value("shots", 0)});
                break;
            case TaskKind::Bot: {
                BotRun run;
                run.ended = result.value("ended", false);
                run.won = result.value("won", false);
                run.shots = result.value("shots", 0);
                run.seconds = result.value("seconds", 0.0);
                row.runs[static_cast<std::size_t>(task.tier)].push_back(run);
                break;
            }
        }
    }
    if (!options.bot || rows.empty()) {
        return;
    }
    // One entry per row, warm-up rows included, so that index r means the same level in outcomes
    // and in rows.
    std::vector<TierOutcomes> outcomes;
    for (const LevelMeasure& row : rows) {
        TierOutcomes& level = outcomes.emplace_back();
        for (std::size_t tier = 0; tier < level.size(); ++tier) {
            for (const BotRun& run : row.runs[tier]) {
                level[tier].push_back(run.won);
            }
        }
    }
    const StreakRules rules = SceneStreakRules(options);
    // Rows are whole levels in table order, from the first sitting's save on.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!rows[r].warmUp) {
            const std::size_t back = static_cast<std::size_t>(std::max(0, options.sessionLevels));
            // With sittings of 8 levels, row 10 is reached from row 2. Row 3 has fewer than 8 rows
            // before it and starts from row 0; the check also keeps the unsigned subtraction from
            // wrapping.
            rows[r].sessions = PlaySessions(outcomes, r >= back ? r - back : 0, r, rules);
        }
    }
}

StreakRules SceneStreakRules(const BalanceOptions& options) {
    const LevelSetup setup{options.assets, options.levels, 0, 1, 0};
    // The thresholds are read from a session built for level 0, which is never advanced by a frame
    // here.
    sim::Session session(setup.Options(), nullptr);
    const game::LevelManager& levels = session.GameRun().Levels();
    return {levels.easyThreshold, levels.hardThreshold};
}

std::vector<LevelMeasure> MeasureLevels(const BalanceOptions& options) {
    std::vector<LevelMeasure> rows = ReadLevels(options);
    const std::vector<BalanceTask> tasks = BalanceTasks(options, rows);
    // The bot's and the blind players' runs of a level are listed together: each level's game
    // is built once here, and every child forked for one of its runs starts from a copy of it.
    LevelTemplates templates;
    const std::vector<std::string> results = RunInChildren(
        static_cast<int>(tasks.size()), options.jobs,
        [&](int i) {
            // Runs a task by its index and hands its result back as text, in the form
            // MergeBalanceResults parses.
            return RunBalanceTask(options, rows, tasks[static_cast<std::size_t>(i)], templates);
        },
        [&](int i) {
            const BalanceTask& task = tasks[static_cast<std::size_t>(i)];
            // The solver is left out because its branch of RunBalanceTask takes no game from the
            // templates.
            if (task.kind != TaskKind::Solver) {
                templates.Prepare(TaskSetup(options, rows, task));
            }
        });
    MergeBalanceResults(options, rows, tasks, results);
    return rows;
}

}  // namespace solve
