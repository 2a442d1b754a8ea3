#pragma once

#include <string>
#include <string_view>

#include "engine/storage/web/item_storage.h"

namespace engine::web {

// The page's localStorage: kept by the browser for the page's origin across reloads and closed
// tabs. Storage can be refused as a whole (disabled by the player, some private modes) or be
// full. Once the page has given the game to another tab (Module.saveHeldElsewhere), nothing
// more is written here.
class LocalStorage final : public ItemStorage {
public:
    StoredItem Read(std::string_view key) override;
    std::string Write(std::string_view key, std::string_view value) override;
};

}  // namespace engine::web
