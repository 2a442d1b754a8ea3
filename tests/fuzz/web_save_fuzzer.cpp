// Any text as the web save's item: the store reads it (repairing odd values, or setting it aside
// as damaged and starting fresh), the player's progress is loaded and repaired from it, and
// changes are written back. Nothing may throw, and what is written back is a sound save that reads
// back as written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <variant>

#include "engine/storage/web/browser_key_value_store.h"
#include "engine/storage/web/memory_item_storage.h"
#include "engine/storage/web/save_item.h"
#include "tests/fuzz/fuzz_player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string item = engine::BrowserKeyValueStore::ITEM.data();
    engine::web::MemoryItemStorage storage;
    storage.items[item] = std::string(reinterpret_cast<const char*>(data), size);
    std::ostringstream notices;
    engine::BrowserKeyValueStore store{storage, notices};
    fuzz::PlayOnSave(store);
    const auto written = engine::web::ReadSaveItem(storage.items.at(item));
    const auto* read = std::get_if<engine::web::SaveItem>(&written);
    if (read == nullptr || !read->repairs.empty() ||
        engine::web::WriteSaveItem(read->values) != storage.items.at(item)) {
        std::abort();  // the game wrote a save it cannot read back as it was
    }
    return 0;
}
