/*
 * Well-formed level tables are read from text with ParseLevelTable and from disk with
 * LoadLevelTable, and the resulting Level rows are compared field by field. The tests also fix
 * what is left alone: unknown members, absent optional lists, and lists that no mechanism code
 * puts to use. For files, the error message must carry the path, so that a bad table can be found.
 */
#include "game/levels/level_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using ::testing::HasSubstr;

// No scene bounds, so Map and Column have no upper limit here; the Column pair [4, 3] needs no
// scene to match.
const LevelRules FIVE_GRADES{5, std::nullopt};

const std::string FIXTURES = std::string(TEST_FIXTURES_DIR) + "/levels/";

// The lists all differ from one another, so a value stored in the wrong field makes the comparison
// of whole rows fail. Note and Extra must leave no trace, even though Extra holds a number that is
// no integer.
TEST(LevelTableParse, StoresEveryKeyInTheFieldOfItsNameAndIgnoresUnknownMembers) {
    const auto rows = ParseLevelTable(R"([{
        "Chapter": 1, "Stage": 4, "Map": [2, 3], "StepLimit": 12, "Mechanism": [1, 3, 5, 9],
        "InitialScene": [2, 3, 4, 1], "LaunchCar_1": [1, 100], "LaunchCar_2": [1, 50, 2, 50],
        "LaunchCar_3": [2, 90, 3, 10], "Target1": [3, 2, 5, 1], "Target2": [1], "Gold": 40,
        "Food": 6, "Column": [2, 1, 4, 3], "Par": 7, "Note": "authors' remark", "Extra": [1.5]
    }])",
                                      FIVE_GRADES);
    Level expected;
    expected.Chapter = 1;
    expected.Stage = 4;
    expected.Map = {{2, 3}};
    expected.StepLimit = 12;
    expected.Mechanism = {{1, 3, 5, 9}};
    expected.InitialScene = {{2, 3, 4, 1}};
    expected.LaunchCar_1 = {{1, 100}};
    expected.LaunchCar_2 = {{1, 50, 2, 50}};
    expected.LaunchCar_3 = {{2, 90, 3, 10}};
    expected.Target1 = {{3, 2, 5, 1}};
    expected.Target2 = {{1}};
    expected.Gold = 40;
    expected.Food = 6;
    expected.Column = {{2, 1, 4, 3}};
    expected.Par = 7;
    // An assertion, not an expectation: the test must stop here if there is no row, because
    // rows[0] is read next.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], expected);
}

TEST(LevelTableParse, MissingMembersLeaveZeroAndAbsentListsButEmptyListsStayPresent) {
    const auto rows = ParseLevelTable(R"([{"Chapter": 1, "Map": [1, 1], "Mechanism": [],
        "InitialScene": [], "LaunchCar_1": [1, 100], "LaunchCar_2": [1, 100],
        "LaunchCar_3": [1, 100]}])",
                                      FIVE_GRADES);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Stage, 0);
    EXPECT_EQ(rows[0].StepLimit, 0);
    EXPECT_EQ(rows[0].Gold, 0);
    EXPECT_EQ(rows[0].Food, 0);
    // The field is an optional list. An absent one would not equal the empty vector, so this line
    // tells "present but empty" from "missing".
    EXPECT_EQ(rows[0].Mechanism, std::vector<int>{});
    EXPECT_FALSE(rows[0].Target1.has_value());
    EXPECT_FALSE(rows[0].Target2.has_value());
    EXPECT_FALSE(rows[0].Column.has_value());
    EXPECT_FALSE(rows[0].Par.has_value());
}

// Lists the game never reads are not held to the rules: goals and columns without their
// mechanism code, and the odd trailing entry of a pair list.
TEST(LevelTableParse, AcceptsWhatTheGameNeverReads) {
    // Codes 2 and 4 don't call for Target1, Target2 or Column, so their invalid entries pass. The
    // 99 and the -7 are third entries without a partner; in a complete pair each would be refused,
    // as a grade above 5 or below 1.
    EXPECT_NO_THROW(ParseLevelTable(R"([{"Chapter": 1, "Map": [1, 1], "Mechanism": [2, 4],
        "InitialScene": [1, 2, 99], "LaunchCar_1": [1, 100, -7], "LaunchCar_2": [1, 100],
        "LaunchCar_3": [1, 100], "Target1": [99, -1], "Target2": [0], "Column": [0, 0]}])",
                                    FIVE_GRADES));
}

TEST(LevelTableLoad, ReadsAFileAndNamesItsPathInMessages) {
    EXPECT_EQ(LoadLevelTable(FIXTURES + "chapters_1_1_1_2_2.json", FIVE_GRADES).size(), 5u);

    const std::string broken = FIXTURES + "grade_beyond_five.json";
    try {
        LoadLevelTable(broken, FIVE_GRADES);
        // FAIL records the failure and returns from the test; it throws nothing the catch below
        // would take for a refusal.
        FAIL() << "a grade beyond the vehicle grades must be refused";
    } catch (const LevelTableError& error) {
        EXPECT_THAT(error.what(), HasSubstr(broken + ": row 1 (from 0; Chapter 1, Stage 2)"));
        EXPECT_THAT(error.what(), HasSubstr("\"LaunchCar_2\" is [1, 50, 6, 50]: entry 2 is 6"));
    }
}

TEST(LevelTableLoad, AFileThatCannotBeReadNamesThePath) {
    // The second path is the folder itself, which exists but can't be read as a table, and it must
    // give the same message as a file that is not there.
    for (const std::string& path : {FIXTURES + "no_such_table.json", FIXTURES}) {
        try {
            LoadLevelTable(path, FIVE_GRADES);
            FAIL() << path << " must not load";
        } catch (const LevelTableError& error) {
            EXPECT_THAT(error.what(), HasSubstr("cannot read the level table \"" + path + "\""));
        }
    }
}

}  // namespace
}  // namespace game
