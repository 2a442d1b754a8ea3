// The shipped daily levels: each row is the generator's level of its date, the tool makes the
// first days again exactly, and the solver's shots replay to a win at the row's par.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/solve/daily_days.h"
#include "app/solve/level_run.h"
#include "tests/support/temporary_folder.h"

namespace solve {
namespace {

const std::string SHIPPED = ASSETS_DIR "/daily.json";
const std::string PROOFS = TEST_FIXTURES_DIR "/daily_proofs.json";
// The date expected of row 0. The tool test's --from flag names the same day, and the two must
// change together, since that test compares the tool's first rows with the first shipped ones.
constexpr engine::CalendarDate FIRST_DAY{2027, 1, 1};

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

// Splits a script at its newlines and drops empty lines, so "a\n\nb\n" gives two entries and a
// trailing newline adds none.
std::vector<std::string> Lines(const std::string& script) {
    std::vector<std::string> lines;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Holds the rules and both tables, which are read once for the whole suite and shared by its
// tests. A test that needs a changed row must change a copy, as a write through these pointers
// would reach the tests that run after it.
class DailyToolTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rules_ = new game::LevelRules(SceneLevelRules(ASSETS_DIR));
        shipped_ = new nlohmann::json(ReadJson(SHIPPED));
        proofs_ = new nlohmann::json(ReadJson(PROOFS));
    }
    static void TearDownTestSuite() {
        delete rules_;
        delete shipped_;
        delete proofs_;
    }
    static game::LevelRules* rules_;
    static nlohmann::json* shipped_;
    static nlohmann::json* proofs_;  // the solver's script of each day, in the same order
};
game::LevelRules* DailyToolTest::rules_ = nullptr;
nlohmann::json* DailyToolTest::shipped_ = nullptr;
nlohmann::json* DailyToolTest::proofs_ = nullptr;

TEST_F(DailyToolTest, EveryShippedRowIsTheGeneratorsLevelOfItsDate) {
    ASSERT_GE(shipped_->size(), 1u);
    // Walks along with the rows: row 0 must be the first day, row 1 the day after, and so on, so a
    // gap, a duplicate or a swapped pair shows at the first row that is off.
    engine::CalendarDate date = FIRST_DAY;
    for (const nlohmann::json& json : *shipped_) {
        const DailyDay day = DailyDayFromJson(json, *rules_);
        SCOPED_TRACE(IsoDate(day.date));
        EXPECT_EQ(day.date, date) << "the days follow each other from the first";
        EXPECT_EQ(day.seed, DailySeed(day.date));
        game::Level row = day.row;
        ASSERT_TRUE(row.Par.has_value());
        EXPECT_GE(*row.Par, 1);
        // A par above the step limit would ask for more shots than the level allows.
        EXPECT_LE(*row.Par, row.StepLimit);
        // The par has been checked by now and is cleared from this copy, so the comparison with
        // the generator's row covers the rest of the level.
        row.Par.reset();
        // The generator is given the attempt recorded in the row as well as the date, because both
        // are inputs to the level it makes. The two levels are compared in their JSON form.
        EXPECT_EQ(LevelJson(game::DailyLevelFor(*rules_, day.date, day.attempt).row),
                  LevelJson(row));
        date = date.AddDays(1);
    }
}

// Every shipped day, replayed as `sim` would replay it (about 7 s for the year).
TEST_F(DailyToolTest, ShippedShotsReplayToAWinAtThePar) {
    engine::TemporaryFolder folder;
    ASSERT_EQ(proofs_->size(), shipped_->size());
    for (std::size_t i = 0; i < shipped_->size(); ++i) {
        // A copy, because the script is added to it below and the shared table must stay as it was
        // read. The script comes from the proofs by position, so the dates are compared first to
        // make sure both entries are of the same day.
        nlohmann::json json = (*shipped_)[i];
        ASSERT_EQ((*proofs_)[i]["date"], json["date"]);
        json["script"] = (*proofs_)[i]["script"];
        const DailyDay day = DailyDayFromJson(json, *rules_);
        SCOPED_TRACE(IsoDate(day.date));
        const std::filesystem::path table = folder.Path() / "daily.json";
        // The same file is written again for each day and holds that day's row alone, which the
        // run then finds under the daily level number.
        WriteDailyTable(table, day.row);
        LevelSetup setup;
        setup.assets = ASSETS_DIR;
        setup.levels = table.string();
        setup.level = game::DAILY_LEVEL_NUMBER;
        setup.tier = day.tier;
        // The day's one seed serves as both the run's seed and the level's seed.
        setup.seed = day.seed;
        setup.levelSeed = day.seed;
        // The constructor plays the script's lines, so the run has its result and shot count as
        // soon as it is built.
        LevelRun run(setup, Lines(day.script));
        EXPECT_EQ(run.Result(), Outcome::Won);
        EXPECT_EQ(run.Shots(), *day.row.Par);
    }
}

TEST_F(DailyToolTest, TheToolMakesTheFirstDaysAgainExactly) {
    engine::TemporaryFolder folder;
    const std::filesystem::path out = folder.Path() / "daily.json";
    const std::filesystem::path proofs = folder.Path() / "proofs.json";
    // The output paths are put in single quotes because the shell splits the command, and a
    // temporary folder's path may hold spaces.
    const std::string command = std::string(DAILY) +
                                " --assets " ASSETS_DIR
                                " --from 2027-01-01 --days 2 --jobs 2 --out '" +
                                out.string() + "' --proofs '" + proofs.string() + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code; WEXITSTATUS has a meaning only once
    // WIFEXITED holds, hence the order of the two checks.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const nlohmann::json made = ReadJson(out.string());
    ASSERT_EQ(made.size(), 2u);
    // Whole JSON objects are compared, so a difference in any field of a row fails the test, not
    // just one in its level.
    EXPECT_EQ(made[0], (*shipped_)[0]);
    EXPECT_EQ(made[1], (*shipped_)[1]);
    const nlohmann::json madeProofs = ReadJson(proofs.string());
    ASSERT_EQ(madeProofs.size(), 2u);
    EXPECT_EQ(madeProofs[0], (*proofs_)[0]);
    EXPECT_EQ(madeProofs[1], (*proofs_)[1]);
}

TEST(DailyToolFlags, ABadDateIsABadCommandLine) {
    // The date is well formed but does not exist, as February 2027 has 28 days, so reading three
    // numbers is not enough to accept it. The tool's error text is dropped to keep the test's
    // output readable.
    const std::string command = std::string(DAILY) + " --from 2027-02-30 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
}  // namespace solve
