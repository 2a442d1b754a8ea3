/*
 * Music and sound volume are kept as integers from 0 to 100 in a key-value store, and each test
 * looks at both sides: what AudioSettings returns and what the store holds. A restart is played by
 * building a second AudioSettings over the same store.
 */
#include "game/player/audio_settings.h"

#include <gtest/gtest.h>

#include "engine/storage/memory_key_value_store.h"

namespace game {
namespace {

TEST(AudioSettings, FullVolumeUntilSetAndTheSetValueSurvivesARestart) {
    engine::MemoryKeyValueStore store;
    {
        AudioSettings settings(store);
        EXPECT_EQ(settings.Music(), 100);
        EXPECT_EQ(settings.Sound(), 100);
        settings.SetMusic(50);
        settings.SetSound(0);
    }
    // The fallback of -1 is no valid volume, so a key that was never written would show up here.
    EXPECT_EQ(store.GetInt("music volume", -1), 50);
    EXPECT_EQ(store.GetInt("sound volume", -1), 0);
    const AudioSettings restarted(store);
    EXPECT_EQ(restarted.Music(), 50);
    EXPECT_EQ(restarted.Sound(), 0);
}

TEST(AudioSettings, ValuesOutOfRangeBecomeTheNearestBoundWhenSetOrRead) {
    struct Case {
        int given;
        int kept;
    };
    for (const Case c : {Case{-20, 0}, {0, 0}, {37, 37}, {100, 100}, {250, 100}}) {
        engine::MemoryKeyValueStore store;
        AudioSettings settings(store);
        settings.SetMusic(c.given);
        EXPECT_EQ(settings.Music(), c.kept) << c.given;
        EXPECT_EQ(store.GetInt("music volume", -1), c.kept) << c.given;

        // Written past the setter, as an odd save might hold it, so the clamping seen here is that
        // of reading.
        store.SetInt("sound volume", c.given);
        EXPECT_EQ(AudioSettings(store).Sound(), c.kept) << c.given;
    }
}

TEST(AudioSettings, APressStepsFromFullToHalfToOffAndBack) {
    struct Case {
        int from;
        int to;
    };
    // Values between the steps go down to the next one: 80 to 50 and 20 to 0. Only 0 leads back to
    // 100.
    for (const Case c : {Case{100, 50}, {50, 0}, {0, 100}, {80, 50}, {20, 0}}) {
        EXPECT_EQ(AudioSettings::NextStep(c.from), c.to) << c.from;
    }
}

}  // namespace
}  // namespace game
