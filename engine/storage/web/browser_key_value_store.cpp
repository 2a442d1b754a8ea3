/*
 * Holds the save in memory in values_ and copies it whole to one browser storage item. Load fills
 * the map at construction, getters read it, and setters change it and then call Save. The text of
 * an unreadable item waits in damaged_, and Save must store it under another name before it may
 * overwrite item_. saveProblem_ is both the reason shown to callers and the mark of a failed save
 * that RetrySave and the notices go by.
 */
#include "engine/storage/web/browser_key_value_store.h"

#include <utility>

#include "engine/storage/set_aside_suffix.h"

namespace engine {

BrowserKeyValueStore::BrowserKeyValueStore(web::ItemStorage& storage, std::ostream& notices,
                                           std::string item)
    : storage_(storage), notices_(notices), item_(std::move(item)) {
    Load();
}

void BrowserKeyValueStore::Load() {
    const web::StoredItem stored = storage_.Read(item_);
    if (!stored.available) {
        // Save returns at once from now on, so this problem text stays for the whole session.
        accessible_ = false;
        saveProblem_ = "the browser does not let the game use its storage";
        notices_ << "The browser does not let the game keep its progress, so play continues from "
                    "default values and this session's progress will not be saved.\n";
        return;
    }
    if (!stored.value) {
        return;  // a first visit
    }
    std::variant<web::SaveItem, std::string> read = web::ReadSaveItem(*stored.value);
    if (auto* item = std::get_if<web::SaveItem>(&read)) {
        values_ = std::move(item->values);
        for (const std::string& repair : item->repairs) {
            notices_ << repair << '\n';
        }
        return;
    }
    notices_ << "The saved progress in \"" << item_ << "\" could not be read ("
             << std::get<std::string>(read) << ").";
    // SetDamagedAside reads the text from damaged_, so it is stored first. If that call fails, it
    // also sets the saveProblem_ quoted below.
    damaged_ = *stored.value;
    if (const std::optional<std::string> aside = SetDamagedAside()) {
        notices_ << " The old save was kept as \"" << *aside
                 << "\" and play continues from default values.\n";
    } else {
        notices_ << " It could not be kept aside (" << saveProblem_
                 << "), so it stays as it is and nothing is saved until it can be; play "
                    "continues from default values.\n";
    }
}

std::optional<std::string> BrowserKeyValueStore::SetDamagedAside() {
    const std::string aside = item_ + SetAsideSuffix();
    const std::string refused = storage_.Write(aside, *damaged_);
    if (!refused.empty()) {
        saveProblem_ = "the damaged save cannot be kept aside (" + refused + ")";
        return std::nullopt;
    }
    // Forgotten only after the copy was accepted; until then Save keeps retrying and leaves the
    // item alone.
    damaged_.reset();
    return aside;
}

void BrowserKeyValueStore::Save() {
    if (!accessible_) {
        return;
    }
    // Taken before saveProblem_ can change below. With two refused saves and then a good one, the
    // first prints the refusal, the second is silent and the third reports recovery.
    const bool hadProblem = !saveProblem_.empty();
    if (damaged_) {
        const std::optional<std::string> aside = SetDamagedAside();
        if (!aside) {
            return;
        }
        notices_ << "The damaged save is kept as \"" << *aside << "\" now.\n";
    }
    const std::string refused = storage_.Write(item_, web::WriteSaveItem(values_));
    if (refused.empty()) {
        if (hadProblem) {
            notices_ << "The game's progress is saved again.\n";
        }
        saveProblem_.clear();
        return;
    }
    if (!hadProblem) {
        notices_ << "The browser refused to save the game's progress (" << refused
                 << "); the game keeps it and tries again.\n";
    }
    saveProblem_ = refused;
}

void BrowserKeyValueStore::RetrySave() {
    // With no problem there is nothing waiting, since every setter has already saved.
    if (!saveProblem_.empty()) {
        Save();
    }
}

int BrowserKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    // A key that holds a string gives the default, where std::get<int> would throw.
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
    // The whole batch reaches the map before the single Save. It stays there if the browser
    // refuses, so getters see it and the next save includes it.
    for (const KeyValueBatch::Write& write : batch.Writes()) {
        values_[write.key] = write.value;
    }
    Save();
}

bool BrowserKeyValueStore::HasKey(std::string_view key) const {
    // True for a value of either type, so GetInt may still return its default for a key found
    // here.
    return values_.contains(key);
}

}  // namespace engine
