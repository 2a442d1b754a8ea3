// The balance measurement in small: a level the solver cannot win and a level that never ends
// are caught by name, and the shipped table's first levels are neither.
#include "app/solve/balance.h"

#include <gtest/gtest.h>

#include "app/solve/balance_report.h"

namespace {

// The part may stand anywhere in a problem's text, so callers end a level number with a space:
// "level 1 " cannot match a problem of level 10.
bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
    for (const std::string& problem : problems) {
        if (problem.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// One seed for the bot and one for the solver keep the measurement short, and they are why each
// tier below holds exactly one run.
solve::BalanceOptions Small() {
    solve::BalanceOptions options;
    options.assets = ASSETS_DIR;
    options.seeds = {1, 1};
    options.solverSeeds = {1, 1};
    options.limits.budgetFrames = 2'000'000;
    options.limits.maxShots = 3;  // the level without goals is given up soon
    options.jobs = 4;
    return options;
}

TEST(Balance, CatchesALevelThatCannotBeWonAndOneThatNeverEnds) {
    solve::BalanceOptions options = Small();
    options.levels = TEST_FIXTURES_DIR "/levels/balance_faults.json";
    const std::vector<solve::LevelMeasure> levels = solve::MeasureLevels(options);
    ASSERT_EQ(levels.size(), 4u);
    const std::vector<std::string> problems = solve::LevelProblems(levels);
    EXPECT_FALSE(Mentions(problems, "level 1 ")) << problems.size();
    EXPECT_FALSE(Mentions(problems, "level 2 "));
    EXPECT_TRUE(Mentions(problems, "level 3 (1-3) cannot be won"));
    EXPECT_TRUE(Mentions(problems, "level 4 (2-1) never ends"));
    EXPECT_TRUE(Mentions(problems, "level 4 (2-1) cannot be won"));

    // The vector counts from 0 while the problem texts and the table count from 1, so levels[1] is
    // the row reported as level 2.
    EXPECT_EQ(levels[1].stepLimit, 6);
    EXPECT_EQ(levels[1].goal, "make 2x G2");
    EXPECT_EQ(levels[0].stepLimit, 0);  // no step mechanism
    EXPECT_GE(levels[1].Par(), 2);
    for (const auto& tier : levels[1].runs) {
        ASSERT_EQ(tier.size(), 1u);
        EXPECT_TRUE(tier[0].ended);
        EXPECT_GE(tier[0].shots, 1);
    }
    const std::string table = solve::LevelTable(levels);
    EXPECT_NE(table.find("| 2 | 1-2 | - | make 2x G2 | 6 |"), std::string::npos) << table;
}

TEST(Balance, TheShippedTablesFirstLevelsCanBeWonAndEnd) {
    solve::BalanceOptions options = Small();
    // No table is named here, so the options' default one is measured, cut to its first three
    // levels.
    options.count = 3;
    const std::vector<solve::LevelMeasure> levels = solve::MeasureLevels(options);
    ASSERT_EQ(levels.size(), 3u);
    const std::vector<std::string> problems = solve::LevelProblems(levels);
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
