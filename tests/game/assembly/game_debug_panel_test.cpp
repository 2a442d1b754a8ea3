/*
 * Checks which objects the developer panel is given when a game is built with it, and that a game
 * built without it has none. The panel must work on the game's own player and levels, and its
 * chapter list must be full after a few frames.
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

TEST(GameDebugPanelTest, AGameWithTheDeveloperPanelGivesItThePlayerDataAndTheLevels) {
    engine::MemoryKeyValueStore store;
    const engine::FixedLocalDate date(engine::CalendarDate{2026, 3, 1});
    double realTime = 0.0;
    // The audio clock and the frames share realTime, so both see the same moment.
    engine::NullAudioDevice audio([&realTime] { return realTime; });
    Game game(ASSETS_DIR "/scene.json", ASSETS_DIR "/levels.json", store, date, audio, true);
    game::DebugPanel* panel = game.Assembly().Debug();
    ASSERT_NE(panel, nullptr);
    // Addresses, not values: with a copy of the player, the panel's changes would never reach the
    // game.
    EXPECT_EQ(&panel->player, &game.Player());
    EXPECT_EQ(&panel->levels, &game.Levels());

    // Its start-up reads the saved level and fills the chapter list from the table.
    for (int i = 0; i < 3; ++i) {
        // Time moves on before the frame runs, so the frame gets the time at its end.
        realTime += 1.0 / 60.0;
        game.Assembly().Scene().RunFrame(1.0f / 60.0f, realTime);
    }
    EXPECT_EQ(static_cast<int>(panel->cdd.Options().size()), game.Levels().ChapterCount());
}

TEST(GameDebugPanelTest, AGameWithoutItHasNone) {
    engine::MemoryKeyValueStore store;
    const engine::FixedLocalDate date(engine::CalendarDate{2026, 3, 1});
    // This clock can stand still, since no frame is run.
    engine::NullAudioDevice audio([] { return 0.0; });
    Game game(ASSETS_DIR "/scene.json", ASSETS_DIR "/levels.json", store, date, audio);
    EXPECT_EQ(game.Assembly().Debug(), nullptr);
}

}  // namespace
}  // namespace game
