#pragma once

#include <string>

namespace game {

// The no-gasoline tip's line for the time left to the next refill, in hours and minutes, the
// minutes rounded up so that the last seconds still read "0 h 1 min": 11520 s is
// "Refill in 3 h 12 min".
std::string RefillCountdownText(int seconds);
// The minutes that line shows: seconds rounded up to whole minutes, 0 for none left.
int RefillCountdownMinutes(int seconds);

}  // namespace game
