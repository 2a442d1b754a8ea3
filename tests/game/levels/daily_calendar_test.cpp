/*
 * Reads daily level files as a calendar and checks which dates get a level and what is said about
 * the rest. Entries are judged in two stages: the date while reading, which decides DayCount, and
 * the level and tier when Day is first asked for that date. Messages from both stages gather in
 * one warnings stream, so its text depends on which days were already asked for.
 */
#include "game/levels/daily_calendar.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temporary_folder.h"

namespace game {
namespace {

const LevelRules RULES{10, std::nullopt};

// The level goes in as raw JSON, so a test can pass a row that does not hold up while its date
// stays readable.
std::string Row(const std::string& date, const std::string& level, int tier = 1) {
    return R"({"attempt":0,"date":")" + date + R"(","seed":)" + std::to_string(7) + R"(,"tier":)" +
           std::to_string(tier) + R"(,"level":)" + level + "}";
}

const std::string LEVEL =
    R"({"Chapter":1,"Food":3,"Gold":40,"InitialScene":[1,5],"LaunchCar_1":[1,100],)"
    R"("LaunchCar_2":[1,100],"LaunchCar_3":[1,100],"Map":[1,3],"Mechanism":[1,2],"Par":3,)"
    R"("Stage":3,"StepLimit":15,"Target1":[2,3]})";

class DailyCalendarTest : public ::testing::Test {
protected:
    DailyCalendar Read(const std::string& text) {
        const std::filesystem::path path = folder.Path() / "daily.json";
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the calendar opens the file.
        std::ofstream(path) << text;
        return DailyCalendar::Read(path, RULES, warnings);
    }

    engine::TemporaryFolder folder;
    std::ostringstream warnings;
};

TEST_F(DailyCalendarTest, TheShippedYearHasADayForEveryDateOf2027) {
    const DailyCalendar calendar =
        DailyCalendar::Read(std::string(ASSETS_DIR) + "/daily.json", RULES, warnings);
    EXPECT_EQ(warnings.str(), "");
    EXPECT_EQ(calendar.DayCount(), 365);
    for (const engine::CalendarDate date :
         {engine::CalendarDate{2027, 1, 1}, engine::CalendarDate{2027, 12, 31}}) {
        const DailyDay* day = calendar.Day(date);
        ASSERT_NE(day, nullptr) << date.ToIso();
        EXPECT_EQ(day->date, date);
        EXPECT_TRUE(day->row.Par) << date.ToIso();
        EXPECT_EQ(day->tier, 1);
    }
    EXPECT_EQ(calendar.Day({2026, 12, 31}), nullptr);
    EXPECT_EQ(calendar.Day({2028, 1, 1}), nullptr);
}

TEST_F(DailyCalendarTest, ARowThatCannotBeReadIsLeftOutAndSaidSo) {
    const DailyCalendar calendar =
        Read("[" + Row("2027-01-03", LEVEL) + "," + Row("2027-02-30", LEVEL) + "," +
             Row("2027-01-04", R"({"Chapter":1,"InitialScene":[11,3]})") + "," +
             Row("2027-01-05", LEVEL, 3) + R"(,{"date":"2027-01-06"},17])");
    // Six entries went in: 30 February and the bare 17 fail while reading, as entries 2 and 6. The
    // other four count, although three of them turn out to have no usable level.
    EXPECT_EQ(calendar.DayCount(), 4) << "the dates that can be read";
    EXPECT_NE(warnings.str().find("Daily level 2 of "), std::string::npos) << warnings.str();
    EXPECT_NE(warnings.str().find("Daily level 6 of "), std::string::npos) << warnings.str();
    const DailyDay* day = calendar.Day({2027, 1, 3});
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->seed, 7u);
    EXPECT_EQ(day->row.Gold, 40);
    // A row is read when its day is first asked for, and told once.
    for (int ask = 0; ask < 2; ++ask) {
        for (const engine::CalendarDate date :
             {engine::CalendarDate{2027, 1, 4}, engine::CalendarDate{2027, 1, 5},
              engine::CalendarDate{2027, 1, 6}}) {
            EXPECT_EQ(calendar.Day(date), nullptr) << date.ToIso();
        }
    }
    // Entries 3 to 5 are the dates 4 to 6 January. The second search starts just behind the first
    // hit, so a message repeated by the second ask would be found.
    for (const char* told :
         {"Daily level 3 of ", "Daily level 4 of ", "Daily level 5 of ", "tier beyond 0-2"}) {
        const std::size_t at = warnings.str().find(told);
        EXPECT_NE(at, std::string::npos) << told << "\n" << warnings.str();
        EXPECT_EQ(warnings.str().find(told, at + 1), std::string::npos) << told << " told twice";
    }
}

TEST_F(DailyCalendarTest, AFileThatIsNoListOfDaysHoldsNone) {
    for (const char* text : {"not json", R"({"date":"2027-01-03"})", ""}) {
        // Cleared for each text, or the first message would satisfy the later passes.
        warnings.str("");
        EXPECT_EQ(Read(text).DayCount(), 0) << text;
        EXPECT_NE(warnings.str().find("so there is no daily level"), std::string::npos) << text;
    }
    warnings.str("");
    EXPECT_EQ(DailyCalendar::Read(folder.Path() / "absent.json", RULES, warnings).DayCount(), 0);
    EXPECT_EQ(warnings.str(), "") << "a game without daily levels";
}

}  // namespace
}  // namespace game
