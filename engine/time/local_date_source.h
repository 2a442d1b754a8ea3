#pragma once

#include "engine/time/calendar_date.h"

namespace engine {

// Where the game learns today's local calendar date (for the daily power refill). Injected so
// that tests and the headless runner can choose the day.
class LocalDateSource {
public:
    virtual ~LocalDateSource() = default;

    // Today in the device's local time zone.
    virtual CalendarDate Today() const = 0;
    // Seconds since today's local midnight, 0 to 86399 (the time left to a daily refill).
    virtual int SecondsIntoDay() const = 0;
};

// Today's date from the system clock in the local time zone (TZ and the system settings apply).
class SystemLocalDate final : public LocalDateSource {
public:
    CalendarDate Today() const override;
    int SecondsIntoDay() const override;
};

// A date and time of day that stay as set: for tests and the headless runner's --today flag
// (at midnight unless told).
class FixedLocalDate final : public LocalDateSource {
public:
    explicit FixedLocalDate(CalendarDate today, int secondsIntoDay = 0)
        : today_(today), secondsIntoDay_(secondsIntoDay) {}

    CalendarDate Today() const override { return today_; }
    int SecondsIntoDay() const override { return secondsIntoDay_; }

    void Set(CalendarDate today) { today_ = today; }
    void SetSecondsIntoDay(int seconds) { secondsIntoDay_ = seconds; }

private:
    CalendarDate today_;
    int secondsIntoDay_;
};

}  // namespace engine
