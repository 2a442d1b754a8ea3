#pragma once

#include <memory>
#include <string>

#include "engine/storage/key_value_store.h"

namespace desktop {

// The store the player's progress is kept in. On the desktop an SQLite file: saveFile (--save),
// or save.db in the user's data folder when it is empty (save_store_file.cpp). In a browser the
// page's storage, and saveFile is not used (app/web/save_store_browser.cpp).
std::unique_ptr<engine::KeyValueStore> OpenSaveStore(const std::string& saveFile);

}  // namespace desktop
