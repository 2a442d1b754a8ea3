/*
 * Hands each caller a new in-memory store, whatever save path it gets.
 */
#include "app/sim/run_store.h"
#include "engine/storage/memory_key_value_store.h"

namespace sim {

std::unique_ptr<engine::KeyValueStore> OpenRunStore(const std::filesystem::path& /*save*/) {
    return std::make_unique<engine::MemoryKeyValueStore>();
}

}  // namespace sim
