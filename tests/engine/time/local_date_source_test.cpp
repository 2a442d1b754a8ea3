#include "engine/time/local_date_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets TZ for the test's lifetime and puts the previous zone back afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ"); old != nullptr) {
            previous_ = old;
        }
        Apply(zone);
    }
    ~ScopedTimeZone() { Apply(previous_ ? previous_->c_str() : nullptr); }

    static void Apply(const char* zone) {
        if (zone != nullptr) {
            setenv("TZ", zone, 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

TEST(SystemLocalDate, FollowsTheLocalTimeZone) {
    // 14 hours ahead of UTC and 12 behind: 26 hours apart, so the local dates differ by one or
    // two days whatever the time of day; a date read in UTC would not differ at all.
    CalendarDate east;
    CalendarDate west;
    {
        ScopedTimeZone zone{"EAST-14"};
        east = SystemLocalDate{}.Today();
    }
    {
        ScopedTimeZone zone{"WEST+12"};
        west = SystemLocalDate{}.Today();
    }
    ASSERT_TRUE(east.IsValid());
    ASSERT_TRUE(west.IsValid());
    const int apart = west.DaysUntil(east);
    EXPECT_GE(apart, 1);
    EXPECT_LE(apart, 2);
}

// An instant given as a UTC date and time.
std::time_t Utc(int year, int month, int day, int hour, int minute) {
    std::tm utc{};
    utc.tm_year = year - 1900;
    utc.tm_mon = month - 1;
    utc.tm_mday = day;
    utc.tm_hour = hour;
    utc.tm_min = minute;
    return timegm(&utc);
}

// At half past midnight local time on each daylight-saving change day, the next local midnight
// is 22 h 30 min away when the clocks go forward and 24 h 30 min when they go back; 23 h 30 min on
// the day before, an ordinary day.
TEST(SystemLocalDate, CountsToTheNextLocalMidnightAcrossClockChanges) {
    struct Case {
        const char* zone;
        std::time_t now;  // 00:30 local time
        CalendarDate today;
        long long seconds;  // to the next local midnight
    };
    constexpr long long HALF_HOUR = 30 * 60;
    constexpr long long HOUR = 60 * 60;
    for (const Case& c : {
             Case{"America/New_York", Utc(2026, 3, 7, 5, 30), {2026, 3, 7}, 23 * HOUR + HALF_HOUR},
             Case{"America/New_York", Utc(2026, 3, 8, 5, 30), {2026, 3, 8}, 22 * HOUR + HALF_HOUR},
             Case{
                 "America/New_York", Utc(2026, 11, 1, 4, 30), {2026, 11, 1}, 24 * HOUR + HALF_HOUR},
             Case{"Europe/Berlin", Utc(2026, 3, 28, 23, 30), {2026, 3, 29}, 22 * HOUR + HALF_HOUR},
             Case{
                 "Europe/Berlin", Utc(2026, 10, 24, 22, 30), {2026, 10, 25}, 24 * HOUR + HALF_HOUR},
         }) {
        ScopedTimeZone zone{c.zone};
        const SystemLocalDate clock{[&c] { return c.now; }};
        EXPECT_EQ(clock.Today(), c.today) << c.zone;
        EXPECT_EQ(clock.SecondsUntil(c.today.AddDays(1)), c.seconds)
            << c.zone << " on " << c.today.month << "-" << c.today.day;
        EXPECT_EQ(clock.SecondsUntil(c.today), -HALF_HOUR) << c.zone;
    }
}

}  // namespace
}  // namespace engine
