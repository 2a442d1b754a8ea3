#pragma once

// engine/storage/web/: The browser backend of the key-value store: the save in the page's
// localStorage.

#include <iostream>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/key_value_store.h"

namespace engine {

// The key-value store of the web game: the whole save is one JSON item in the page's
// localStorage, {"layout": 1, "entries": {key: integer or string}}, rewritten by every Set. A
// localStorage write is synchronous, so a value whose Set or Commit has returned is kept by the
// browser across a reload or a closed tab, with no flush to wait for.
//
// Opening never fails the game, as on the desktop. An item that is not such JSON is damaged: it
// is set aside under "<item>.damaged-<local date and time>", one sentence on notices says so, and
// play goes on from defaults. When the browser refuses its storage the store lives in memory for
// the session and notices says so, once; a write the browser refuses (storage full) is reported
// once too.
class BrowserKeyValueStore final : public KeyValueStore {
public:
    // The item the game saves to.
    static constexpr std::string_view ITEM = "merge-cars.save";

    explicit BrowserKeyValueStore(std::string item = std::string(ITEM),
                                  std::ostream& notices = std::cerr);

    // False when the store fell back to memory and nothing of this session will be kept.
    bool IsPersistent() const { return persistent_; }

    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    // One rewrite of the item for the whole batch: the browser keeps all of it or none.
    void Commit(const KeyValueBatch& batch) override;
    bool HasKey(std::string_view key) const override;

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Save();

    std::string item_;
    std::ostream& notices_;
    std::map<std::string, Value, std::less<>> values_;
    bool persistent_ = true;
    bool writeFailureReported_ = false;
};

}  // namespace engine
