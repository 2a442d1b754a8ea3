// The level map through the whole game: opened from the home screen, a won level replayed from
// it under the power rules, and the home screen's play still starting the level reached.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/assembly/game_assembly.h"
#include "game/levels/level_manager.h"
#include "game/player/reward_date.h"
#include "game/ui/build_ui.h"
#include "game/ui/level_map/level_map_screen.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/ui_manager.h"
#include "tests/app/sim/flow_driver.h"

namespace {

// Three levels: two in chapter 1, one in chapter 2; each costs 2 power.
class LevelMapRun : public testing_support::FlowDriver, public ::testing::Test {
protected:
    // A save that reached `level`, with today's refill taken and this much power and gold.
    void Reached(int level, int power, int gold, const char* table = "map_three_levels.json") {
        Saved("level", level);
        Saved("power", power);
        Saved("gold", gold);
        std::ostringstream notices;
        engine::SqliteKeyValueStore(options.save, notices)
            .SetString("reward", game::FormatRewardDate(options.today->AddDays(1)));
        Open(table);
        Frames(1);
    }
    game::LevelMapScreen& Map() { return session->GameRun().Assembly().Interface().levelMap; }
    game::LevelManager& Levels() { return session->GameRun().Levels(); }
    // The chapter and stage of the level in play.
    std::pair<int, int> InPlay() { return {Levels().Chapter(), Levels().Stage()}; }
};

TEST_F(LevelMapRun, AWonLevelIsReplayedFromTheMapAndTheLevelReachedStays) {
    Reached(2, 10, 0);
    Press("map");
    EXPECT_TRUE(Map().IsOpen());
    EXPECT_EQ(Map().Chapter(), 1) << "opens at the level reached";
    EXPECT_FALSE(session->CanPress("level-1")) << "level 1 is on chapter 1's page";
    Press("mapPrev");
    Press("level-1");
    EXPECT_FALSE(Map().IsOpen());
    EXPECT_EQ(InPlay(), std::make_pair(0, 0));
    EXPECT_EQ(Player().Power(), 8) << "a replay pays its power like any start";
    EXPECT_EQ(Last("gameStart").at("chapter"), "0") << "the level played, not the level reached";
    BotUntilResult();
    ASSERT_EQ(Log().Victories(), 1);
    EXPECT_EQ(Log().Stars().back().level, 0);
    EXPECT_EQ(Last("gameWin").at("chapter"), "0");
    EXPECT_EQ(Player().Level(), 2);
    EXPECT_EQ(SavedInt("level"), 2) << "a replay moves no progress";
    EXPECT_EQ(Player().Gold(), Log().Stars().back().stars - 1)
        << "and pays only for the stars it adds to a won level's one";

    // Next goes on to the level after the one replayed, still below the level reached.
    Press("next");
    EXPECT_EQ(InPlay(), std::make_pair(0, 1));
    EXPECT_EQ(Last("gameStart").at("chapter"), "1");
    BotUntilResult();
    EXPECT_EQ(SavedInt("level"), 2);

    // Back on the home screen (as the pause menu or the finish screen leads there), play starts
    // the level reached, not the one after the replays.
    session->GameRun().Ui().ShowHome(true);
    Press("play");
    EXPECT_EQ(InPlay(), std::make_pair(1, 0));
    BotUntilResult();
    EXPECT_EQ(Log().Stars().back().level, 2);
    EXPECT_EQ(SavedInt("level"), 2) << "the table's last level stays the level reached";
}

// Gold and carrier rounds cannot be lost: their places say so, open or still locked, on every
// page; the other levels' places carry no mark.
TEST_F(LevelMapRun, BonusRoundsAreMarkedOnTheMapOpenOrLocked) {
    Reached(1, 10, 0, "map_bonus_rounds.json");
    Press("map");
    ASSERT_TRUE(Map().IsOpen());
    const auto marked = [this](std::size_t place) {
        return Map().slots.at(place).bonus.ActiveInHierarchy();
    };
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(marked(1)) << "the gold round reached";
    EXPECT_FALSE(marked(2)) << "a locked level with steps and goals";
    Press("mapNext");
    EXPECT_TRUE(marked(0)) << "a locked carrier round, though it has a goal to make";
    EXPECT_FALSE(marked(1)) << "a place the page does not use";
}

TEST_F(LevelMapRun, ALockedLevelPressedSaysWhatOpensIt) {
    Reached(0, 10, 0);
    Press("map");
    ASSERT_TRUE(Map().IsOpen());
    EXPECT_EQ(Map().hintText.text, "");
    EXPECT_FALSE(session->CanPress("level-2"));
    session->Press("level-2");  // as a finger would
    Frames(1);
    EXPECT_TRUE(Map().IsOpen()) << "nothing starts";
    EXPECT_EQ(Map().hintText.text, "Locked: win level 1 first");
    Press("level-1");
    EXPECT_EQ(InPlay(), std::make_pair(0, 0));
}

TEST_F(LevelMapRun, TheLevelReachedPlayedFromTheMapAdvancesAsPlayWould) {
    Reached(1, 10, 0);
    Press("map");
    EXPECT_FALSE(session->CanPress("level-3")) << "locked";
    Press("level-2");
    EXPECT_EQ(InPlay(), std::make_pair(0, 1));
    BotUntilResult();
    EXPECT_EQ(SavedInt("level"), 2);
    Press("next");
    EXPECT_EQ(InPlay(), std::make_pair(1, 0));
}

TEST_F(LevelMapRun, AReplayWithoutPowerIsRefusedAndPlayStillStartsTheLevelReached) {
    Reached(2, 1, 0);
    Press("map");
    Press("mapPrev");
    Press("level-1");
    EXPECT_FALSE(Controller().IsLevelRunning());
    EXPECT_EQ(session->GameRun().Ui().popup.tipTitleText.text, "NO GASOLINE");
    EXPECT_TRUE(Map().IsOpen()) << "the player stays on the map";
    EXPECT_EQ(InPlay(), std::make_pair(1, 0)) << "the level reached is selected again";
    Press("tipSure");
    Press("mapBack");
    EXPECT_FALSE(Map().IsOpen());

    // With gold enough, the same press offers the missing power instead.
    Close();
    Reached(2, 1, 5);
    Press("map");
    Press("mapPrev");
    Press("level-2");
    Until([&] { return PopupOpened("buyPower"); }, 60);
    EXPECT_EQ(InPlay(), std::make_pair(1, 0));
}

}  // namespace
