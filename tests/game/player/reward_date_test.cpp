/*
 * Checks the comma-joined text that holds a refill's date and, when it is not midnight, its second
 * of the day. Writing and reading are tested apart, against literal texts, since saves hold this
 * form. A bad date reads as nothing, while a bad time reads as midnight.
 */
#include "game/player/reward_date.h"

#include <gtest/gtest.h>

#include <optional>

namespace game {
namespace {

using engine::CalendarDate;

TEST(RewardDate, WritesPlainNumbersJoinedByCommas) {
    EXPECT_EQ(FormatRewardDate({2021, 3, 5}), "2021,3,5");
    EXPECT_EQ(FormatRewardDate({2022, 12, 31}), "2022,12,31");
    EXPECT_EQ(FormatRewardDate({2021, 3, 5}, 37800), "2021,3,5,37800") << "10:30";
    EXPECT_EQ(FormatRewardDate({2021, 3, 5}, 0), "2021,3,5") << "midnight, as ever";
}

// Seconds run from 0 to 86399, one less than 24 * 3600; 86400, a negative number or trailing
// letters fall back to 0. A fifth piece is ignored, so "60,7" still gives 60.
TEST(RewardDate, ReadsTheTimeOfDayFromAFourthPieceOrMidnight) {
    const std::pair<const char*, int> cases[] = {
        {"2021,3,5,37800", 37800}, {"2021,3,5", 0},       {"2021,3,5,", 0},
        {"2021,3,5,86399", 86399}, {"2021,3,5,86400", 0}, {"2021,3,5,-5", 0},
        {"2021,3,5,9x", 0},        {"2021,3,5,60,7", 60}, {"", 0},
    };
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(ParseRewardSeconds(text), seconds) << "\"" << text << "\"";
    }
    EXPECT_EQ(ParseRewardDate("2021,3,5,37800"), (CalendarDate{2021, 3, 5}));
}

// The pieces must form a real day: 29 February passes in 2024 and fails in 2021. Leading zeros are
// accepted, and a year too large for an int gives nothing instead of a wrapped number.
TEST(RewardDate, ReadsTheFirstThreePiecesOrNothing) {
    struct Case {
        const char* text;
        std::optional<CalendarDate> date;
    };
    for (const Case& c : {
             Case{"2021,3,5", CalendarDate{2021, 3, 5}},
             Case{"2021,03,05", CalendarDate{2021, 3, 5}},
             Case{"2021,3,5,17", CalendarDate{2021, 3, 5}},  // later pieces are not read
             Case{"2024,2,29", CalendarDate{2024, 2, 29}},
             Case{"2021,2,29", std::nullopt},
             Case{"2021,13,1", std::nullopt},
             Case{"2021,0,1", std::nullopt},
             Case{"2021,3", std::nullopt},
             Case{"2021,3,", std::nullopt},
             Case{"2021,,5", std::nullopt},
             Case{"2021,3,5x", std::nullopt},
             Case{"2021-03-05", std::nullopt},
             Case{"99999999999,3,5", std::nullopt},
             Case{"garbage", std::nullopt},
             Case{"", std::nullopt},
         }) {
        EXPECT_EQ(ParseRewardDate(c.text), c.date) << "\"" << c.text << "\"";
    }
}

}  // namespace
}  // namespace game
