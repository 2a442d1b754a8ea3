/*
 * Builds the effect manager and the camera manager from scene data and checks what comes out:
 * values read from the shipped scene.json, defaults where data is absent, and errors that name the
 * bad key. Two tests go on to play effects through the built manager, which shows that sounds,
 * templates and nodes are wired together. The silent device runs on the fixture's real time, so
 * sounds advance as frames are run.
 */
#include "game/effects/build_effects.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/null_audio_device.h"
#include "engine/particles/particle_system.h"
#include "engine/rendering/camera.h"
#include "engine/scene/node.h"
#include "game/camera/camera_manager.h"
#include "game/effects/effect_manager.h"
#include "tests/support/live.h"
#include "tests/support/scene_fixture.h"

namespace game {
namespace {

using testing_support::Live;

class BuildEffectsTest : public testing_support::SceneFixture {
protected:
    engine::NullAudioDevice device{[this] { return realTime_; }};
    engine::TemplateLibrary templates;
    // Declared before `values`, which is constructed from it.
    const nlohmann::json data = LoadSceneJson(std::string(ASSETS_DIR) + "/scene.json");
    const SceneValues values{data, "scene.json"};

    EffectManager& Build(const SceneValues& effects) {
        return BuildEffects(scene, device, templates, effects);
    }
};

TEST_F(BuildEffectsTest, TheShippedDataBuildsAManagerWithEverySoundAndEffect) {
    EffectManager& manager = Build(values.Child("effects"));
    // These numbers and counts mirror assets/scene.json, so a change to that data has to be made
    // here as well.
    EXPECT_FLOAT_EQ(manager.collideInterval, 0.25f);
    EXPECT_FLOAT_EQ(manager.composeInterval, 1.5f);
    EXPECT_FLOAT_EQ(manager.dragPlayReduce, 0.35f);
    EXPECT_FLOAT_EQ(manager.dragPlayInterval, 0.3f);
    EXPECT_FLOAT_EQ(manager.winPlayDelay, 0.7f);
    EXPECT_EQ(manager.bgms.size(), 2u);
    EXPECT_EQ(manager.composeAudios.size(), 7u);
    EXPECT_EQ(manager.composeTemplates.size(), 4u);
    ASSERT_EQ(manager.starAudios.size(), 3u);
    for (const auto& star : manager.starAudios) {
        EXPECT_NE(Live(star).Clip(), nullptr);
    }
    for (const auto* audio :
         {&manager.collidedAudio, &manager.dragAudio, &manager.shootAudio, &manager.clickAudio,
          &manager.goldAudio, &manager.getAudio, &manager.winAudio, &manager.winGoldAudio,
          &manager.failAudio, &manager.levelStartAudio}) {
        ASSERT_TRUE(*audio);
        EXPECT_NE(Live(*audio).Clip(), nullptr);
    }
    // The smoke and both result effects must start hidden, because they are scene nodes that the
    // manager shows later, not copies made from templates.
    EXPECT_FALSE(Live(manager.smoke).ActiveSelf());
    EXPECT_FALSE(Live(manager.winEffect).ActiveSelf());
    EXPECT_FALSE(Live(manager.failEffect).ActiveSelf());
    // The merge effects are numbered from 0, so compose0 and compose3 are the first and last of
    // the four counted above.
    for (const char* name : {"effects.vehicleExplosion", "effects.goldExplosion",
                             "effects.compose0", "effects.compose3"}) {
        EXPECT_TRUE(templates.Has(name)) << name;
    }
}

TEST_F(BuildEffectsTest, AbsentValuesKeepTheManagersDefaults) {
    const nlohmann::json empty = nlohmann::json::object();
    // The last argument is the path that stands before the keys in error messages.
    EffectManager& manager = Build(SceneValues(empty, "scene.json", "effects"));
    EXPECT_FLOAT_EQ(manager.collideInterval, 1.0f);
    EXPECT_FLOAT_EQ(manager.composeInterval, 1.0f);
    EXPECT_FLOAT_EQ(manager.dragPlayInterval, 1.0f);
    // Sounds and merge effects are still built when the data says nothing about them.
    EXPECT_FALSE(manager.composeTemplates.empty());
    EXPECT_FALSE(manager.composeAudios.empty());
}

TEST_F(BuildEffectsTest, BadValuesNameTheirKey) {
    const nlohmann::json bad = nlohmann::json::parse(R"({"effects": {"collideInterval": -1}})");
    const SceneValues root(bad, "scene.json");
    try {
        Build(root.Child("effects"));
        FAIL() << "a negative interval was accepted";
    } catch (const SceneDataError& error) {
        // The message must hold the full path, not just the last key, so that the faulty entry can
        // be found in the file.
        EXPECT_NE(std::string(error.what()).find("effects.collideInterval"), std::string::npos)
            << error.what();
    }
}

TEST_F(BuildEffectsTest, AnExplosionSoundsAtItsPlaceAndRemovesItselfWhenDone) {
    EffectManager& manager = Build(values.Child("effects"));
    manager.PlayVehicleExplosion({2.0f, 0.0f, 3.0f});
    engine::Node* explosion = scene.Root().Find("effects.vehicleExplosion");
    ASSERT_NE(explosion, nullptr);
    // The explosion was asked for at height 0 and appears at 0.5: its template carries an offset
    // that is added to the position.
    EXPECT_EQ(explosion->WorldPosition(), glm::vec3(2.0f, 0.5f, 3.0f));
    Frames(1);
    auto* sound = explosion->GetBehaviour<engine::AudioSource>();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsPlaying());
    // The node is looked up by name again in each check, because `explosion` dangles once the node
    // has removed itself.
    FramesUntil([&] { return scene.Root().Find("effects.vehicleExplosion") == nullptr; }, 300);
}

TEST_F(BuildEffectsTest, TheDragSoundPlaysWhileTheSmokeShows) {
    EffectManager& manager = Build(values.Child("effects"));
    // The quaternion takes w first, so this is no rotation.
    manager.PlayDrag({0.0f, 0.0f, 1.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 0.1f);
    EXPECT_TRUE(Live(manager.dragAudio).IsPlaying());
    Frames(10);
    manager.StopDrag();
    EXPECT_FALSE(Live(manager.dragAudio).IsPlaying());
}

TEST_F(BuildEffectsTest, TheCameraManagerReadsItsValuesAndKeepsTheViewWhenGivenNone) {
    engine::Camera& camera = scene.CreateNode("Main Camera").AddBehaviour<engine::Camera>();
    // 45 lies outside the shipped range of 50 to 60, so the fallback below can't be mistaken for
    // values from the data.
    camera.fieldOfView = 45.0f;
    const CameraManager& fromData = BuildCameraManager(camera, values.Child("camera"));
    EXPECT_FLOAT_EQ(fromData.speed, 4.0f);
    EXPECT_EQ(fromData.viewRange, glm::vec2(50.0f, 60.0f));

    const nlohmann::json empty = nlohmann::json::object();
    const CameraManager& plain = BuildCameraManager(camera, SceneValues(empty, "scene.json"));
    // With no range given, both ends take the camera's own field of view, so a pull has nothing to
    // widen towards.
    EXPECT_EQ(plain.viewRange, glm::vec2(45.0f, 45.0f));

    // A view of 0 degrees can't be drawn, so a range that starts there is refused.
    const nlohmann::json bad = nlohmann::json::parse(R"({"viewRange": [0, 60]})");
    EXPECT_THROW(BuildCameraManager(camera, SceneValues(bad, "scene.json", "camera")),
                 SceneDataError);
}

}  // namespace
}  // namespace game
