// The balance measurement: plays every level of the table with the bot at every difficulty
// tier and many seeds, and with the solver at the middle tier, and prints the table of what
// came out (Markdown) with the design's targets. Exit status 1 when a level cannot be won or
// never ends.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/sim/sim_options.h"
#include "app/solve/balance.h"
#include "app/solve/balance_report.h"
#include "app/solve/job_command.h"
#include "app/solve/job_results.h"
#include "app/solve/par_writer.h"
#include "app/solve/tool_flags.h"

namespace {

const char* const USAGE =
    "usage: balance [--levels FILE] [--assets DIR] [--first N] [--count M] [--seeds A-B]\n"
    "               [--solver-seeds A-B] [--players bot,blind,solver] [--session-levels L]\n"
    "               [--budget-frames F] [--beam W] [--widest-beam W] [--jobs J]\n"
    "               [--write-par yes] [--runs FILE] [--require blind]\n"
    "               [--list-jobs yes | --run-job K | --merge FILE]\n"
    "Seeds: A-B, or N for 1-N; the bot's and the blind players' seeds are 1001-1100 unless\n"
    "given (tune on 1-100), the solver's 1-5.\n";

// "bot,blind": who plays.
void ReadPlayers(const std::string& list, solve::BalanceOptions& options) {
    // Starts from nobody, so the list replaces the default of all three players instead of adding
    // to it.
    options.bot = options.blind = options.solver = false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = list.find(',', start);
        // For "bot,blind" the first comma is at 3 and gives "bot"; the search from 4 finds none,
        // and the length, then far too large, is cut at the end of the string to give "blind".
        const std::string name = list.substr(start, comma - start);
        if (name == "bot") {
            options.bot = true;
        } else if (name == "blind") {
            options.blind = true;
        } else if (name == "solver") {
            options.solver = true;
        } else {
            // An empty name ends here too, so "", "bot," and "bot,,blind" are refused. Naming a
            // player twice does no harm.
            throw solve::FlagError("--players takes a list of bot, blind and solver, not \"" +
                                   list + "\"");
        }
        if (comma == std::string::npos) {
            return;
        }
        start = comma + 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // 1. Read the flags.
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Answered before the flags are parsed, so a wrong flag beside it raises no error.
    if (sim::AsksForHelp(args)) {
        std::cout << USAGE;
        return 0;
    }
    solve::BalanceOptions options;
    bool writePar = false;
    bool requireBlind = false;  // exit with 1 when blind play wins a level it must not
    std::string runsPath;       // every run, one JSON line each
    // The work as a list of independent jobs, one job of it, or the merge of their results.
    bool listJobs = false;
    // -1 means that no single job was asked for, since job numbers start at 0.
    long long runJob = -1;
    std::string mergePath;
    try {
        const solve::ToolFlags flags(
            args,
            {"--levels", "--assets", "--first", "--count", "--seeds", "--solver-seeds", "--players",
             "--session-levels", "--budget-frames", "--beam", "--widest-beam", "--jobs",
             "--write-par", "--runs", "--require", "--list-jobs", "--run-job", "--merge"});
        options.assets = flags.Text("--assets", SOLVE_ASSETS_DIR);
        options.levels = flags.Text("--levels", "");
        options.first = static_cast<int>(flags.Number("--first", 0, 0, 100000));
        options.count = static_cast<int>(flags.Number("--count", -1, -1, 100000));
        if (flags.Has("--seeds")) {
            options.seeds = solve::ParseSeedRange("--seeds", flags.Text("--seeds", ""), 10000);
        }
        if (flags.Has("--solver-seeds")) {
            options.solverSeeds =
                solve::ParseSeedRange("--solver-seeds", flags.Text("--solver-seeds", ""), 1000);
        }
        if (flags.Has("--players")) {
            ReadPlayers(flags.Text("--players", ""), options);
        }
        // Flags that are not given fall back to the values BalanceOptions starts with, so those
        // defaults are kept in one place.
        options.limits.budgetFrames =
            flags.Number("--budget-frames", options.limits.budgetFrames, 1, 1'000'000'000'000LL);
        options.sessionLevels =
            static_cast<int>(flags.Number("--session-levels", options.sessionLevels, 0, 100000));
        options.limits.beamWidth =
            static_cast<int>(flags.Number("--beam", options.limits.beamWidth, 1, 100));
        // Must come after --beam: the width just read is the lowest value passed for the widest
        // one.
        options.widestBeam = static_cast<int>(
            flags.Number("--widest-beam", options.widestBeam, options.limits.beamWidth, 100));
        const std::string require = flags.Text("--require", "");
        if (!require.empty() && require != "blind") {
            throw solve::FlagError("--require takes blind, not \"" + require + "\"");
        }
        requireBlind = require == "blind";
        // hardware_concurrency may return 0 when the number is not known, and max turns that into
        // one process.
        options.jobs = static_cast<int>(
            flags.Number("--jobs", std::max(1u, std::thread::hardware_concurrency()), 1, 256));
        // Only the exact word "yes" turns this on; other text leaves the table unwritten.
        writePar = flags.Text("--write-par", "no") == "yes";
        runsPath = flags.Text("--runs", "");
        listJobs = flags.Text("--list-jobs", "no") == "yes";
        runJob = flags.Number("--run-job", -1, 0, 100'000'000);
        mergePath = flags.Text("--merge", "");
        // The three conditions add up as 0 or 1 each, so a sum above 1 means that two modes were
        // asked for together.
        if (listJobs + (runJob >= 0) + !mergePath.empty() > 1) {
            throw solve::FlagError("--list-jobs, --run-job and --merge go one at a time");
        }
    } catch (const solve::FlagError& e) {
        std::cerr << "balance: " << e.what() << '\n' << USAGE;
        // Status 2 is for wrong flags, which sets them apart from the 1 of a failed run or a
        // faulty level.
        return 2;
    }

    // 2. Play every level: here, or as jobs anywhere whose results are merged.
    const auto start = std::chrono::steady_clock::now();
    std::vector<solve::LevelMeasure> levels;
    try {
        // Listing, running one job and merging each rebuild the rows and tasks from the flags.
        // They agree on what job K is only if the flags that shape the list, such as range, seeds
        // and players, and the level table are the same each time.
        if (listJobs || runJob >= 0 || !mergePath.empty()) {
            levels = solve::ReadLevels(options);
            const std::vector<solve::BalanceTask> tasks = solve::BalanceTasks(options, levels);
            if (listJobs) {
                for (std::size_t i = 0; i < tasks.size(); ++i) {
                    // Each line carries the caller's own flags along with the job's number,
                    // because the number means nothing without them.
                    std::cout << solve::JobCommand(args, {"--list-jobs", "--jobs"},
                                                   {"--run-job", std::to_string(i)})
                              << '\n';
                }
                // Listing plays nothing and prints no report, so standard output holds just the
                // commands.
                return 0;
            }
            if (runJob >= 0) {
                // Checked before the number is used as an index. With 40 tasks, jobs 0 to 39 exist
                // and 40 is an error, which ends with status 1 through the catch below.
                if (static_cast<std::size_t>(runJob) >= tasks.size()) {
                    throw std::runtime_error("there is no job " + std::to_string(runJob) +
                                             " of these flags: " + std::to_string(tasks.size()) +
                                             " jobs");
                }
                solve::LevelTemplates templates;  // none held: the job builds its game
                std::cout << solve::JobResultLine(
                    runJob, solve::RunBalanceTask(options, levels, tasks[runJob], templates));
                // A single job stops here too: its one result is not enough for the table, which
                // the --merge run prints.
                return 0;
            }
            // The task count is handed over so that results can be matched to tasks by number.
            // From here on, merged rows take the same path as rows measured in this process.
            solve::MergeBalanceResults(options, levels, tasks,
                                       solve::ReadJobResults(mergePath, tasks.size()));
        } else {
            levels = solve::MeasureLevels(options);
        }
        // Both files are written before the report is printed, so an error in writing them ends
        // with status 1 and no report.
        if (!runsPath.empty()) {
            solve::WriteRuns(runsPath, levels, options);
        }
        if (writePar) {
            // The pars go to the same file that ReadTable read the levels from, so the choice
            // between the two paths must stay the same in both places.
            solve::WritePars(
                options.levels.empty() ? options.assets + "/levels.json" : options.levels, levels);
        }
    } catch (const std::exception& e) {
        std::cerr << "balance: " << e.what() << '\n';
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // 3. Print the table, the targets and the faults.
    std::string command = "balance";
    // The report quotes its own command line, so a reader can see which range, seeds and limits
    // the numbers belong to.
    for (const std::string& arg : args) {
        command += " " + arg;
    }
    // Read from the scene again for the text below, so that the thresholds printed are the ones
    // the sittings were played by.
    const solve::StreakRules rules = solve::SceneStreakRules(options);
    // The text explains the columns of LevelTable and has to change along with them. Numbers that
    // depend on options or constants are put in from their variables, but the tiers are written
    // out as words.
    std::cout << "# Levels, as played\n\n"
              << "Produced by `" << command << "` from the level table.\n"
              << "Seeds " << options.seeds.Text()
              << " for the bot and the blind players (levels are tuned on others), solver seeds "
              << options.solverSeeds.Text()
              << ". First try is the share of sittings that won the level at their first try "
                 "there, at the tier they had reached: each sitting starts from a save "
              << options.sessionLevels
              << " levels before (a fresh game run, tier 1), and the bot plays each level on "
                 "until won, the tier moving by the scene's streak rules (lower after "
              << rules.easyThreshold << " losses in a row, higher after " << rules.hardThreshold
              << " wins in a row); tiers reached gives the shares of the sittings at tiers 0, 1 "
                 "and 2. The tier columns are the bot's runs from a fresh game at each tier: win "
                 "is the share won, shots the median shots of the wins; steps used is the median "
                 "shots of all its runs at tier 1 against the step limit, time to win the median "
                 "game time of its wins at tier 1. Par is the median of the solver's fewest shots "
                 "over its seeds at tier 1 (solver shots: each seed's, with the beam when a "
                 "narrower one found no win). Blind weakest, blind strongest and random are the "
                 "shares won at tier 1 by "
              << solve::BLIND_SHOTS
              << " shots straight ahead at the weakest pull, straight ahead at the strongest "
                 "pull, and at random angles and pulls. Bonus rounds (they cannot be lost) are "
                 "left out of the curve.\n\n"
              << solve::LevelTable(levels) << "\n## Targets\n\n";
    // LastChapter looks at the whole table, not just at the rows measured, so the checks know
    // where the game ends even when a short range was played. A target that is not met is printed
    // but does not change the exit status.
    for (const solve::TargetCheck& check :
         solve::CheckTargets(levels, solve::LastChapter(options))) {
        std::cout << "- " << (check.met ? "met" : "NOT met") << ": " << check.target
                  << (check.detail.empty() ? "" : " (" + check.detail + ")") << '\n';
    }
    // These decide the exit status at the end, so they are kept after being printed.
    const std::vector<std::string> problems = solve::LevelProblems(levels);
    for (const std::string& problem : problems) {
        std::cout << "- FAULT: " << problem << '\n';
    }
    // Warm-up rows are in the list but were played only for the sittings. A range of 5 levels with
    // 8 before it holds 13 rows and is reported as 5.
    const auto measured = std::count_if(levels.begin(), levels.end(),
                                        [](const solve::LevelMeasure& l) { return !l.warmUp; });
    // Adding 0.5 before the cast rounds to the nearest second: 12.6 becomes 13, and 12.4 stays 12.
    // The time covers playing and writing the files, not the report.
    std::cout << "\nMeasured: " << measured << " levels, bot and blind seeds "
              << options.seeds.Text() << ", solver seeds " << options.solverSeeds.Text() << ", "
              << options.jobs << " processes, " << static_cast<int>(seconds + 0.5) << " s.\n";
    const std::vector<std::string> breaches = solve::BlindLimitBreaches(levels);
    // Without --require blind the breaches are worked out but neither printed nor counted. With
    // it, one is enough for status 1, even when no level has a problem. They go to standard error,
    // which keeps them out of a report sent to a file.
    if (requireBlind && !breaches.empty()) {
        std::cerr << "balance: blind play wins more than it may:";
        for (const std::string& breach : breaches) {
            std::cerr << ' ' << breach << ';';
        }
        std::cerr << '\n';
        return 1;
    }
    return problems.empty() ? 0 : 1;
}
