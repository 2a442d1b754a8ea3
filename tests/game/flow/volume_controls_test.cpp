/*
 * Starts the shipped game over an in-memory store and checks that saved percentages scale the
 * scene's own volumes, and that the volume buttons change sources, labels and store together. The
 * constructor first measures the scene's volumes in a separate game. Start must come before Press,
 * LabelOf or Effects, which use the current game; calling it again keeps the store and so acts as
 * a restart.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/scene/node.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/time/local_date_source.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_input.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/common/ui_camera.h"
#include "game/effects/effect_manager.h"

namespace game {
namespace {

// The shipped game over one store, restarted at will, with the settings screen's volume buttons.
class VolumeControlsTest : public ::testing::Test {
protected:
    VolumeControlsTest() {
        // The scene's own volumes, from a game that has never been turned down.
        engine::MemoryKeyValueStore fresh;
        // The reference game has its own store and ends with the constructor, so nothing it saves
        // can reach the store the tests use.
        Game reference(ASSETS_DIR "/scene.json", ASSETS_DIR "/levels.json", fresh, today, audio);
        sceneMusic = reference.Assembly().Effects().bgms.front()->Volume();
        sceneClick = reference.Assembly().Effects().clickAudio->Volume();
    }

    void Start() {
        // The old game goes before the new one is built; assignment alone would construct the
        // second while the first still lived on the same store.
        game.reset();
        game = std::make_unique<Game>(ASSETS_DIR "/scene.json", ASSETS_DIR "/levels.json", store,
                                      today, audio);
        // Three frames at 60 a second move realTime on by 0.05 s, in step with the frame time; the
        // clock runs on over a restart.
        for (int i = 0; i < 3; ++i) {
            realTime += 1.0 / 60.0;
            game->Assembly().Scene().RunFrame(1.0f / 60.0f, realTime);
        }
    }

    // Builds a fresh UiInput each time, since Start replaces the canvas and camera. A missing
    // button is recorded as a failure and gives false, so the caller's ASSERT_TRUE ends the test.
    bool Press(const std::string& name) {
        engine::UiInput input(game->Assembly().Interface().canvas,
                              game->Assembly().Common().uiCamera.Camera());
        engine::Button* button = input.FindButton(name);
        EXPECT_NE(button, nullptr) << name;
        return button != nullptr && input.Press(*button);
    }

    std::string LabelOf(const std::string& name) {
        engine::Button* button = engine::UiInput(game->Assembly().Interface().canvas,
                                                 game->Assembly().Common().uiCamera.Camera())
                                     .FindButton(name);
        if (button == nullptr) {
            ADD_FAILURE() << "no button " << name;
            return {};
        }
        return button->node().Find("label")->GetBehaviour<engine::Text>()->text;
    }

    EffectManager& Effects() { return game->Assembly().Effects(); }

    double realTime = 0.0;
    engine::NullAudioDevice audio{[this] { return realTime; }};
    engine::MemoryKeyValueStore store;
    engine::FixedLocalDate today{{2026, 12, 22}};
    float sceneMusic = 0.0f;
    float sceneClick = 0.0f;
    // Declared last, so it is destroyed first, before the store, date and audio device it was
    // given.
    std::unique_ptr<Game> game;
};

TEST_F(VolumeControlsTest, SavedVolumesScaleTheScenesVolumesAtStartUp) {
    // Were the scene's volumes zero, the scaled expectations below would compare 0 with 0 and
    // prove nothing.
    ASSERT_GT(sceneMusic, 0.0f);
    ASSERT_GT(sceneClick, 0.0f);
    store.SetInt("music volume", 50);
    store.SetInt("sound volume", 0);
    Start();
    EXPECT_FLOAT_EQ(Effects().bgms.front()->Volume(), sceneMusic * 0.5f);
    EXPECT_FLOAT_EQ(Effects().clickAudio->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(Effects().shootAudio->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(Effects().composeAudios.front()->Volume(), 0.0f);
    ASSERT_FALSE(Effects().starAudios.empty());
    for (const auto& star : Effects().starAudios) {
        EXPECT_FLOAT_EQ(star->Volume(), 0.0f);
    }
    EXPECT_EQ(LabelOf("musicBtn"), "MUSIC 50%");
    EXPECT_EQ(LabelOf("soundBtn"), "SOUND OFF");

    // An explosion's own sound is silenced too.
    Effects().PlayVehicleExplosion(glm::vec3(0.0f));
    // The explosion's node is looked up as the root's last child, so nothing else may be added to
    // the root in between.
    engine::Node& top = game->Assembly().Scene().Root();
    const auto* bang = top.Child(top.ChildCount() - 1).GetBehaviour<engine::AudioSource>();
    ASSERT_NE(bang, nullptr);
    EXPECT_FLOAT_EQ(bang->Volume(), 0.0f);
}

TEST_F(VolumeControlsTest, APressStepsTheVolumeAppliesItAndItHoldsAfterARestart) {
    Start();
    EXPECT_EQ(LabelOf("musicBtn"), "MUSIC 100%");
    ASSERT_TRUE(Press("settingsBtn"));
    ASSERT_TRUE(Press("musicBtn"));
    EXPECT_EQ(game->Volumes().Music(), 50);
    EXPECT_FLOAT_EQ(Effects().bgms.front()->Volume(), sceneMusic * 0.5f);
    EXPECT_FLOAT_EQ(Effects().clickAudio->Volume(), sceneClick);  // sounds stay as they were
    EXPECT_EQ(LabelOf("musicBtn"), "MUSIC 50%");

    ASSERT_TRUE(Press("soundBtn"));
    ASSERT_TRUE(Press("soundBtn"));
    // The fallback of -1 tells a stored 0 from a value that was not saved.
    EXPECT_EQ(store.GetInt("sound volume", -1), 0);
    EXPECT_FLOAT_EQ(Effects().clickAudio->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(Effects().bgms.front()->Volume(), sceneMusic * 0.5f);

    Start();
    EXPECT_EQ(game->Volumes().Music(), 50);
    EXPECT_EQ(game->Volumes().Sound(), 0);
    EXPECT_FLOAT_EQ(Effects().bgms.back()->Volume(), sceneMusic * 0.5f);
    EXPECT_FLOAT_EQ(Effects().winAudio->Volume(), 0.0f);
    EXPECT_EQ(LabelOf("soundBtn"), "SOUND OFF");
}

}  // namespace
}  // namespace game
