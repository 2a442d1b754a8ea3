#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/calendar_date.h"

namespace game {

// The saved "reward" value: the day the next daily power refill falls due, written as year,
// month and day in plain decimal joined by "," (the 5th of March 2021 is "2021,3,5").
std::string FormatRewardDate(const engine::CalendarDate& date);

// Reads the first three ","-separated pieces of a saved value as year, month and day; anything
// after them is ignored. Nothing when there are fewer than three pieces, a piece is not a
// decimal integer, or the numbers name no real day.
std::optional<engine::CalendarDate> ParseRewardDate(std::string_view text);

}  // namespace game
