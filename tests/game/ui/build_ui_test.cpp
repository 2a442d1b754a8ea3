/*
 * Builds the whole game assembly, either from the shipped scene data or from a small interface
 * section, and checks what the interface builders produce. A good build is judged by the buttons
 * found by name, the clips played on the goal slots, and the names and parents of the nodes behind
 * the widget fields. A bad build is judged by the text of its error, which has to name the key at
 * fault. Each test makes its own assembly, and the fixture lends it the audio device.
 */
#include "game/ui/build_ui.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/audio/null_audio_device.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/time/local_date_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_input.h"
#include "game/assembly/game_assembly.h"
#include "game/common/animation_name.h"
#include "game/common/ui_camera.h"
#include "game/levels/level_manager.h"
#include "game/player/player_manager.h"
#include "game/ui/hud/goal.h"
#include "game/ui/hud/goal_tip.h"
#include "game/ui/level_map/level_lock.h"
#include "game/ui/level_map/level_map_screen.h"
#include "game/ui/popups/pause_menu.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

class BuildUiTest : public ::testing::Test {
protected:
    // The shipped scene data with the interface's section folded in.
    static nlohmann::json ShippedData() {
        nlohmann::json data = LoadSceneJson(ASSETS_DIR "/scene.json");
        std::ifstream ui(ASSETS_DIR "/scene.json");
        // at() throws when the file has no "ui" key, so a missing section stops the test here
        // instead of letting the assembly build without it.
        data["ui"] = nlohmann::json::parse(ui).at("ui");
        return data;
    }

    // Builds from the given interface section alone, with the rest of the scene data left empty,
    // and returns the error's text. A build that succeeds returns "no error", which contains none
    // of the searched keys, so the caller's find fails. Only SceneDataError is caught; another
    // exception ends the test.
    std::string BuildError(const std::string& uiJson) {
        nlohmann::json data = nlohmann::json::object();
        data["ui"] = nlohmann::json::parse(uiJson);
        try {
            GameAssembly scene(data, "scene.json", audio);
        } catch (const SceneDataError& error) {
            return error.what();
        }
        return "no error";
    }

    // The audio device's clock reads this through the captured this pointer. No test here advances
    // it, so time stands at zero.
    double realTime = 0.0;
    engine::NullAudioDevice audio{[this] { return realTime; }};
};

TEST_F(BuildUiTest, TheShippedSectionBuildsEveryButtonThePlayerAndTheRunnerPress) {
    engine::MemoryKeyValueStore store;
    const engine::FixedLocalDate today{engine::CalendarDate{2026, 5, 4}};
    PlayerManager player{store, today};
    LevelManager levels;
    // Giving the targets makes the assembly build the developer panel as well. They are declared
    // before the game, so they are destroyed after it.
    GameAssembly game(ShippedData(), "scene.json", audio, DebugPanelTargets{player, levels});
    const engine::Canvas& canvas = game.Interface().canvas;
    EXPECT_EQ(canvas.ReferenceResolution(), glm::vec2(540.0f, 960.0f));
    engine::UiInput input{game.Interface().canvas, game.Common().uiCamera.Camera()};
    // The runner presses the scene's button fields by name without "Btn".
    for (const std::string name :
         {"play", "retry", "next", "finish", "buyPower", "buyPowerSure", "buyPowerClose",
          "powerGetSure", "tipSure", "tipClose", "stepTipSure", "dragTipSure", "angleTipSure",
          "columnTipSure", "goldTipSure", "golderTipSure"}) {
        EXPECT_NE(input.FindButton(name + "Btn"), nullptr) << name;
    }
    for (const char* name : {"resetData", "addGold", "addPower"}) {
        EXPECT_NE(input.FindButton(name), nullptr) << name;
    }
    // Compares addresses: the lookup by name has to reach the very button the interface's field
    // refers to, not another one with the same name.
    EXPECT_EQ(input.FindButton("buyPowerBtn"), &game.Interface().buyPowerBtn);
}

TEST_F(BuildUiTest, EveryGoalClipBindsToTheSlotItPlaysOn) {
    GameAssembly game(ShippedData(), "scene.json", audio);
    UIManager& ui = game.UI();
    // The display and the banner are switched on before a clip is played on a slot.
    ui.hud.node().SetActive(true);
    ui.goalBanner.node().SetActive(true);
    for (Goal* goal : ui.hudGoals) {
        for (const char* clip :
             {AnimationName::JELLY, AnimationName::GOAL_SHOW_T, AnimationName::GOAL_SHOW}) {
            // The check relies on Play throwing for a clip that does not fit the slot; the clip's
            // name is printed to tell which one.
            EXPECT_NO_THROW(goal->anim.Play(clip)) << clip;
        }
    }
}

