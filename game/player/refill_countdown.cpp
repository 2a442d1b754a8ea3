/*
 * Turns the seconds left into a line of hours and minutes, both functions sharing one rounding.
 */
#include "game/player/refill_countdown.h"

#include <algorithm>

namespace game {

int RefillCountdownMinutes(int seconds) {
    // Widened before adding 59, so INT_MAX cannot overflow; 61 gives 2.
    return static_cast<int>((static_cast<long long>(std::max(seconds, 0)) + 59) / 60);
}

std::string RefillCountdownText(int seconds) {
    const int minutes = RefillCountdownMinutes(seconds);
    return "Refill in " + std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) +
           " min";
}

}  // namespace game
