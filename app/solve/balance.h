#pragma once

// app/solve/: The level tools over the headless runner: the solver that finds a level's par and the
// balance measurement with its report.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/solve/blind_play.h"
#include "app/solve/level_templates.h"
#include "app/solve/seed_range.h"
#include "app/solve/session_play.h"
#include "app/solve/solver.h"

namespace solve {

// What the balance measurement plays.
struct BalanceOptions {
    std::string assets;              // the assets folder
    std::string levels;              // a level table; empty: the assets' own
    int first = 0;                   // first level number measured, from 0
    int count = -1;                  // levels measured from it; below 0: to the end of the table
    SeedRange seeds = REPORT_SEEDS;  // the bot's runs per level and tier, and the blind runs
    SeedRange solverSeeds{1, 5};     // solver runs per level at the middle tier
    SolveLimits limits;              // for each solver run
    int widestBeam = 40;             // a solver run that finds no win widens its beam up to this
    int jobs = 1;                    // processes at a time
    // A player's sitting: it starts from a save this many levels before the level measured (in a
    // fresh game run, so at tier 1), and those levels are played by the bot too.
    int sessionLevels = 8;
    // Who plays: the bot at every tier (and in sittings), the blind players, the solver.
    bool bot = true;
    bool blind = true;
    bool solver = true;
};

// The tier blind players play at: the middle one, where every game run starts.
inline constexpr int BLIND_TIER = 1;

// One bot run from a fresh game at a level.
struct BotRun {
    bool ended = false;  // the level ended (won or lost) within BOT_MINUTES of game time
    bool won = false;
    int shots = 0;         // shots the bot played
    double seconds = 0.0;  // game time from the level's start to its end
};

// Game time a bot run may take before the level counts as one that never ends.
inline constexpr int BOT_MINUTES = 10;

// One level of the table, as the table gives it and as it played.
struct LevelMeasure {
    int level = 0;             // level number, from 0
    int chapter = 0;           // from 1, as the table writes it
    int stage = 0;             // from 1, its place in the chapter
    std::string mechanisms;    // the mechanism codes in words
    std::string goal;          // the goals in words
    int stepLimit = 0;         // 0: no limit
    bool tiersDiffer = false;  // the three tiers do not launch alike
    bool bonus = false;        // a bonus round, left out of the difficulty curve
    // Played by the bot only, as the start of the sittings of the levels measured; not reported.
    bool warmUp = false;
    std::vector<int> pars;   // per solver seed: the shots of its win; 0 when it found none
    std::vector<int> beams;  // per solver seed: the beam width that found its win (or gave up)
    std::array<std::vector<BotRun>, 3> runs;                            // per tier, per seed
    std::array<std::vector<BlindRun>, std::size(BLIND_PLAYERS)> blind;  // per player, per seed
    // Per seed: the sitting that came to this level (empty without the bot's runs).
    std::vector<SessionArrival> sessions;

    // The median of the solver's wins (rounded up); 0 when it won none.
    int Par() const;
};

// Plays every level of the options' range: the bot at every tier and seed, and the solver at
// the middle tier, each run in a process of its own.
std::vector<LevelMeasure> MeasureLevels(const BalanceOptions& options);

// The same in parts, for runs spread over processes or machines that share nothing but the
// options: the levels of the range as the table gives them (and the sittings' first levels
// before it, as warm-up rows), the list of independent tasks (the same list for the same options
// and table), one task's result as text, and the results (by task, "" for one that failed)
// merged into the levels, with the sittings played on them by the scene's streak rules.
enum class TaskKind { Solver, Bot, Blind };
struct BalanceTask {
    std::size_t row = 0;  // into the levels
    TaskKind kind = TaskKind::Bot;
    int tier = 1;  // of a bot run; the solver and the blind players play at the middle tier
    BlindPlayer blind = BlindPlayer::Weakest;  // of a blind run
    std::uint64_t seed = 0;
};
std::vector<LevelMeasure> ReadLevels(const BalanceOptions& options);
std::vector<BalanceTask> BalanceTasks(const BalanceOptions& options,
                                      const std::vector<LevelMeasure>& rows);
// A task's level, tier and seed.
LevelSetup TaskSetup(const BalanceOptions& options, const std::vector<LevelMeasure>& rows,
                     const BalanceTask& task);
// The bot and blind runs take their game from `templates` (built for the run unless prepared for
// its level before this process was forked from the one that holds it).
std::string RunBalanceTask(const BalanceOptions& options, const std::vector<LevelMeasure>& rows,
                           const BalanceTask& task, LevelTemplates& templates);
void MergeBalanceResults(const BalanceOptions& options, std::vector<LevelMeasure>& rows,
                         const std::vector<BalanceTask>& tasks,
                         const std::vector<std::string>& results);

// The chapter of the table's last row (0 for an empty table).
int LastChapter(const BalanceOptions& options);

// The streak rules of the options' scene, as the game reads them.
StreakRules SceneStreakRules(const BalanceOptions& options);

// Plays one bot run of the seed on a session not yet run.
BotRun PlayBot(sim::Session& session, std::uint64_t seed);

}  // namespace solve
