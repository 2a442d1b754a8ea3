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

}  // namespace
}  // namespace engine
