#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/calendar_date.h"

namespace game {

// The saved "reward" value: the day the next daily power refill falls due, written as year,
// month and day in plain decimal joined by "," (the 5th of March 2021 is "2021,3,5"); a refill
// due during that day rather than at its midnight adds the seconds into the day as a fourth
// piece ("2021,3,5,37800" is 10:30), which a reader of the first three pieces takes for that
// day's midnight.
std::string FormatRewardDate(const engine::CalendarDate& date, int secondsIntoDay = 0);

// Reads the first three ","-separated pieces of a saved value as year, month and day; anything
// after them is ignored. Nothing when there are fewer than three pieces, a piece is not a
// decimal integer, or the numbers name no real day.
std::optional<engine::CalendarDate> ParseRewardDate(std::string_view text);
// The fourth piece of a saved value as seconds into its day; 0 (midnight) when there is none or
// it is not a whole number of 0 to 86399.
int ParseRewardSeconds(std::string_view text);

}  // namespace game
