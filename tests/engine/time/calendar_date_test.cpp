/*
 * Runs tables of dates through the day arithmetic, the validity check and the ISO parser. The
 * tables concentrate on the edges: month and year ends, the leap-year rules, fields out of range
 * and malformed text. PrintTo makes failed comparisons readable in all three groups.
 */
#include "engine/time/calendar_date.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in engine itself; inside
// the unnamed namespace it would not be found and dates would print as raw bytes. Fields are not
// padded: 5 March 2021 prints as 2021-3-5.
void PrintTo(const CalendarDate& date, std::ostream* out) {
    *out << date.year << "-" << date.month << "-" << date.day;
}

namespace {

TEST(CalendarDateAddDays, RollsOverMonthsAndYearsAndCountsLeapYears) {
    struct Case {
        CalendarDate from;
        int days;
        CalendarDate to;
    };
    for (const Case& c : {
             Case{{2021, 1, 31}, 1, {2021, 2, 1}},
             Case{{2021, 4, 30}, 1, {2021, 5, 1}},
             Case{{2021, 12, 31}, 1, {2022, 1, 1}},
             Case{{2024, 2, 28}, 1, {2024, 2, 29}},
             Case{{2023, 2, 28}, 1, {2023, 3, 1}},
             Case{{2000, 2, 28}, 1, {2000, 2, 29}},  // divisible by 400: leap
             Case{{1900, 2, 28}, 1, {1900, 3, 1}},   // divisible by 100 only: not leap
             Case{{2024, 3, 1}, -1, {2024, 2, 29}},
             Case{{2022, 1, 1}, -1, {2021, 12, 31}},
             Case{{2024, 1, 1}, 366, {2025, 1, 1}},
             Case{{2021, 3, 5}, 0, {2021, 3, 5}},
         }) {
        EXPECT_EQ(c.from.AddDays(c.days), c.to) << "from " << c.from.year << "-" << c.from.month
                                                << "-" << c.from.day << " by " << c.days;
        // Each row also checks the inverse, with its sign: 2024-01-01 to 2025-01-01 is 366 days
        // because of 29 February, and the way back is -366.
        EXPECT_EQ(c.from.DaysUntil(c.to), c.days);
        EXPECT_EQ(c.to.DaysUntil(c.from), -c.days);
    }
}

TEST(CalendarDateIsValid, AcceptsOnlyRealDays) {
    struct Case {
        CalendarDate date;
        bool valid;
    };
    for (const Case& c : {
             Case{{2021, 3, 5}, true},
             Case{{2024, 2, 29}, true},
             Case{{2021, 2, 29}, false},
             Case{{2021, 4, 31}, false},
             Case{{2021, 12, 31}, true},
             Case{{2021, 0, 1}, false},
             Case{{2021, 13, 1}, false},
             Case{{2021, 1, 0}, false},
             Case{{2021, 1, 32}, false},
             Case{{2021, 257, 1}, false},  // would read as month 1 if cut to a byte
             Case{{2021, 1, 257}, false},
             Case{{2021, -1, 1}, false},
             Case{{40000, 1, 1}, false},
         }) {
        EXPECT_EQ(c.date.IsValid(), c.valid) << ::testing::PrintToString(c.date);
    }
}

TEST(CalendarDateFromIso, ReadsTheCommandLineForm) {
    struct Case {
        const char* text;
        std::optional<CalendarDate> date;
    };
    // Text that is not a date gives nullopt rather than an exception. "2021-02-29" has the right
    // shape but names no real day, while "-021-03-05" has the right length and hyphens but a sign
    // where a digit belongs.
    for (const Case& c : {
             Case{"2021-03-05", CalendarDate{2021, 3, 5}},
             Case{"2024-02-29", CalendarDate{2024, 2, 29}},
             Case{"2021-02-29", std::nullopt},
             Case{"2021-3-5", std::nullopt},
             Case{"20210305", std::nullopt},
             Case{"2021-03-05 ", std::nullopt},
             Case{"2021-03-0x", std::nullopt},
             Case{"-021-03-05", std::nullopt},
             Case{"", std::nullopt},
         }) {
        EXPECT_EQ(CalendarDate::FromIso(c.text), c.date) << "\"" << c.text << "\"";
    }
}

}  // namespace
}  // namespace engine
