/*
 * Prices a win, with replays paid by stars alone.
 */
#include "game/player/win_reward.h"

#include <algorithm>

namespace game {

int WinReward::Paid(int reward, bool wonBefore, int bestBefore, int stars) const {
    if (!wonBefore) {
        return reward;
    }
    // A best of 0 counts as 1, so 3 stars add 2.
    const int newStars = std::clamp(stars - std::max(bestBefore, 1), 0, MOST_NEW_STARS);
    return newStars * replayGoldPerStar;
}

}  // namespace game
