#pragma once

// engine/storage/: Saved data: the key-value store interface, batches, an in-memory store and where
// the save file lives; SQLite is in storage/sqlite, the browser's storage in storage/web.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Writes to several keys that belong together (power and gold of a purchase, gold and level of a
// win): the store keeps all of them or, when the process dies or the disk fails on the way, none.
// A later write to a key in the same batch replaces the earlier one.
class KeyValueBatch {
public:
    using Value = std::variant<int, std::string>;
    struct Write {
        std::string key;
        Value value;
    };

    KeyValueBatch& SetInt(std::string_view key, int value) {
        writes_.push_back({std::string{key}, value});
        return *this;
    }
    KeyValueBatch& SetString(std::string_view key, std::string_view value) {
        writes_.push_back({std::string{key}, std::string{value}});
        return *this;
    }

    // Every write of other, after these.
    KeyValueBatch& Append(const KeyValueBatch& other) {
        writes_.insert(writes_.end(), other.writes_.begin(), other.writes_.end());
        return *this;
    }

    // In the order they were added.
    const std::vector<Write>& Writes() const { return writes_; }

private:
    std::vector<Write> writes_;
};

}  // namespace engine
