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
#include "tests/fuzz/fuzz_player.h"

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
        fuzz::PlayOnSave(store);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
