// The solver finds short wins, and its scripts replay through the headless runner to the same
// win; a level that cannot be won is reported as such.
#include "app/solve/solver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/sim/run_sim.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr int MERGE_TWICE = 1;  // make 2x G2 from four G1, six steps
constexpr int CANNOT_WIN = 2;   // a G4 in one step

class Solver : public ::testing::Test {
protected:
    solve::LevelSetup SetupOf(int level, std::uint64_t seed) const {
        return {ASSETS_DIR, TEST_FIXTURES_DIR "/levels/balance_faults.json", level, 1, seed};
    }

    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1)) {
            ++count;
        }
        return count;
    }

    engine::TemporaryFolder folder;
};

TEST_F(Solver, ItsScriptReplaysThroughTheRunnerToTheSameWin) {
    for (const std::uint64_t seed : {1u, 4u}) {
        const solve::LevelSetup setup = SetupOf(MERGE_TWICE, seed);
        const solve::Solution solution = solve::Solve(setup, solve::SolveLimits{});
        ASSERT_TRUE(solution.won) << "seed " << seed;
        EXPECT_GE(solution.par, 2);  // two merges need two shots at least
        EXPECT_LE(solution.par, 6);
        EXPECT_EQ(Count(solution.script, "\"shoot\""), solution.par);

        sim::SimOptions options = setup.Options();
        options.script = (folder.Path() / "win.jsonl").string();
        std::ofstream(options.script) << solution.script;
        std::ostringstream trace;
        std::ostringstream errors;
        ASSERT_EQ(sim::RunSim(options, &trace, errors), sim::EXIT_OK) << errors.str();
        EXPECT_EQ(Count(trace.str(), "\"victory\""), 1) << trace.str();
        EXPECT_EQ(Count(trace.str(), "\"fail\""), 0) << trace.str();
        EXPECT_EQ(Count(trace.str(), "\"state\":\"UpdateSMDragShootVehicle\""), solution.par);
    }
}

TEST_F(Solver, ALevelThatCannotBeWonIsNotWon) {
    const solve::Solution solution = solve::Solve(SetupOf(CANNOT_WIN, 1), solve::SolveLimits{});
    EXPECT_FALSE(solution.won);
    EXPECT_EQ(solution.par, 0);
    EXPECT_TRUE(solution.script.empty());
    EXPECT_GT(solution.runs, 1);
}

// The budget is work, not time: two solves of one setup agree to the last run however busy the
// machine, and a smaller budget stops the search sooner, its frames within a run of the budget.
TEST_F(Solver, TheBudgetIsInFramesAndTwoSolvesAgree) {
    const solve::LevelSetup setup = SetupOf(MERGE_TWICE, 4);
    const solve::Solution first = solve::Solve(setup, solve::SolveLimits{});
    const solve::Solution again = solve::Solve(setup, solve::SolveLimits{});
    ASSERT_TRUE(first.won);
    EXPECT_EQ(again.script, first.script);
    EXPECT_EQ(again.runs, first.runs);
    EXPECT_EQ(again.frames, first.frames);

    solve::SolveLimits small;
    small.budgetFrames = first.frames / 3;
    const solve::Solution cut = solve::Solve(setup, small);
    EXPECT_LT(cut.runs, first.runs);
    EXPECT_LT(cut.frames, first.frames);
    EXPECT_EQ(solve::Solve(setup, small).frames, cut.frames);
}

TEST_F(Solver, WithoutAWinTheBeamWidensToItsWidestAndEveryRunCounts) {
    solve::SolveLimits limits;
    limits.beamWidth = 1;
    const solve::Solution narrow = solve::Solve(SetupOf(CANNOT_WIN, 1), limits);
    const solve::Solution widened = solve::SolveWidening(SetupOf(CANNOT_WIN, 1), limits, 3);
    EXPECT_FALSE(widened.won);
    EXPECT_EQ(widened.beam, 3) << "1, then 2, then 3 (no wider than the widest)";
    EXPECT_GT(widened.runs, narrow.runs) << "the three searches' runs";
    EXPECT_GT(widened.frames, narrow.frames);

    const solve::Solution won = solve::SolveWidening(SetupOf(MERGE_TWICE, 1), limits, 40);
    EXPECT_TRUE(won.won);
    EXPECT_EQ(won.beam, 1) << "a win found at once needs no wider beam";
}

}  // namespace
