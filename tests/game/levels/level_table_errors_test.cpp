/*
 * Each case damages one member of a small valid level table, sends it as JSON text through
 * ParseLevelTable and compares the wording of the LevelTableError it throws. A case is a
 * BrokenRow, built by Set or Without; ExpectRefused applies it to a fresh copy of ThreeRows and
 * MessageOf turns the outcome into a string. Rules that need two changed rows, or text that is no
 * table at all, are tried by hand with MessageOf. Acceptance goes the same way, since MessageOf
 * returns "(no error)" when nothing is thrown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/levels/level_table.h"

namespace game {
namespace {

using Json = nlohmann::json;
using ::testing::HasSubstr;

// The second member holds the optional scene bounds. With none given, Map and Column entries have
// a lower limit but no upper one, as the end of SceneBoundsWhenGivenLimitMapsAndColumns shows.
const LevelRules FIVE_GRADES{5, std::nullopt};

// A playable row; each case breaks one thing in it.
Json Row(int chapter, int stage) {
    // Mechanism holds codes 1, 3 and 5 on purpose: they make Target1, Target2 and Column required
    // and checked. Take a code out and the cases that break its list would no longer be refused.
    Json row = Json::parse(R"({"Map": [1, 2], "StepLimit": 20, "Mechanism": [1, 2, 3, 5],
        "InitialScene": [1, 4, 2, 2], "LaunchCar_1": [1, 70, 2, 30],
        "LaunchCar_2": [1, 50, 2, 30, 3, 20], "LaunchCar_3": [2, 60, 3, 40],
        "Target1": [3, 1], "Target2": [1], "Gold": 10, "Food": 5, "Column": [1, 1]})");
    row["Chapter"] = chapter;
    row["Stage"] = stage;
    return row;
}

// Rows at chapters 1, 1, 2; the last one's written Stage (7) differs from its position (0), so
// a message shows which it names.
Json ThreeRows() {
    return Json::array({Row(1, 1), Row(1, 2), Row(2, 7)});
}

// The start of the message for the last row of ThreeRows. Cases that change Chapter or Stage can't
// use it, because the message prints the values as written in the broken row.
const std::string ROW2 = "levels.json: row 2 (from 0; Chapter 2, Stage 7): ";

// One row of ThreeRows changed, and the fragments its message must hold.
struct BrokenRow {
    // Index into ThreeRows, counted from 0 like the row number in the messages.
    std::size_t row;
    Json change;  // members to overwrite; a member set to the string "<remove>" is taken out
    // Each fragment must occur somewhere in the message; their order is not checked.
    std::vector<std::string> expected;
};

// The members are the text of a JSON object, so one case can overwrite several keys at once.
BrokenRow Set(std::size_t row, const char* members, std::vector<std::string> expected) {
    return {row, Json::parse(members), std::move(expected)};
}

// The inner pair starts with a string, so the JSON library builds an object with one member from
// it, not an array. The value must stay equal to REMOVE, which ExpectRefused compares against.
BrokenRow Without(std::size_t row, const char* key, std::vector<std::string> expected) {
    return {row, Json{{key, "<remove>"}}, std::move(expected)};
}

// Only LevelTableError is turned into text. An exception of another type leaves this function and
// fails the test, so the cases also check the type that is thrown.
std::string MessageOf(const std::string& text, const LevelRules& rules) {
    try {
        ParseLevelTable(text, rules, "levels.json");
    } catch (const LevelTableError& error) {
        return error.what();
    }
    // No real message reads like this, so a case can list it as its expected fragment to say that
    // the row must be accepted.
    return "(no error)";
}

const std::string REMOVE = "<remove>";

// Despite the name, a case passes whenever its fragments are found, which includes accepted rows
// that expect "(no error)".
void ExpectRefused(const std::vector<BrokenRow>& cases, const LevelRules& rules) {
    for (const BrokenRow& c : cases) {
        // A new table for each case keeps one case's damage out of the next.
        Json table = ThreeRows();
        for (const auto& [key, value] : c.change.items()) {
            // The type is tested first because get_ref to a string throws on a value of another
            // type, and most changes hold numbers or arrays.
            if (value.is_string() && value.get_ref<const std::string&>() == REMOVE) {
                table[c.row].erase(key);
            } else {
                // Assigning by key also adds a member the row lacks, which is how the "Par" cases
                // work: Row writes no Par.
                table[c.row][key] = value;
            }
        }
        // Going through text keeps the difference between 5 and 5.0, since a floating-point 5 is
        // dumped as "5.0". The StepLimit case depends on that.
        const std::string message = MessageOf(table.dump(), rules);
        for (const std::string& fragment : c.expected) {
            EXPECT_THAT(message, HasSubstr(fragment)) << "row " << c.row << " with " << c.change;
        }
    }
}

// A number must be written as an integer: 5.0 is refused although it is whole, and 3000000000 is
// refused because it is above 2147483647. For a wrong type the message quotes the list as compact
// JSON, [1,"2"], while the range messages further down put a space after each comma. The fragments
// have to follow the form of their kind.
TEST(LevelTableErrors, AWrongTypeNamesTheRowTheKeyAndTheValue) {
    ExpectRefused(
        {
            Set(2, R"({"Gold": "5"})",
                {ROW2 + R"("Gold" is the string "5"; it should be an integer)"}),
            Set(2, R"({"Food": 2.5})",
                {ROW2 + R"("Food" is the number 2.5, which is not an integer)"}),
            Set(2, R"({"StepLimit": 5.0})",
                {ROW2 + R"("StepLimit" is the number 5.0, which is not)"}),
            Set(2, R"({"Gold": 3000000000})", {ROW2, "\"Gold\"", "beyond the range of int"}),
            Set(2, R"({"Stage": true})",
                {"row 2 (from 0; Chapter 2, Stage true)", R"("Stage" is the boolean true)"}),
            Set(2, R"({"Map": [1, "2"]})",
                {ROW2 + R"("Map" is [1,"2"]: entry 1 is the string "2"; it should be an array)"}),
            Set(2, R"({"LaunchCar_1": [1, 99.5]})",
                {ROW2 + R"("LaunchCar_1" is [1,99.5]: entry 1 is the number 99.5)"}),
            Set(2, R"({"Mechanism": 2})",
                {ROW2 + R"("Mechanism" is the integer 2; it should be an array of integers)"}),
            Set(2, R"({"Column": null})", {ROW2 + R"("Column" is null)"}),
            Set(1, R"({"Chapter": "1"})",
                {R"(row 1 (from 0; Chapter "1", Stage 2): "Chapter" is the string "1")"}),
            Set(2, R"({"Par": 0})",
                {ROW2 + R"("Par" is the integer 0; it should be the fewest shots that win)"}),
            Set(2, R"({"Par": 4.5})", {ROW2 + R"("Par" is the number 4.5, which is not)"}),
            Set(2, R"({"Par": [4]})", {ROW2 + R"("Par" is an array)"}),
        },
        FIVE_GRADES);
}

// The first row must be chapter 1, and each later row must keep the chapter of the row before it
// or go one up. After chapter 1 that leaves 1 or 2, so 3 is refused. The Stage values play no part
// in this order; the rows hold 1, 2 and 7.
TEST(LevelTableErrors, ChaptersStartAtOneAndGoUpByOne) {
    ExpectRefused(
        {
            Set(0, R"({"Chapter": 2})",
                {"row 0 (from 0; Chapter 2, Stage 1): \"Chapter\" is 2; it should be 1"}),
            Set(2, R"({"Chapter": 3})",
                {"row 2 (from 0; Chapter 3, Stage 7): \"Chapter\" is 3 after chapter 1; it "
                 "should be 1 or 2"}),
            Without(1, "Chapter",
                    {"row 1 (from 0; Chapter missing, Stage 2): \"Chapter\" is missing"}),
        },
        FIVE_GRADES);
    // Chapters 1, 2, 1: a chapter that comes back after the next one began.
    Json table = ThreeRows();
    // Two rows change here, which a BrokenRow can't express. Row 1 with chapter 2 is fine after
    // chapter 1; the error belongs to row 2, which goes back to 1 where only 2 or 3 may follow.
    table[1]["Chapter"] = 2;
    table[2]["Chapter"] = 1;
    EXPECT_THAT(MessageOf(table.dump(), FIVE_GRADES),
                HasSubstr("row 2 (from 0; Chapter 1, Stage 7): \"Chapter\" is 1 after chapter 2; "
                          "it should be 2 or 3"));
}

// The last three lists are required only through a code in Mechanism, so their messages must name
// that code too. Rows without codes 1, 3 and 5 load without these lists in the tests of
// level_table_test.cpp.
TEST(LevelTableErrors, RequiredListsMustBePresent) {
    ExpectRefused(
        {
            Without(2, "Map", {ROW2 + R"("Map" is missing)"}),
            Without(2, "Mechanism", {ROW2 + R"("Mechanism" is missing)"}),
            Without(2, "InitialScene", {ROW2 + R"("InitialScene" is missing)"}),
            Without(2, "LaunchCar_1", {ROW2 + R"("LaunchCar_1" is missing)"}),
            Without(2, "LaunchCar_2", {ROW2 + R"("LaunchCar_2" is missing)"}),
            Without(2, "LaunchCar_3", {ROW2 + R"("LaunchCar_3" is missing)"}),
            Without(2, "Target1", {ROW2 + R"("Target1" is missing)", "mechanism code 1"}),
            Without(2, "Target2", {ROW2 + R"("Target2" is missing)", "mechanism code 3"}),
            Without(2, "Column", {ROW2 + R"("Column" is missing)", "mechanism code 5"}),
        },
        FIVE_GRADES);
}

TEST(LevelTableErrors, GradesCountsAndMapsStayInRange) {
    // The upper limit in this text is the grade count given in FIVE_GRADES, so the two must change
    // together.
    const std::string grade = "; it should be a grade from 1 to 5 (the number of vehicle grades)";
    // InitialScene, the launch lists, Target1 and Column are flat lists of pairs, so the meaning
    // of an entry follows from its index: even entries hold the grade or column position, odd ones
    // the count, weight or template. In [1, 4, 0, 2] entry 2 is the grade of the second pair.
    // Target2 is a plain list of grades, so its entry 1 is checked as a grade as well. The huge
    // weights add up to 4294967294, which no int holds, so the first one has to be refused by
    // itself.
    ExpectRefused(
        {
            Set(2, R"({"InitialScene": [1, 4, 0, 2]})",
                {ROW2 + R"("InitialScene" is [1, 4, 0, 2]: entry 2 is 0)" + grade}),
            Set(2, R"({"InitialScene": [6, 1]})",
                {ROW2 + R"("InitialScene" is [6, 1]: entry 0 is 6)" + grade}),
            Set(2, R"({"InitialScene": [2, -1]})",
                {ROW2, "entry 1 is -1; it should be a count of 0 or more"}),
            Set(2, R"({"LaunchCar_3": [2, 60, 6, 40]})",
                {ROW2 + R"("LaunchCar_3" is [2, 60, 6, 40]: entry 2 is 6)" + grade}),
            Set(2, R"({"LaunchCar_2": [1, -10]})",
                {ROW2 + R"("LaunchCar_2" is [1, -10]: entry 1 is -10; it should be a weight)"}),
            Set(2, R"({"LaunchCar_2": [1, 101]})",
                {ROW2 + R"("LaunchCar_2" is [1, 101]: entry 1 is 101; it should be a weight from )"
                        R"(0 to 100 (chances in 100))"}),
            // Weights whose int sum wraps round.
            Set(2, R"({"LaunchCar_2": [1, 2147483647, 2, 2147483647]})",
                {ROW2, R"(entry 1 is 2147483647; it should be a weight from 0 to 100)"}),
            Set(2, R"({"LaunchCar_1": [1]})",
                {ROW2 + R"("LaunchCar_1" is [1]; it should hold at least one [grade, weight])"}),
            Set(2, R"({"LaunchCar_2": []})",
                {ROW2 + R"("LaunchCar_2" is []; it should hold at least one)"}),
            Set(2, R"({"Target1": [0, 1]})",
                {ROW2 + R"("Target1" is [0, 1]: entry 0 is 0)" + grade}),
            Set(2, R"({"Target1": [2, -3]})",
                {ROW2 + R"("Target1" is [2, -3]: entry 1 is -3; it should be a count of 0 or)"}),
            Set(2, R"({"Target2": [1, 6]})",
                {ROW2 + R"("Target2" is [1, 6]: entry 1 is 6)" + grade}),
            Set(2, R"({"Gold": -1})", {ROW2 + R"("Gold" is -1; it should be 0 or more)"}),
            Set(2, R"({"Food": -5})", {ROW2 + R"("Food" is -5; it should be 0 or more)"}),
            Set(2, R"({"Map": [1]})", {ROW2 + R"("Map" is [1]; it should have two entries)"}),
            Set(2, R"({"Map": [0, 1]})",
                {ROW2 + R"("Map" is [0, 1]: entry 0 is 0; it should be a map group of 1 or more)"}),
            Set(2, R"({"Map": [1, 0]})",
                {ROW2, "entry 1 is 0; it should be a map of that group of 1 or more"}),
            Set(2, R"({"Column": [0, 1]})",
                {ROW2 +
                 R"("Column" is [0, 1]: entry 0 is 0; it should be a column position of 1)"}),
            Set(2, R"({"Column": [1, 0]})",
                {ROW2 +
                 R"("Column" is [1, 0]: entry 1 is 0; it should be a column template of 1)"}),
        },
        FIVE_GRADES);
}

// The limit for the second Map entry depends on the first. Group 1 has 3 maps but group 2 has only
// 1, so [2, 2] is refused with "from 1 to 1". The accepted case sits exactly on the bounds: the
// last group with its last map, and column position 4 with template 3.
TEST(LevelTableErrors, SceneBoundsWhenGivenLimitMapsAndColumns) {
    // Two map groups of 3 and 1 maps, 4 column positions, 3 column templates.
    const LevelRules scene{5, LevelSceneBounds{{3, 1}, 4, 3}};
    ExpectRefused(
        {
            Set(2, R"({"Map": [2, 1], "Column": [4, 3, 1, 1]})", {"(no error)"}),
            Set(2, R"({"Map": [3, 1]})",
                {ROW2,
                 "entry 0 is 3; it should be a map group from 1 to 2 (the scene's map groups)"}),
            Set(2, R"({"Map": [2, 2]})",
                {ROW2, "entry 1 is 2; it should be a map of that group from 1 to 1"}),
            Set(2, R"({"Column": [1, 1, 5, 1]})",
                {ROW2, "entry 2 is 5; it should be a column position from 1 to 4"}),
            Set(2, R"({"Column": [1, 4]})",
                {ROW2, "entry 1 is 4; it should be a column template from 1 to 3"}),
        },
        scene);
    // Without the scene's bounds the same rows are accepted.
    Json table = ThreeRows();
    // Group 3 and position 8 lie beyond the scene above, so this row passes only because
    // FIVE_GRADES carries no bounds.
    table[2]["Map"] = {3, 9};
    table[2]["Column"] = {8, 8};
    EXPECT_EQ(MessageOf(table.dump(), FIVE_GRADES), "(no error)");
}

// Goals are counted as distinct grades with a wanted count above 0, plus one for the gold goal,
// and only lists whose mechanism code is present take part. [3, 1, 4, 2, 5, 1] names 3 grades, and
// with 1 in Target2 that makes 4 goals for 3 slots. With 5 wanted 0 times it is 2 + 1 = 3, which
// fits. In the cases with codes 4 and 7 the fourth goal comes from the code itself.
TEST(LevelTableErrors, TheSceneBoundsGoalsAndPower) {
    LevelSceneBounds bounds{{2, 2}, 4, 3};
    // Set by name, while the three values above are given by position. The bounds must be complete
    // before the rules are made from them.
    bounds.goalSlots = 3;
    bounds.powerLimit = 10;
    const LevelRules scene{5, bounds};
    ExpectRefused(
        {
            // Row() asks for 1 grade to make and 1 to clear.
            Set(2, R"({"Target1": [3, 1, 4, 2], "Target2": [1]})", {"(no error)"}),
            Set(2, R"({"Target1": [3, 1, 4, 2, 5, 1], "Target2": [1]})",
                {ROW2 + R"("Target1" and "Target2" ask for 4 goals (3 grades to make, 1 to )"
                        R"(clear); it should ask for at most 3, the slots of the goal bar)"}),
            Set(2, R"({"Target1": [3, 1, 4, 2, 5, 1, 2, 1], "Mechanism": [1]})",
                {ROW2 + R"("Target1" asks for 4 goals)", "at most 3"}),
            // A grade named twice, or wanted 0 times, takes no slot of its own.
            Set(2, R"({"Target1": [3, 1, 4, 2, 5, 0], "Target2": [1, 1]})", {"(no error)"}),
            Set(2, R"({"Mechanism": [1, 3, 4], "Target1": [3, 1, 4, 1], "Target2": [1]})",
                {ROW2 + R"("Target1" and "Target2" ask for 4 goals (2 grades to make, 1 to )"
                        R"(clear, and the gold goal))"}),
            Set(2, R"({"Mechanism": [3, 7], "Target2": [1, 2, 3]})",
                {ROW2 + R"("Target2" asks for 4 goals)"}),
            Set(2, R"({"Food": 10})", {"(no error)"}),
            Set(2, R"({"Food": 11})",
                {ROW2 + R"("Food" is 11; it should be at most 10, the most power a player can )"
                        R"(hold (the scene's powerLimit))"}),
        },
        scene);
}

TEST(LevelTableErrors, TextThatIsNotATableOfObjects) {
    struct Case {
        std::string text;
        std::string expected;
    };
    for (const Case& c : {
             Case{"[{\"Chapter\": 1,}]",
                  "levels.json: not valid JSON (byte 16): parse error at line 1, column 16"},
             Case{"", "levels.json: not valid JSON (byte 1)"},
             Case{"{\"Chapter\": 1}",
                  "levels.json: the level table should be a JSON array of level objects, but is "
                  "an object"},
             Case{"[]", "levels.json: the level table is empty"},
             Case{std::string(100000, '[') + std::string(100000, ']'),
                  "levels.json: not valid JSON (byte 65): line 1, column 65: nested deeper than "
                  "64 arrays and objects"},
             Case{"[{\"Chapter\": 1,\n \"Gold\": 1e999}]",
                  "levels.json: not valid JSON (byte 30): line 2, column 14: number overflow "
                  "parsing '1e999' (key \"Gold\")"},
             Case{"[" + Row(1, 1).dump() + ", 3]",
                  "levels.json: row 1 (from 0) should be a JSON object of level keys, but is the "
                  "integer 3"},
         }) {
        EXPECT_THAT(MessageOf(c.text, FIVE_GRADES), HasSubstr(c.expected)) << c.text;
    }
    // The row used in the last case is fine by itself, so the refusal there comes from the 3 that
    // follows it.
    EXPECT_EQ(MessageOf(Json::array({Row(1, 1)}).dump(), FIVE_GRADES), "(no error)");
}

}  // namespace
}  // namespace game
