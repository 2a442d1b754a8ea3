// Every level of the shipped table can be won: the bot, starting a fresh game at that level (so
// at the middle difficulty tier), wins it within 20 tries.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/sim/bot.h"
#include "app/sim/session.h"
#include "game/assembly/game_setup.h"
#include "game/levels/level_manager.h"
#include "tests/app/sim/sim_fixture.h"

namespace {

constexpr int TRIES = 20;
constexpr long long FRAMES_PER_TRY = 60LL * 60 * 4;  // four minutes of play, at 60 frames a second

// The number of levels in the shipped table.
int ShippedLevels() {
    std::ifstream in(ASSETS_DIR "/levels.json");
    return static_cast<int>(nlohmann::json::parse(in).size());
}

// One test per level of the shipped table, named after it:
// Shipped/LevelsWinnable.TheBotWinsWithinTwentyTries/Level12.
class LevelsWinnable : public testing_support::SimFixture, public ::testing::TestWithParam<int> {
protected:
    // One fresh game at the level with this seed, played by the bot to its first result.
    bool BotWins(int level, std::uint64_t seed) {
        std::filesystem::remove(options.save);
        Saved("level", level);
        options.seed = seed;
        sim::Session session(options, nullptr);
        sim::Bot bot(seed);
        while (session.FrameCount() < FRAMES_PER_TRY) {
            bot.BeforeFrame(session);
            session.Frame();
            const sim::Trace& log = session.TraceLog();
            if (log.Victories() + log.Fails() > 0) {
                // The result is recorded: one win or one loss in a row, too few to move the tier.
                EXPECT_EQ(session.GameRun().Levels().WinCount(), log.Victories() > 0 ? 1 : -1);
                EXPECT_EQ(session.GameRun().Levels().Tier(), 1);
                return log.Victories() > 0;
            }
        }
        return false;
    }
};

TEST_P(LevelsWinnable, TheBotWinsWithinTwentyTries) {
    const int level = GetParam();
    int tries = 0;
    bool won = false;
    while (!won && tries < TRIES) {
        won = BotWins(level, static_cast<std::uint64_t>(tries) + 1);
        ++tries;
    }
    EXPECT_TRUE(won) << "level " << level << " not won in " << TRIES << " tries";
    std::cout << "level " << level << ": won after " << tries << " tries\n";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelsWinnable, ::testing::Range(0, ShippedLevels()),
                         [](const ::testing::TestParamInfo<int>& level) {
                             return "Level" + std::to_string(level.param);
                         });

}  // namespace
