#pragma once

// engine/storage/sqlite/: The SQLite backend of the key-value store, with its durability and
// damaged-file handling.

#include <filesystem>
#include <optional>

namespace engine {

// Moves a save file that cannot be used out of the way, to "<file>.damaged-YYYYMMDD-HHMMSS"
// (local time; "-2", "-3"... added when that name is taken), so the player can still recover it
// while the game starts a new one. A rollback journal or write-ahead log left next to it belongs
// to the old file and moves along with it; the shared-memory index is removed. Returns where the
// file went, or nothing when it could not be moved.
std::optional<std::filesystem::path> SetAsideDamagedSaveFile(const std::filesystem::path& file);

}  // namespace engine
