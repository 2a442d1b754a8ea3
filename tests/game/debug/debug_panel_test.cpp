/*
 * Drives the debug panel inside a full game assembly and checks that the dropdowns, player data,
 * saved level, level table and home screen text stay in step. Start prepares a save and brings the
 * parts up in order; the tests then choose dropdown entries, press buttons or call the panel, and
 * read the results from the other objects. Level, chapter and stage indices count from 0, while
 * the texts on screen count from 1.
 */
#include "game/debug/debug_panel.h"

#include "engine/storage/memory_key_value_store.h"
#include "engine/time/local_date_source.h"
#include "engine/ui/dropdown.h"
#include "game/levels/level_manager.h"
#include "game/player/player_manager.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game {
namespace {

// The player data and level table the panel changes; made before the game assembly, which the
// panel is built into.
struct DebugPanelTargetsFixture {
    engine::MemoryKeyValueStore store;
    // A fixed date keeps the player data independent of the day the tests run.
    engine::FixedLocalDate today{engine::CalendarDate{2026, 5, 4}};
    PlayerManager player{store, today};
    LevelManager levels;
};

// The game assembly with the panel, over a table of two chapters (three stages, then two) and a
// save that starts at `savedLevel`. The panel starts with the first frame.
class DebugPanelTest : public DebugPanelTargetsFixture, public GameUiFixture {
protected:
    // Bases are constructed in the order they are listed, so player and levels exist by the time
    // the assembly takes them. Swapping the bases would break that.
    DebugPanelTest() : GameUiFixture(DebugPanelTargets{player, levels}) {}

    // The order matters: the level must be in the store before player.Init reads the save, the
    // level table needs the player's level, and the UI needs values from both. The frames come
    // last because the panel picks up this state when it starts.
    void Start(int savedLevel) {
        store.SetInt(PlayerManager::LEVEL_KEY, savedLevel);
        player.Init();
        levels.tablePath = TEST_FIXTURES_DIR "/levels/chapters_1_1_1_2_2.json";
        levels.Init(GRADES, player.Level());
        ui.Init(
            levels.CurrentLevelNumber(), player.Gold(), player.Power(), GRADES,
            [] { return false; }, [] {});
        Frames(2);
    }

    // Non-null here because the assembly was given targets; without them Debug() returns null.
    game::DebugPanel& panel = *game.Debug();
};

TEST_F(DebugPanelTest, AFreshSaveSelectsTheFirstChapterAndStage) {
    Start(0);
    EXPECT_EQ(panel.cdd.Options(), (std::vector<std::string>{"C1", "C2"}));
    EXPECT_EQ(panel.sdd.Options(), (std::vector<std::string>{"S1", "S2", "S3"}));
    EXPECT_EQ(panel.cdd.Value(), 0);
    EXPECT_EQ(panel.sdd.Value(), 0);
    EXPECT_EQ(player.Level(), 0);
    EXPECT_EQ(ui.homeLevelText.text, "1");
}

TEST_F(DebugPanelTest, ASavedLevelLaterInTheTableIsSelectedAndKept) {
    // Level 4 is past the three stages of chapter 1, and 4 - 3 = 1 is the second stage of chapter
    // 2.
    Start(4);  // chapter 2, stage 2
    EXPECT_EQ(panel.cdd.SelectedText(), "C2");
    EXPECT_EQ(panel.sdd.SelectedText(), "S2");
    EXPECT_EQ(ui.homeLevelText.text, "5") << "the level's number, as the level map has it";
    EXPECT_EQ(player.Level(), 4);
    EXPECT_EQ(store.GetInt(PlayerManager::LEVEL_KEY, -1), 4);
    EXPECT_EQ(levels.Chapter(), 1);
    EXPECT_EQ(levels.Stage(), 1);
}

TEST_F(DebugPanelTest, ChoosingAChapterJumpsToItsFirstStageAndSavesIt) {
    Start(1);
    // The second chapter begins after three stages, so its first stage is level 3, shown as "4".
    // The stage list is rebuilt with two entries.
    panel.cdd.SetValue(1);
    EXPECT_EQ(panel.sdd.Options(), (std::vector<std::string>{"S1", "S2"}));
    EXPECT_EQ(panel.sdd.Value(), 0);
    EXPECT_EQ(player.Level(), 3);
    EXPECT_EQ(store.GetInt(PlayerManager::LEVEL_KEY, -1), 3);
    EXPECT_EQ(ui.homeLevelText.text, "4");
    panel.sdd.SetValue(1);
    EXPECT_EQ(player.Level(), 4);
    EXPECT_EQ(ui.homeLevelText.text, "5");
}

TEST_F(DebugPanelTest, GiftsGoThroughThePlayerDataAndPowerStopsAtItsLimit) {
    Start(0);
    const int gold = player.Gold();
    ASSERT_TRUE(Press("addGold"));
    EXPECT_EQ(player.Gold(), gold + 100);
    EXPECT_EQ(ui.infoGoldText.text, std::to_string(gold + 100));
    // Asks for more than the limit whatever power the player has now.
    panel.AddPower(player.PowerLimit() + 5);
    EXPECT_EQ(player.Power(), player.PowerLimit());
    EXPECT_EQ(ui.infoPowerText.text, std::to_string(player.PowerLimit()));
}

TEST_F(DebugPanelTest, ResetGoesBackToTheFirstLevelWithFreshValues) {
    Start(4);
    // Power and the help flag are moved off their fresh values first, so that the reset has
    // something to undo.
    player.DecreasePower(3);
    player.SaveStepHelp(true);
    ASSERT_TRUE(Press("resetData"));
    EXPECT_EQ(player.Level(), 0);
    EXPECT_EQ(player.Power(), player.PowerLimit());
    EXPECT_EQ(player.Gold(), player.initGold);
    EXPECT_FALSE(player.CheckStepHelp());
    EXPECT_EQ(panel.cdd.Value(), 0);
    EXPECT_EQ(panel.sdd.Value(), 0);
    EXPECT_EQ(levels.Chapter(), 0);
    EXPECT_EQ(levels.Stage(), 0);
    EXPECT_EQ(ui.homeLevelText.text, "1");
}

TEST(DebugPanelScene, IsBuiltOnlyWhenAskedFor) {
    double realTime = 0.0;
    engine::NullAudioDevice audio{[&realTime] { return realTime; }};
    GameAssembly plain(nlohmann::json::object(), "test scene", audio);
    EXPECT_EQ(plain.Debug(), nullptr);
}

}  // namespace
}  // namespace game
