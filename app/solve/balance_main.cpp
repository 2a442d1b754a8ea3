// The balance measurement: plays every level of the table with the bot at every difficulty
// tier and many seeds, and with the solver at the middle tier, and prints the table of what
// came out (Markdown) with the design's targets. Exit status 1 when a level cannot be won or
// never ends.
#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/sim/sim_options.h"
#include "app/solve/balance.h"
#include "app/solve/balance_report.h"
#include "app/solve/par_writer.h"
#include "app/solve/tool_flags.h"

namespace {

const char* const USAGE =
    "usage: balance [--levels FILE] [--assets DIR] [--first N] [--count M] [--seeds S]\n"
    "               [--solver-seeds P] [--budget SECONDS] [--beam W] [--jobs J]\n"
    "               [--write-par yes] [--runs FILE]\n";

}  // namespace

int main(int argc, char** argv) {
    // 1. Read the flags.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (sim::AsksForHelp(args)) {
        std::cout << USAGE;
        return 0;
    }
    solve::BalanceOptions options;
    bool writePar = false;
    std::string runsPath;  // every run, one JSON line each
    try {
        const solve::ToolFlags flags(
            args, {"--levels", "--assets", "--first", "--count", "--seeds", "--solver-seeds",
                   "--budget", "--beam", "--jobs", "--write-par", "--runs"});
        options.assets = flags.Text("--assets", SOLVE_ASSETS_DIR);
        options.levels = flags.Text("--levels", "");
        options.first = static_cast<int>(flags.Number("--first", 0, 0, 100000));
        options.count = static_cast<int>(flags.Number("--count", -1, -1, 100000));
        options.seeds = static_cast<int>(flags.Number("--seeds", options.seeds, 0, 10000));
        options.solverSeeds =
            static_cast<int>(flags.Number("--solver-seeds", options.solverSeeds, 0, 1000));
        options.limits.budgetSeconds = static_cast<double>(flags.Number("--budget", 60, 1, 86400));
        options.limits.beamWidth =
            static_cast<int>(flags.Number("--beam", options.limits.beamWidth, 1, 100));
        options.jobs = static_cast<int>(
            flags.Number("--jobs", std::max(1u, std::thread::hardware_concurrency()), 1, 256));
        writePar = flags.Text("--write-par", "no") == "yes";
        runsPath = flags.Text("--runs", "");
    } catch (const solve::FlagError& e) {
        std::cerr << "balance: " << e.what() << '\n' << USAGE;
        return 2;
    }

    // 2. Play every level.
    const auto start = std::chrono::steady_clock::now();
    std::vector<solve::LevelMeasure> levels;
    try {
        levels = solve::MeasureLevels(options);
        if (!runsPath.empty()) {
            solve::WriteRuns(runsPath, levels);
        }
        if (writePar) {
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
    for (const std::string& arg : args) {
        command += " " + arg;
    }
    std::cout << "# Levels, as played\n\n"
              << "Produced by `" << command << "` from the level table.\n"
              << "The bot played every level at each difficulty tier, one fresh game per seed; "
                 "win is the share of its runs won, shots the median shots of its wins, steps "
                 "used the median shots of all its runs at tier 1 against the step limit, and "
                 "time to win the median game time of its wins at tier 1. Par is the median of "
                 "the solver's fewest shots over its seeds at tier 1.\n\n"
              << solve::LevelTable(levels) << "\n## Targets\n\n";
    for (const solve::TargetCheck& check : solve::CheckTargets(levels)) {
        std::cout << "- " << (check.met ? "met" : "NOT met") << ": " << check.target
                  << (check.detail.empty() ? "" : " (" + check.detail + ")") << '\n';
    }
    const std::vector<std::string> problems = solve::LevelProblems(levels);
    for (const std::string& problem : problems) {
        std::cout << "- FAULT: " << problem << '\n';
    }
    std::cout << "\nMeasured: " << levels.size() << " levels, " << options.seeds
              << " bot seeds per tier, " << options.solverSeeds << " solver seeds, " << options.jobs
              << " processes, " << static_cast<int>(seconds + 0.5) << " s.\n";
    return problems.empty() ? 0 : 1;
}
