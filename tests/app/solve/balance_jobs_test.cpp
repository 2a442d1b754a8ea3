// Balance as a list of independent jobs: run through GNU parallel and merged, a small table
// comes out the same as the in-process run; a results file that is not these jobs' is refused by
// line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/solve/balance.h"
#include "app/solve/balance_report.h"
#include "app/solve/job_results.h"
#include "tests/support/temporary_folder.h"

namespace {

// The flags of both runs, and the options they stand for.
const std::string FLAGS =
    "--assets '" ASSETS_DIR "' --first 0 --count 2 --seeds 2 --solver-seeds 1";

// Has to be kept in step with FLAGS, or the two tables would measure different things. The seeds
// are a first and a last one, both included: {1, 2} is two seeds and {1, 1} is one.
solve::BalanceOptions Options() {
    solve::BalanceOptions options;
    options.assets = ASSETS_DIR;
    options.first = 0;
    options.count = 2;
    options.seeds = {1, 2};
    options.solverSeeds = {1, 1};
    options.jobs = 4;
    return options;
}

// A file that can't be opened reads as an empty string, so the caller's comparison fails rather
// than this.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The table's rows: the lines that start with "|".
std::string Rows(const std::string& report) {
    std::istringstream in(report);
    std::string rows;
    for (std::string line; std::getline(in, line);) {
        // Searching backwards from position 0 can match only at the line's start; an empty line
        // doesn't match.
        if (line.rfind('|', 0) == 0) {
            rows += line + '\n';
        }
    }
    return rows;
}

TEST(BalanceJobs, ThroughGnuParallelTheTableIsTheInProcessOne) {
    engine::TemporaryFolder folder;
    const std::string jobs = (folder.Path() / "jobs.txt").string();
    const std::string results = (folder.Path() / "results.jsonl").string();
    const std::string merged = (folder.Path() / "table.md").string();
    // Three steps joined by &&, so the first that fails ends the chain with a nonzero status:
    // write the job list, run each of its lines as a command four at a time, merge the results.
    // Without its keep-order flag, parallel prints jobs as they finish, so the results may be in a
    // different order from the list.
    const std::string command = std::string("'") + BALANCE + "' " + FLAGS + " --list-jobs yes > '" +
                                jobs + "' && parallel --will-cite -j 4 < '" + jobs + "' > '" +
                                results + "' && '" + BALANCE + "' " + FLAGS + " --merge '" +
                                results + "' > '" + merged + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::vector<solve::LevelMeasure> levels = solve::MeasureLevels(Options());
    const std::string inProcess = solve::LevelTable(levels);
    EXPECT_EQ(Rows(Read(merged)), Rows(inProcess));
    // Two reports without rows would also compare equal; this row shows that there was a table to
    // compare.
    EXPECT_NE(Rows(inProcess).find("| 2 | 1-2 |"), std::string::npos) << inProcess;
    std::ifstream list(jobs);
    int lines = 0;
    for (std::string line; std::getline(list, line);) {
        ++lines;
    }
    // For two levels that is 2 * (1 + 6 + 6) = 26 lines, one job on each.
    EXPECT_EQ(lines, 2 * (1 + 3 * 2 + 3 * 2))
        << "a solver seed, three tiers of two bot seeds and three blind players of two seeds a "
           "level";
}

TEST(BalanceJobs, AResultsFileThatIsNotTheseJobsIsRefusedByLine) {
    engine::TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "results.jsonl";
    // Each case is read as the results of 3 jobs, so 0 to 2 are valid numbers and job 3 is the
    // first one past the end.
    const struct {
        std::string text;
        std::string says;
    } cases[] = {
        {"{\"job\": 0, \"result\": {}}\nnot json\n", "line 2 is no job result"},
        {"{\"job\": 0}\n", "line 1 is no job result"},
        {"{\"job\": -1, \"result\": {}}\n", "line 1 is no job result"},
        {"{\"job\": 3, \"result\": {}}\n", "line 1: there is no job 3 of these flags (3 jobs)"},
        {"{\"job\": 1, \"result\": {}}\n{\"job\": 1, \"result\": {}}\n", "job 1 given twice"},
    };
    for (const auto& c : cases) {
        // The temporary stream truncates the last case's text and closes at the end of this
        // statement, so the whole file is written before it is read.
        std::ofstream(path) << c.text;
        try {
            solve::ReadJobResults(path.string(), 3);
            // Reached only if nothing was thrown, which means a bad file was accepted.
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // Jobs without a line count as failed, as a job process that died does.
    std::ofstream(path) << solve::JobResultLine(2, "{\"par\": 3}") << '\n';
    const std::vector<std::string> results = solve::ReadJobResults(path.string(), 3);
    // Results are placed by job number: the single line for job 2 fills the last place and leaves
    // 0 and 1 empty. Its JSON comes back without the space it was given with.
    EXPECT_EQ(results, (std::vector<std::string>{"", "", "{\"par\":3}"}));
    // A file that doesn't exist is an error, unlike one that merely lacks some jobs' lines.
    EXPECT_THROW(solve::ReadJobResults((folder.Path() / "none").string(), 3), std::runtime_error);
}

}  // namespace
