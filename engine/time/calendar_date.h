#pragma once

// engine/time/: Time: calendar dates, local date sources and frame clocks.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date with no time of day, in the proleptic Gregorian calendar. Plain values:
// any three numbers can be held, IsValid says whether they name a real day.
struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the length of the month

    // True when month is 1-12 and day exists in that month of that year (leap years count).
    bool IsValid() const;

    // The date days calendar days later (earlier for a negative count); months and years roll
    // over. Precondition: IsValid().
    CalendarDate AddDays(int days) const;

    // Whole days from this date to later: positive when later lies ahead, 0 on the same day.
    // Precondition: both dates are valid.
    int DaysUntil(const CalendarDate& later) const;

    // Reads "YYYY-MM-DD" (as given on the command line); nothing when the text is not of that
    // form or names no real day.
    static std::optional<CalendarDate> FromIso(std::string_view text);
    // The date as FromIso reads it, "2027-01-03".
    std::string ToIso() const;

    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

}  // namespace engine
