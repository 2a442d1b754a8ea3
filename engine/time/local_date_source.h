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
};

// Today's date from the system clock in the local time zone (TZ and the system settings apply).
class SystemLocalDate final : public LocalDateSource {
public:
    CalendarDate Today() const override;
};

// A date that stays as set: for tests and the headless runner's --today flag.
class FixedLocalDate final : public LocalDateSource {
public:
    explicit FixedLocalDate(CalendarDate today) : today_(today) {}

    CalendarDate Today() const override { return today_; }

    void Set(CalendarDate today) { today_ = today; }

private:
    CalendarDate today_;
};

}  // namespace engine
