// The daily levels: generates the level of each date, proves it winnable with the solver (the
// date's next attempt while the solver finds no win) and writes the proven days as the shipped
// file, one row a line.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/sim/sim_options.h"
#include "app/solve/child_processes.h"
#include "app/solve/daily_days.h"
#include "app/solve/tool_flags.h"

namespace {

const char* const USAGE =
    "usage: daily --from YYYY-MM-DD [--days N] [--jobs J] [--budget-frames F] [--attempts A]\n"
    "             [--assets DIR] [--out FILE] [--proofs FILE]\n";

// Writes `text` to `path` ("-": standard output); false, with a line, when it cannot.
bool WriteText(const std::string& path, const std::string& text) {
    if (path == "-") {
        std::cout << text;
        return true;
    }
    std::ofstream file(path);
    file << text;
    file.close();
    if (!file) {
        std::cerr << "daily: cannot write " << path << '\n';
    }
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    // 1. Read the flags.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (sim::AsksForHelp(args)) {
        std::cout << USAGE;
        return 0;
    }
    std::string assets;
    std::string out;
    std::string proofs;
    engine::CalendarDate from;
    int days = 1;
    int jobs = 1;
    int attempts = 8;
    solve::SolveLimits limits;
    limits.budgetFrames = 1'000'000;
    try {
        const solve::ToolFlags flags(args, {"--from", "--days", "--jobs", "--budget-frames",
                                            "--attempts", "--assets", "--out", "--proofs"});
        const std::optional<engine::CalendarDate> date =
            engine::CalendarDate::FromIso(flags.Text("--from", ""));
        if (!date) {
            throw solve::FlagError("--from needs a date, YYYY-MM-DD");
        }
        from = *date;
        assets = flags.Text("--assets", SOLVE_ASSETS_DIR);
        out = flags.Text("--out", "-");
        proofs = flags.Text("--proofs", "");
        days = static_cast<int>(flags.Number("--days", 1, 1, 3660));
        jobs = static_cast<int>(
            flags.Number("--jobs", std::max(1u, std::thread::hardware_concurrency()), 1, 256));
        attempts = static_cast<int>(flags.Number("--attempts", attempts, 1, 1000));
        limits.budgetFrames =
            flags.Number("--budget-frames", limits.budgetFrames, 1, 1'000'000'000'000LL);
    } catch (const solve::FlagError& e) {
        std::cerr << "daily: " << e.what() << '\n' << USAGE;
        return 2;
    }

    // 2. Prove every day, one process each.
    const game::LevelRules rules = solve::SceneLevelRules(assets);
    const std::filesystem::path workDir =
        std::filesystem::temp_directory_path() / ("merge-cars-daily-" + std::to_string(getpid()));
    std::filesystem::create_directories(workDir);
    const std::vector<std::string> results = solve::RunInChildren(days, jobs, [&](int i) {
        const std::optional<solve::DailyDay> day =
            solve::ProveDay(assets, rules, from.AddDays(i), limits, attempts, workDir);
        return day ? solve::DailyDayJson(*day).dump() : std::string("null");
    });
    std::filesystem::remove_all(workDir);

    // 3. Write the proven days, and their scripts apart (the game ships the rows alone); a day
    // the solver could not win is left out, with a line.
    int status = 0;
    std::string rows = "[\n";
    std::string scripts = "[\n";
    for (int i = 0; i < days; ++i) {
        const std::string& result = results[static_cast<std::size_t>(i)];
        if (result.empty() || result == "null") {
            std::cerr << "daily: " << solve::IsoDate(from.AddDays(i)) << ": "
                      << (result.empty() ? "the game stopped with an error" : "no attempt won")
                      << '\n';
            status = 1;
            continue;
        }
        nlohmann::json row = nlohmann::json::parse(result);
        const nlohmann::json proof = {{"date", row["date"]}, {"script", row["script"]}};
        row.erase("script");
        const char* separator = rows.size() > 2 ? ",\n" : "";
        rows += separator + row.dump();
        scripts += separator + proof.dump();
    }
    rows += "\n]\n";
    scripts += "\n]\n";
    if (!WriteText(out, rows) || (!proofs.empty() && !WriteText(proofs, scripts))) {
        return 1;
    }
    return status;
}