// The builders hand their widgets over by field; one handed to the wrong field would show, fill
// or wire the wrong part of the screen.
TEST_F(BuildUiTest, EachWidgetIsTheNodeItsBuilderMadeForIt) {
    GameAssembly game(ShippedData(), "scene.json", audio);
    const Goal& goal = *game.UI().hudGoals.front();
    const PauseMenu& pause = game.Interface().pause;
    const LevelMapScreen& map = game.Interface().levelMap;
    const LevelMapScreen::Slot& slot = map.slots.front();
    // Each pair holds the node a field leads to and the name that node should have. Several fields
    // may share a node: the slot's button, its marker and the marker's lock image all sit on
    // "level0". The "0" in "goal0", "level0" and "glow0" matches the first slot taken above.
    const std::vector<std::pair<const engine::Node*, std::string>> widgets = {
        {&goal.effectFinish, "effectFinish"},
        {&goal.backImage.node(), "back"},
        {&goal.goalImage.node(), "icon"},
        {&goal.clear, "clear"},
        {&goal.finish, "finish"},
        {&goal.numText.node(), "num"},
        {&goal.anim.node(), "goal0"},
        {&goal.goalTip->node(), "tip"},
        {&goal.goalTip->v1.node(), "v1"},
        {&goal.goalTip->v2.node(), "v2"},
        {&pause.menu, "pauseMenu"},
        {&pause.pauseBtn.node(), "pauseBtn"},
        {&pause.resumeBtn.node(), "resumeBtn"},
        {&pause.restartBtn.node(), "restartBtn"},
        {&pause.homeBtn.node(), "homeBtn"},
        {&pause.musicBtn.node(), "pauseMusicBtn"},
        {&pause.soundBtn.node(), "pauseSoundBtn"},
        {&map.titleText.node(), "title"},
        {&map.starsText.node(), "stars"},
        {&map.backBtn.node(), "mapBackBtn"},
        {&map.prevBtn.node(), "mapPrevBtn"},
        {&map.nextBtn.node(), "mapNextBtn"},
        {&map.hintText.node(), "hint"},
        {&slot.button.node(), "level0"},
        {&slot.marker.node(), "level0"},
        {&slot.lock, "lock"},
        {&slot.marker.lockImage.node(), "level0"},
        {&slot.marker.levelText.node(), "number"},
        {&slot.marker.vehicle, "glow0"},
        {&slot.marker.tip, "tip"},
        {&slot.marker.tipText.node(), "text"},
    };
    for (const auto& [node, name] : widgets) {
        EXPECT_EQ(node->Name(), name);
    }
    // Names alone do not settle this: the goal's tip and the level marker's tip are both called
    // "tip". The parents tell them apart.
    EXPECT_EQ(goal.goalTip->node().Parent(), &goal.node());
    EXPECT_EQ(slot.lock.Parent(), &slot.button.node());
    EXPECT_EQ(slot.marker.tip.Parent(), &slot.button.node());
}

TEST_F(BuildUiTest, BadValuesStopTheBuildNamingTheKey) {
    // The quotes are part of the searched text, so a longer key that merely starts with this one
    // would not match.
    EXPECT_NE(BuildError(R"({"hud": {"slots": 0}})").find("\"ui.hud.slots\""), std::string::npos);
    // Four banner slots are refused here because the display has only three: the rule ties the two
    // sections together, so both have to be given.
    EXPECT_NE(BuildError(R"({"hud": {"slots": 3}, "banner": {"slots": 4}})")
                  .find("\"ui.banner.slots\" should be at most as many slots"),
              std::string::npos);
    EXPECT_NE(BuildError(R"({"sprites": {"digits": ["0", "1"]}})").find("\"ui.sprites.digits\""),
              std::string::npos);
    EXPECT_NE(BuildError(R"({"hud": {"offsets": [[0, 0]]}})").find("\"ui.hud.offsets\""),
              std::string::npos);
    // An entry of a list is named by its index. The search has no quotes, so it also matches a
    // message that names a key inside the entry.
    EXPECT_NE(BuildError(R"({"clips": [{"name": "Jelly", "length": -1}]})").find("ui.clips[0]"),
              std::string::npos);
    // 2000 is more than twice the 960 units of the shipped canvas height.
    EXPECT_NE(BuildError(R"({"layout": {"topBand": 2000}})").find("\"ui.layout.topBand\""),
              std::string::npos);
}

}  // namespace
}  // namespace game
