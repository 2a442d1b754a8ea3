#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/web/item_storage.h"

namespace engine::web {

// Items in a map, for tests of the web save without a browser; it can be told to refuse access,
// or writes, as a browser may.
class MemoryItemStorage final : public ItemStorage {
public:
    std::map<std::string, std::string, std::less<>> items;
    bool refuseAccess = false;  // every Read finds the storage unavailable
    std::string refuseWrites;   // when not empty, every Write fails with this reason

    StoredItem Read(std::string_view key) override {
        if (refuseAccess) {
            return {false, std::nullopt};
        }
        const auto found = items.find(key);
        return {true, found == items.end() ? std::nullopt : std::optional(found->second)};
    }
    std::string Write(std::string_view key, std::string_view value) override {
        if (!refuseWrites.empty()) {
            return refuseWrites;
        }
        items[std::string(key)] = std::string(value);
        return {};
    }
};

}  // namespace engine::web
