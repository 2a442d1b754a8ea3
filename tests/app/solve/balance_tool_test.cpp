// The balance tool as it is started, on a small table: sittings reach their tier through the
// scene's streak rules and start before the levels measured, bonus rounds stay off the curve and
// out of the blind limit, and --require blind fails a run whose blind play wins a level.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/solve/balance.h"
#include "tests/support/temporary_folder.h"

namespace {

// Three levels: 1-1 and 2-2 are the same easy level (a straight shot wins it), 2-1 a bonus round.
const std::string TABLE = TEST_FIXTURES_DIR "/levels/balance_curve.json";

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

ToolRun Balance(const std::string& flags) {
    engine::TemporaryFolder folder;
    const std::string out = (folder.Path() / "out.md").string();
    const std::string err = (folder.Path() / "err.txt").string();
    const std::string command = std::string("'") + BALANCE + "' --levels '" + TABLE +
                                "' --players bot,blind --seeds 1-3 --jobs 4 " + flags + " >'" +
                                out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    ToolRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    run.out = text.str();
    text.str("");
    text << std::ifstream(err).rdbuf();
    run.err = text.str();
    return run;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(BalanceTool, SittingsStartBeforeTheLevelsMeasuredAndReachTheirTier) {
    // Level 3 alone, its sittings from a save on level 2: the bonus round, always won, so every
    // sitting arrives one win up the streak.
    const ToolRun run = Balance("--first 2 --count 1 --session-levels 1");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_FALSE(Has(run.out, "| 2 | 2-1")) << "the warm-up level is played, not reported";
    solve::BalanceOptions options;
    options.assets = ASSETS_DIR;
    const solve::StreakRules rules = solve::SceneStreakRules(options);
    const std::string reached = rules.hardThreshold == 1 ? "| 0/0/100 % |" : "| 0/100/0 % |";
    EXPECT_TRUE(Has(run.out, "| 3 | 2-2 | - | make 1x G2 | - | - | - | 100 % " + reached))
        << run.out;
    EXPECT_TRUE(Has(run.out, "Measured: 1 levels")) << run.out;
}

TEST(BalanceTool, BonusRoundsStayOffTheCurveAndBlindPlayIsHeldToItsLimit) {
    const ToolRun firstTwo = Balance("--first 0 --count 2 --require blind");
    EXPECT_EQ(firstTwo.status, 0) << "chapter 1 and a bonus round may be won blind\n"
                                  << firstTwo.err << firstTwo.out;
    EXPECT_TRUE(Has(firstTwo.out, "| 2 | 2-1 bonus |")) << firstTwo.out;
    EXPECT_TRUE(Has(firstTwo.out, "| 2 | 0 | 0 % | - | - |"))
        << "chapter 2 has no level on the curve\n"
        << firstTwo.out;
    EXPECT_TRUE(Has(firstTwo.out, "| 1 | 1 | 100 % | 1-1 100 % | 1-1 100 % |")) << firstTwo.out;

    const ToolRun all = Balance("--require blind");
    EXPECT_EQ(all.status, 1) << all.err << all.out;
    EXPECT_TRUE(Has(all.err, "blind play wins more than it may:")) << all.err;
    EXPECT_TRUE(Has(all.err, " 2-2 ")) << all.err;
    EXPECT_TRUE(Has(all.err, " strongest 100 %")) << all.err;
    EXPECT_TRUE(Has(all.out, "NOT met: after chapter 1 blind play wins at most 10 %")) << all.out;
    EXPECT_FALSE(Has(all.err, "2-1")) << all.err;
}

}  // namespace
