/*
 * Hands each caller a new browser-backed store object, whatever save file is named.
 */
#include "app/desktop/save_store.h"
#include "engine/storage/web/browser_key_value_store.h"

namespace desktop {

std::unique_ptr<engine::KeyValueStore> OpenSaveStore(const std::string& /*saveFile*/) {
    return std::make_unique<engine::BrowserKeyValueStore>();
}

}  // namespace desktop
