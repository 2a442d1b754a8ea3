// Blind players through the real game: each plays until the level ends or its shots are spent,
// and the random one's shots follow the seed.
#include "app/solve/blind_play.h"

#include <gtest/gtest.h>

namespace {

solve::LevelSetup FixtureLevel(int level) {
    return {ASSETS_DIR, TEST_FIXTURES_DIR "/levels/blind_play.json", level, 1, 1};
}

TEST(BlindPlay, EachPlayerPlaysUntilTheLevelEndsOrItsShotsAreSpent) {
    struct Case {
        int level;
        bool won;
        int shots;
        const char* why;
    };
    const Case cases[] = {
        {0, false, 2, "a goal out of reach: lost when its 2 steps are used up"},
        {1, true, 3, "a gold round: won when its 3 steps are used up"},
        {2, false, solve::BLIND_SHOTS, "no step limit and a goal out of reach: given up"},
    };
    for (const Case& c : cases) {
        for (const solve::BlindPlayer player : solve::BLIND_PLAYERS) {
            const solve::BlindRun run = solve::PlayBlind(FixtureLevel(c.level), player);
            EXPECT_EQ(run.won, c.won) << c.why << ", " << solve::BlindPlayerName(player);
            EXPECT_EQ(run.shots, c.shots) << c.why << ", " << solve::BlindPlayerName(player);
        }
    }
}

TEST(BlindPlay, PlayersAreNamed) {
    for (const solve::BlindPlayer player : solve::BLIND_PLAYERS) {
        EXPECT_EQ(solve::BlindPlayerNamed(solve::BlindPlayerName(player)), player);
    }
    EXPECT_EQ(solve::BlindPlayerNamed("aimed"), std::nullopt);
}

}  // namespace
