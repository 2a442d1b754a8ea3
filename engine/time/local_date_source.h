#pragma once

#include <ctime>
#include <functional>
#include <utility>

#include "engine/time/calendar_date.h"

namespace engine {

// Where the game learns today's local calendar date (for the daily power refill). Injected so
// that tests and the headless runner can choose the day.
class LocalDateSource {
public:
    virtual ~LocalDateSource() = default;

    // Today in the device's local time zone.
    virtual CalendarDate Today() const = 0;
    // Seconds of real time from now to the local midnight that begins day (the time left to a
    // daily refill); negative once it has passed. A day on which the clocks change is an hour
    // shorter or longer than 24 hours.
    virtual long long SecondsUntil(CalendarDate day) const = 0;
};

// Today's date from the system clock in the local time zone (TZ and the system settings apply).
class SystemLocalDate final : public LocalDateSource {
public:
    // now: the instant in seconds of Unix time; the system clock unless a test fixes it.
    explicit SystemLocalDate(std::function<std::time_t()> now = [] { return std::time(nullptr); })
        : now_(std::move(now)) {}

    CalendarDate Today() const override;
    long long SecondsUntil(CalendarDate day) const override;

private:
    std::function<std::time_t()> now_;
};

// A date and time of day that stay as set: for tests and the headless runner's --today flag
// (at midnight unless told).
class FixedLocalDate final : public LocalDateSource {
public:
    explicit FixedLocalDate(CalendarDate today, int secondsIntoDay = 0)
        : today_(today), secondsIntoDay_(secondsIntoDay) {}

    CalendarDate Today() const override { return today_; }
    // Days of 24 hours: a fixed date keeps no time zone.
    long long SecondsUntil(CalendarDate day) const override {
        return static_cast<long long>(today_.DaysUntil(day)) * 24 * 60 * 60 - secondsIntoDay_;
    }

    void Set(CalendarDate today) { today_ = today; }
    void SetSecondsIntoDay(int seconds) { secondsIntoDay_ = seconds; }

private:
    CalendarDate today_;
    int secondsIntoDay_;
};

}  // namespace engine
