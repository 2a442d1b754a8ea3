/*
 * Checks the gold that a won level pays: the full reward for a first win, and for a replay a sum
 * for each star above the best before.
 */
#include "game/player/win_reward.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct WinCase {
    const char* what;
    bool wonBefore;
    int bestBefore;
    int stars;
    int paid;  // of a level whose first win pays 24, at 1 gold a new star
};

// A win saved without stars counts as one star, so a replay with 3 pays 3 - 1 = 2. A first win
// ignores the stars.
TEST(WinReward, AFirstWinPaysInFullAndAReplayOnlyItsNewStars) {
    const WinCase cases[] = {
        {"first win, one star", false, 0, 1, 24},
        {"first win, three stars", false, 0, 3, 24},
        {"first win after stars were lost to a reset", false, 0, 2, 24},
        {"replay, no better", true, 2, 2, 0},
        {"replay, worse", true, 3, 1, 0},
        {"replay, one star more", true, 1, 2, 1},
        {"replay, two stars more", true, 1, 3, 2},
        {"won in a save from before stars: the win counts one", true, 0, 3, 2},
        {"won in a save from before stars, one star again", true, 0, 1, 0},
    };
    const WinReward rule;
    for (const WinCase& c : cases) {
        EXPECT_EQ(rule.Paid(24, c.wonBefore, c.bestBefore, c.stars), c.paid) << c.what;
    }
}

// At 5 gold a star the most is 10, for going from one star to three. Counts up to 9 must not pay
// beyond that, and a worse replay must not pay below 0.
TEST(WinReward, NoReplayPaysMoreThanItsMostNewStars) {
    WinReward rule;
    rule.replayGoldPerStar = 5;
    EXPECT_EQ(rule.MostForReplay(), 10);
    for (int best = 0; best <= 3; ++best) {
        for (int stars = 0; stars <= 9; ++stars) {
            EXPECT_LE(rule.Paid(1000, true, best, stars), rule.MostForReplay())
                << best << " before, " << stars << " now";
            EXPECT_GE(rule.Paid(1000, true, best, stars), 0);
        }
    }
}

}  // namespace
}  // namespace game
