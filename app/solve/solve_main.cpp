// The level solver: searches for a short winning sequence of shots for one level of the table,
// at one difficulty tier, for one or many seeds (one process each), and prints each par.
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/sim/sim_options.h"
#include "app/solve/child_processes.h"
#include "app/solve/job_command.h"
#include "app/solve/solver.h"
#include "app/solve/tool_flags.h"

namespace {

const char* const USAGE =
    "usage: solve --level N [--tier 0|1|2] [--seeds A[-B]] [--jobs J] [--budget-frames F]\n"
    "             [--beam W] [--widest-beam W] [--levels FILE] [--assets DIR] [--scripts DIR]\n"
    "             [--list-jobs yes]\n";

nlohmann::json ToJson(const solve::Solution& s) {
    return {{"won", s.won},         {"par", s.par},       {"runs", s.runs}, {"frames", s.frames},
            {"seconds", s.seconds}, {"script", s.script}, {"beam", s.beam}};
}

// Writes a winning script, making its folder; false, with a line on standard error, when the
// folder or the file cannot be made or written.
bool WriteScript(const std::filesystem::path& path, const std::string& script) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        std::cerr << "solve: cannot make the folder " << path.parent_path() << ": "
                  << error.message() << '\n';
        return false;
    }
    std::ofstream out(path);
    out << script;
    out.close();
    if (!out) {
        std::cerr << "solve: cannot write the script " << path << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // 1. Read the flags.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (sim::AsksForHelp(args)) {
        std::cout << USAGE;
        return 0;
    }
    solve::LevelSetup setup;
    solve::SolveLimits limits;
    std::vector<long long> seeds;
    int jobs = 1;
    std::string scripts;
    bool listJobs = false;  // print a command per seed instead, for a batch runner
    int widestBeam = 0;
    try {
        const solve::ToolFlags flags(
            args, {"--level", "--tier", "--seeds", "--jobs", "--budget-frames", "--beam",
                   "--widest-beam", "--levels", "--assets", "--scripts", "--list-jobs"});
        if (!flags.Has("--level")) {
            throw solve::FlagError("--level is needed");
        }
        setup.assets = flags.Text("--assets", SOLVE_ASSETS_DIR);
        setup.levels = flags.Text("--levels", "");
        setup.level = static_cast<int>(flags.Number("--level", 0, 0, 100000));
        setup.tier = static_cast<int>(flags.Number("--tier", 1, 0, 2));
        seeds = flags.Range("--seeds", 1, 0, 1000000000);
        jobs = static_cast<int>(
            flags.Number("--jobs", std::max(1u, std::thread::hardware_concurrency()), 1, 256));
        limits.budgetFrames =
            flags.Number("--budget-frames", limits.budgetFrames, 1, 1'000'000'000'000LL);
        limits.beamWidth = static_cast<int>(flags.Number("--beam", limits.beamWidth, 1, 100));
        // A seed without a win searches again with a beam twice as wide, up to this.
        widestBeam = static_cast<int>(
            flags.Number("--widest-beam", limits.beamWidth, limits.beamWidth, 100));
        scripts = flags.Text("--scripts", "");
        listJobs = flags.Text("--list-jobs", "no") == "yes";
    } catch (const solve::FlagError& e) {
        std::cerr << "solve: " << e.what() << '\n' << USAGE;
        return 2;
    }

    // 2. Solve every seed, one process each; or list the seeds' commands, whose lines in seed
    // order are this run's output.
    if (listJobs) {
        for (const long long seed : seeds) {
            std::cout << solve::JobCommand(args, {"--list-jobs", "--seeds", "--jobs"},
                                           {"--seeds", std::to_string(seed), "--jobs", "1"})
                      << '\n';
        }
        return 0;
    }
    const std::vector<std::string> results =
        solve::RunInChildren(static_cast<int>(seeds.size()), jobs, [&](int i) {
            solve::LevelSetup one = setup;
            one.seed = static_cast<std::uint64_t>(seeds[static_cast<std::size_t>(i)]);
            return ToJson(solve::SolveWidening(one, limits, widestBeam)).dump();
        });

    // 3. Print each par; 4. write the scripts.
    int status = 0;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        solve::LevelSetup one = setup;
        one.seed = static_cast<std::uint64_t>(seeds[i]);
        std::cout << "level " << setup.level << " tier " << setup.tier << " seed " << one.seed
                  << ": ";
        if (results[i].empty()) {
            std::cout << "the game stopped with an error\n";
            status = 1;
            continue;
        }
        const nlohmann::json result = nlohmann::json::parse(results[i]);
        std::cout << std::fixed << std::setprecision(1);
        if (!result["won"].get<bool>()) {
            std::cout << "not won (" << result["runs"].get<int>() << " runs, "
                      << result["frames"].get<long long>() << " frames, "
                      << result["seconds"].get<double>() << " s)\n";
            status = 1;
            continue;
        }
        std::cout << "par " << result["par"].get<int>() << " (" << result["runs"].get<int>()
                  << " runs, " << result["frames"].get<long long>() << " frames, "
                  << result["seconds"].get<double>() << " s"
                  << (result["beam"].get<int>() > limits.beamWidth
                          ? ", beam " + std::to_string(result["beam"].get<int>())
                          : std::string())
                  << ")";
        if (!scripts.empty()) {
            const std::filesystem::path path =
                std::filesystem::path(scripts) /
                ("level-" + std::to_string(setup.level) + "-tier-" + std::to_string(setup.tier) +
                 "-seed-" + std::to_string(one.seed) + ".jsonl");
            if (WriteScript(path, result["script"].get<std::string>())) {
                std::cout << "; replay: sim " << one.SimFlags() << " --script " << path.string();
            } else {
                status = 1;
            }
        }
        std::cout << '\n';
    }
    return status;
}
