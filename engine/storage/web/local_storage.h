#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::web {

// The page's localStorage: string items under string keys, kept by the browser for the page's
// origin. Each call is synchronous, so an item whose write returned true is stored (the browser
// keeps it across reloads and closed tabs). Storage can be refused as a whole (disabled by the
// player, some private modes) or be full.

// What reading an item found.
struct StoredItem {
    bool available = true;             // false: the browser refused access to its storage
    std::optional<std::string> value;  // nothing when no item has this key
};

StoredItem ReadItem(std::string_view key);
// False when the browser refused the write (storage off or full).
bool WriteItem(std::string_view key, std::string_view value);

}  // namespace engine::web
