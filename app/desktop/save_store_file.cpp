/*
 * Gives the caller sole ownership of an SQLite store; an empty path selects the default
 * constructor, not an empty file name.
 */
#include "app/desktop/save_store.h"
#include "engine/storage/sqlite/sqlite_key_value_store.h"

namespace desktop {

std::unique_ptr<engine::KeyValueStore> OpenSaveStore(const std::string& saveFile) {
    if (saveFile.empty()) {
        return std::make_unique<engine::SqliteKeyValueStore>();
    }
    return std::make_unique<engine::SqliteKeyValueStore>(saveFile);
}

}  // namespace desktop
