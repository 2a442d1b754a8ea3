/*
 * Checks that vibration, reduced motion and the colour-blind palette are read from the store, with
 * defaults for values that are absent or unusable, and that each setter saves at once under its
 * own key as 0 or 1.
 */
#include "game/player/game_settings.h"

#include <gtest/gtest.h>

#include "engine/storage/memory_key_value_store.h"

namespace game {
namespace {

TEST(GameSettings, ASaveWithoutTheKeysReadsVibrationOnFullMotionAndTheUsualPalette) {
    engine::MemoryKeyValueStore store;
    store.SetInt("music volume", 50);  // a save of the volumes' time, before these settings
    const GameSettings settings(store);
    EXPECT_TRUE(settings.Vibration());
    EXPECT_FALSE(settings.ReducedMotion());
    EXPECT_FALSE(settings.ColourBlind());
    EXPECT_FALSE(store.HasKey("vibration")) << "reading writes nothing";
}

TEST(GameSettings, EachChangeIsSavedUnderItsKeyAndHoldsAfterARestart) {
    engine::MemoryKeyValueStore store;
    {
        // The inner block ends this object before the restart, so the second one can know the
        // values only from the store.
        GameSettings settings(store);
        settings.SetVibration(false);
        settings.SetReducedMotion(true);
        settings.SetColourBlind(true);
    }
    // The fallback -1 is never written, so a key that was not saved cannot pass for a 0.
    EXPECT_EQ(store.GetInt("vibration", -1), 0);
    EXPECT_EQ(store.GetInt("reduced motion", -1), 1);
    EXPECT_EQ(store.GetInt("colour-blind palette", -1), 1);
    const GameSettings restarted(store);
    EXPECT_FALSE(restarted.Vibration());
    EXPECT_TRUE(restarted.ReducedMotion());
    EXPECT_TRUE(restarted.ColourBlind());
}

TEST(GameSettings, ASavedValueTheGameNeverWritesReadsAsTheDefault) {
    // Only 0 and 1 are valid; other numbers are not taken as true.
    for (const int saved : {2, -1, 100}) {
        engine::MemoryKeyValueStore store;
        store.SetInt("vibration", saved);
        store.SetInt("reduced motion", saved);
        store.SetString("colour-blind palette", "1");
        const GameSettings settings(store);
        EXPECT_TRUE(settings.Vibration()) << saved;
        EXPECT_FALSE(settings.ReducedMotion()) << saved;
        EXPECT_FALSE(settings.ColourBlind()) << "a string";
    }
}

}  // namespace
}  // namespace game
