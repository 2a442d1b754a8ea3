#pragma once

#include <memory>

#include "engine/audio/null_audio_device.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/time/local_date_source.h"
#include "game/assembly/game_setup.h"

namespace fuzz {

// A game over a store in memory, a fixed date and silent audio; the devices live as long as it.
struct FuzzGame {
    engine::MemoryKeyValueStore store;
    engine::FixedLocalDate date{{2024, 5, 1}};
    engine::NullAudioDevice audio{[] { return 0.0; }};
    std::unique_ptr<game::Game> game;

    FuzzGame(const std::string& scenePath, const std::string& levelsPath) {
        game = std::make_unique<game::Game>(scenePath, levelsPath, store, date, audio);
    }
};

}  // namespace fuzz
