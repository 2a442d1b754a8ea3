#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::web {

// What reading an item found.
struct StoredItem {
    bool available = true;             // false: the browser refused access to its storage
    std::optional<std::string> value;  // nothing when no item has this key
};

// Text items under text keys, kept synchronously: an item whose Write returned is stored. The
// page's localStorage (LocalStorage) in the web game; a map (MemoryItemStorage) in tests.
class ItemStorage {
public:
    virtual ~ItemStorage() = default;

    virtual StoredItem Read(std::string_view key) = 0;
    // Empty when the item was written; else why not, as a phrase for the player ("the browser's
    // storage is full").
    virtual std::string Write(std::string_view key, std::string_view value) = 0;
};

}  // namespace engine::web
