#pragma once

#include <filesystem>
#include <memory>

#include "engine/storage/key_value_store.h"

namespace sim {

// The store a run of the runner saves to: the SQLite save file at save (run_store_file.cpp). In
// a browser a run that a script or the bot plays keeps its save in memory, apart from the
// player's progress (app/web/run_store_memory.cpp).
std::unique_ptr<engine::KeyValueStore> OpenRunStore(const std::filesystem::path& save);

}  // namespace sim
