/*
 * Builds the whole game from the shipped scene and level files, once with the debug panel asked
 * for and once without. With it, a few frames are run, then the panel's chapter list and a gift of
 * gold are checked against the level table, the player and the store.
 */
#include <gtest/gtest.h>

#include "engine/audio/null_audio_device.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/time/local_date_source.h"
#include "engine/ui/dropdown.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/debug/debug_panel.h"

namespace game {
namespace {

// The desktop game's --debug panel, wired to the real player data and level table.
TEST(DebugPanelWiring, ThePanelListsTheTablesChaptersAndItsGiftsAreSaved) {
    double realTime = 0.0;
    // The device reads the clock through a reference, so realTime has to outlive it.
    engine::NullAudioDevice audio([&realTime] { return realTime; });
    engine::MemoryKeyValueStore store;
    engine::FixedLocalDate today({2026, 12, 22});
    Game game(ASSETS_DIR "/scene.json", ASSETS_DIR "/levels.json", store, today, audio, true);
    game::DebugPanel* panel = game.Assembly().Debug();
    ASSERT_NE(panel, nullptr);
    // The list is read only after some frames, which give the panel the chance to start up.
    for (int i = 0; i < 5; ++i) {
        realTime += 1.0 / 60.0;
        game.Assembly().Scene().RunFrame(1.0f / 60.0f, realTime);
    }
    EXPECT_EQ(static_cast<int>(panel->cdd.Options().size()), game.Levels().ChapterCount());
    EXPECT_EQ(panel->cdd.Options().front(), "C1");
    panel->AddGold(50);
    EXPECT_EQ(game.Player().Gold(), 50);
    // No frame runs between the gift and this read, so the gold must reach the store at once.
    EXPECT_EQ(store.GetInt("gold", 0), 50);
}

TEST(DebugPanelWiring, PlayersNeverGetThePanelByDefault) {
    engine::NullAudioDevice audio([] { return 0.0; });
    engine::MemoryKeyValueStore store;
    engine::FixedLocalDate today({2026, 12, 22});
    // The last argument is left out here, so this pins its default.
    Game game(ASSETS_DIR "/scene.json", ASSETS_DIR "/levels.json", store, today, audio);
    EXPECT_EQ(game.Assembly().Debug(), nullptr);
}

}  // namespace
}  // namespace game
