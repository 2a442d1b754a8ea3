// Any bytes as the save file: the store opens it (or sets it aside as damaged and starts a fresh
// one), the player's progress is loaded and repaired from it, and changes are written to it.
// Nothing may throw: a regular file of the game's is never refused.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/storage/sqlite/sqlite_key_value_store.h"
#include "engine/time/local_date_source.h"
#include "game/player/player_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("save-fuzz-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "save.db";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        std::ostringstream notices;
        // No syncs: what is fuzzed is reading the file; keeping writes through a kill is the
        // kill tests' business, and a sync per write would leave a few runs a second.
        engine::SqliteKeyValueStore store{file, notices, engine::SaveDurability::THROWAWAY};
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
    std::filesystem::remove_all(folder);
    return 0;
}
