/*
 * Keeps the whole save in a map in memory and mirrors it to one browser item. The constructor
 * fills the map through Load and Parse; after that, reads are answered from the map alone. Each
 * write changes the map first and then has Save serialise all of it again. When the storage was
 * refused at loading, persistent_ turns false and Save does nothing, so the same calls keep
 * working in memory.
 */
#include "engine/storage/web/browser_key_value_store.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/storage/set_aside_suffix.h"
#include "engine/storage/web/local_storage.h"

namespace engine {
namespace {

// Save writes this number and Parse demands it, so raising it makes existing saves unusable unless
// Parse learns to accept the old one.
constexpr int LAYOUT = 1;

// The entries of a saved item, or the reason it cannot be used.
using Parsed =
    std::variant<std::map<std::string, std::variant<int, std::string>, std::less<>>, std::string>;

Parsed Parse(const std::string& text) {
    // With exceptions switched off by the last argument, malformed text comes back as a discarded
    // value.
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (data.is_discarded()) {
        return std::string("it is not JSON");
    }
    // The order matters: each contains test must precede its lookup, because operator[] on a const
    // json requires the key to exist.
    if (!data.is_object() || !data.contains("layout") || data["layout"] != LAYOUT ||
        !data.contains("entries") || !data["entries"].is_object()) {
        return std::string("it is not a save of this game");
    }
    std::map<std::string, std::variant<int, std::string>, std::less<>> values;
    for (const auto& [key, value] : data["entries"].items()) {
        if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_number_integer() &&
                   value.get<long long>() >= std::numeric_limits<int>::min() &&
                   value.get<long long>() <= std::numeric_limits<int>::max()) {
            values.emplace(key, value.get<int>());
        } else {
            return "the value of \"" + key + "\" is neither a whole number nor a text";
        }
    }
    return values;
}

}  // namespace

BrowserKeyValueStore::BrowserKeyValueStore(std::string item, std::ostream& notices)
    : item_(std::move(item)), notices_(notices) {
    Load();
}

void BrowserKeyValueStore::Load() {
    const web::StoredItem stored = web::ReadItem(item_);
    if (!stored.available) {
        persistent_ = false;
        notices_ << "The browser does not let the game keep its progress, so play continues from "
                    "default values and this session's progress will not be saved.\n";
        return;
    }
    if (!stored.value) {
        return;  // a first visit
    }
    Parsed parsed = Parse(*stored.value);
    // Index 0 is the map of entries, index 1 the reason for refusing; both functions rely on that
    // order in Parsed.
    if (auto* values = std::get_if<0>(&parsed)) {
        values_ = std::move(*values);
        return;
    }
    const std::string aside = item_ + SetAsideSuffix();
    notices_ << "The saved progress in \"" << item_ << "\" could not be read ("
             << std::get<1>(parsed) << ").";
    // Only a copy is written here. The damaged text also stays under item_ until the next Save
    // replaces it.
    if (web::WriteItem(aside, *stored.value)) {
        notices_ << " The old save was kept as \"" << aside << "\"";
    } else {
        notices_ << " The old save could not be kept aside";
    }
    notices_ << " and play continues from default values.\n";
}

void BrowserKeyValueStore::Save() {
    if (!persistent_) {
        return;
    }
    // Must start as an object: a default json is null, and Parse would reject a save with no
    // entries.
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&entries, &key = key](const auto& held) { entries[key] = held; }, value);
    }
    const nlohmann::json data{{"layout", LAYOUT}, {"entries", entries}};
    // The write is tried on every Save, even after a failure; the flag silences only the repeated
    // notice.
    if (!web::WriteItem(item_, data.dump()) && !writeFailureReported_) {
        writeFailureReported_ = true;
        notices_ << "The browser refused to save the game's progress (its storage may be full); "
                    "play goes on, but what happens now may not be kept.\n";
    }
}

int BrowserKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    // A key holding a string counts as absent here, so HasKey can be true while GetInt returns the
    // default.
    if (found == values_.end() || !std::holds_alternative<int>(found->second)) {
        return defaultValue;
    }
    return std::get<int>(found->second);
}

void BrowserKeyValueStore::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
    Save();
}

std::string BrowserKeyValueStore::GetString(std::string_view key,
                                            std::string_view defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<std::string>(found->second)) {
        return std::string(defaultValue);
    }
    return std::get<std::string>(found->second);
}

void BrowserKeyValueStore::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
    Save();
}

void BrowserKeyValueStore::Commit(const KeyValueBatch& batch) {
    // Writes are applied in sequence, so the later of two for one key wins, and Save runs once
    // after the last.
    for (const KeyValueBatch::Write& write : batch.Writes()) {
        values_[write.key] = write.value;
    }
    Save();
}

bool BrowserKeyValueStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

}  // namespace engine
