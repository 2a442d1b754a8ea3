/*
 * Renders remaining seconds as text; negative input counts as zero, and widening first keeps + 59
 * from overflowing.
 */
#include "game/player/refill_countdown.h"

#include <algorithm>

namespace game {

std::string RefillCountdownText(int seconds) {
    const long long minutes = (static_cast<long long>(std::max(seconds, 0)) + 59) / 60;
    return "Refill in " + std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) +
           " min";
}

}  // namespace game
