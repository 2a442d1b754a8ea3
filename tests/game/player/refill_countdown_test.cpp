/*
 * Checks the countdown wording over a table of seconds, where negative time reads as zero.
 */
#include "game/player/refill_countdown.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(RefillCountdown, HoursAndMinutesWithTheMinutesRoundedUp) {
    // Rounding comes before the split into hours: 3570 s is 59.5 minutes, rounds to 60 and reads 1
    // h 0 min.
    const std::pair<int, const char*> cases[] = {
        {3 * 3600 + 12 * 60, "Refill in 3 h 12 min"},
        {3 * 3600 + 11 * 60 + 1, "Refill in 3 h 12 min"},
        {24 * 3600, "Refill in 24 h 0 min"},
        {59 * 60 + 30, "Refill in 1 h 0 min"},
        {30, "Refill in 0 h 1 min"},
        {0, "Refill in 0 h 0 min"},
        {-5, "Refill in 0 h 0 min"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(RefillCountdownText(seconds), text) << seconds << " s";
    }
}

}  // namespace
}  // namespace game
