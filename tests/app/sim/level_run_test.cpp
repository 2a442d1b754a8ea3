// A level from the press of play to its result, through the whole game: real physics, the real
// save file, the interface's buttons.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/assembly/game_assembly.h"
#include "game/flow/game_controller.h"
#include "game/levels/level_manager.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_manager.h"
#include "tests/app/sim/flow_driver.h"

namespace {

using Params = engine::AnalyticsParams;

// Each test opens a small level table, presses the interface's buttons by name and runs frames
// until a result comes. Save values and options such as the seed are set before the table is
// opened, so the session starts from them. The checks then compare the trace log's events with the
// player's power, gold and level, and in places with the saved level.
class LevelRun : public testing_support::FlowDriver, public ::testing::Test {};

TEST_F(LevelRun, AFirstStartPaysForPlayWinsRewardsAndAdvances) {
    Open("flow_two_levels.json");
    Frames(1);
    EXPECT_EQ(Player().Level(), 0);
    EXPECT_EQ(Player().Power(), Player().PowerLimit());
    EXPECT_EQ(Player().Gold(), 0);
    EXPECT_EQ(Controller().CurrentState(), game::TurnState::None);  // the home screen runs no turn

    Press("play");
    EXPECT_EQ(Last("gameStart"), (Params{{"chapter", "0"}}));
    // The start takes the level's power at the press of play, before any shot or result.
    EXPECT_EQ(Player().Power(), Player().PowerLimit() - 3);
    BotUntilResult();
    ASSERT_EQ(Log().Victories(), 1);
    EXPECT_EQ(
        Last("gameWin"),
        (Params{{"chapter", "0"}, {"chapterTime", std::to_string(Controller().ChapterTime())}}));
    EXPECT_EQ(Log().LastReward(), 10);
    // Reward and progress are credited with the victory itself, so they are checked before the win
    // popup opens.
    EXPECT_EQ(Player().Gold(), 10);
    EXPECT_EQ(Player().Level(), 1);
    EXPECT_EQ(SavedInt("level"), 1);
    EXPECT_EQ(session->GameRun().Levels().Stage(), 1);
    EXPECT_FALSE(PopupOpened("win"));  // the result shows after a delay
    Until([&] { return PopupOpened("win"); }, 120);
}

TEST_F(LevelRun, ALimitedLevelFailsOnlyAtRestAndRetryCostsItsPowerAgain) {
    ShootTheUnwinnableLevelsTwoSteps();
    // The rest check waits while the board moves, and fails in the first frame it is still.
    bool waitedForRest = false;
    // Stepping one frame at a time lets the board's motion be read right after the very frame that
    // records the fail.
    for (int i = 0; i < LONG && Log().Fails() == 0; ++i) {
        session->Frame();
        const bool moving = session->GameRun().Assembly().VehicleSpawner().CheckVehicleMotion();
        if (Log().Fails() == 1) {
            EXPECT_FALSE(moving) << "failed while the board was moving";
        } else if (moving && Controller().CurrentState() == game::TurnState::Settle) {
            // Without a moving board seen in Settle, the test would also pass on a board that had
            // been still all along, proving nothing about the wait.
            waitedForRest = true;
        }
    }
    EXPECT_TRUE(waitedForRest);
    ASSERT_EQ(Log().Fails(), 1);
    EXPECT_EQ(Count("gameLose"), 1);
    EXPECT_EQ(Last("gameLose"), (Params{{"chapter", "0"}}));
    Until([&] { return PopupOpened("fail"); }, 120);
    EXPECT_EQ(session->GameRun().Ui().popup.failPowerText.text, "-4");

    // Read after the fail, so the difference below is the retry's cost alone.
    const int power = Player().Power();
    Press("retry");
    EXPECT_EQ(Count("gameStart"), 2);
    EXPECT_EQ(Player().Power(), power - 4);
    EXPECT_EQ(Player().Level(), 0);
}

TEST_F(LevelRun, AnAlwaysWinLevelWinsTheFrameAfterItsLastShotAndPaysItsPickups) {
    options.seed = 3;
    Open("flow_gold_golder.json");
    Frames(1);
    Press("play");
    Press("goldTipSure");
    Shoot(0.0f, 0.9f);
    Shoot(-15.0f, 0.9f);
    // Shoot returns the frame of the release, from which the win is measured: one frame later, not
    // a later rest of the board.
    const long long release = Shoot(15.0f, 0.9f);
    ASSERT_EQ(Log().Victories(), 0);
    session->Frame();  // the spawn state: steps used up
    ASSERT_EQ(Log().Victories(), 1);
    EXPECT_EQ(session->FrameCount(), release + 1);
    const game::VehicleContainer& counts = session->GameRun().Assembly().Vehicles();
    const game::LevelManager& levels = session->GameRun().Levels();
    EXPECT_GT(counts.GoldCount(), 0);  // the shots took pickups, so the bonus shows
    // The level pays 7, plus each pickup at its price: two gold and one golder would give 7 + 2 *
    // goldPrice + golderPrice.
    EXPECT_EQ(Log().LastReward(), 7 + counts.GoldCount() * levels.goldPrice +
                                      counts.GolderCount() * levels.golderPrice);
    EXPECT_EQ(Player().Gold(), Log().LastReward());
}

TEST_F(LevelRun, WinningTheLastLevelShowsTheFinishAndKeepsTheSavedLevel) {
    // Levels count from 0, so 1 is the last of the table's two, and winning it must not move the
    // level to 2.
    Saved("level", 1);
    Open("flow_two_levels.json");
    Frames(1);
    Press("play");
    EXPECT_EQ(Last("gameStart"), (Params{{"chapter", "1"}}));
    BotUntilResult();
    ASSERT_EQ(Log().Victories(), 1);
    EXPECT_EQ(Player().Level(), 1);
    EXPECT_EQ(SavedInt("level"), 1);
    EXPECT_EQ(Player().Gold(), 20);
    Until([&] { return PopupOpened("finish"); }, 120);
    EXPECT_FALSE(PopupOpened("win"));
    Press("finish");
    Press("play");  // the last level again
    EXPECT_EQ(Last("gameStart"), (Params{{"chapter", "1"}}));
}

}  // namespace
