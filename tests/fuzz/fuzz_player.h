#pragma once

#include <sstream>

#include "engine/storage/key_value_store.h"
#include "engine/time/local_date_source.h"
#include "game/player/player_manager.h"

namespace fuzz {

// What a game does with a save: the player's progress loaded and repaired from the store, a win
// and a purchase written to it, and every key read back as either type.
inline void PlayOnSave(engine::KeyValueStore& store) {
    const engine::FixedLocalDate today{{2024, 5, 1}};
    std::ostringstream warnings;
    game::PlayerManager player{store, today, warnings};
    player.Init();
    player.TellLevelBeyond(24);
    player.CheckStepHelp();
    player.WinLevel(10, true, 0, 3);
    player.BuyPower(1, 1);
    for (const char* key : {"level", "power", "gold", "reward", "stars", "music volume"}) {
        store.HasKey(key);
        store.GetInt(key, 0);
        store.GetString(key, "");
    }
}

}  // namespace fuzz
