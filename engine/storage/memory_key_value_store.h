#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/key_value_store.h"

namespace engine {

// A store that lives only as long as the object: for tests of game logic, and the place to
// look when a behaviour of the store is in doubt, since it is the whole contract in a few lines.
class MemoryKeyValueStore final : public KeyValueStore {
public:
    int GetInt(std::string_view key, int defaultValue) const override {
        const auto found = values_.find(key);
        if (found == values_.end() || !std::holds_alternative<int>(found->second)) {
            return defaultValue;
        }
        return std::get<int>(found->second);
    }

    void SetInt(std::string_view key, int value) override { values_[std::string{key}] = value; }

    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const auto found = values_.find(key);
        if (found == values_.end() || !std::holds_alternative<std::string>(found->second)) {
            return std::string{defaultValue};
        }
        return std::get<std::string>(found->second);
    }

    void SetString(std::string_view key, std::string_view value) override {
        values_[std::string{key}] = std::string{value};
    }

    void Commit(const KeyValueBatch& batch) override {
        for (const KeyValueBatch::Write& write : batch.Writes()) {
            values_[write.key] = write.value;
        }
    }

    bool HasKey(std::string_view key) const override { return values_.contains(key); }

private:
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace engine
