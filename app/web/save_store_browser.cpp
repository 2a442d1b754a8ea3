/*
 * Opens the save on browser storage, ignoring the file name; every store is given the same static
 * storage object.
 */
#include "app/desktop/save_store.h"
#include "engine/storage/web/browser_key_value_store.h"
#include "engine/storage/web/local_storage.h"

namespace desktop {

std::unique_ptr<engine::KeyValueStore> OpenSaveStore(const std::string& /*saveFile*/) {
    static engine::web::LocalStorage storage;
    return std::make_unique<engine::BrowserKeyValueStore>(storage);
}

}  // namespace desktop
