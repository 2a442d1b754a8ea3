#pragma once

// engine/storage/web/: The browser backend of the key-value store: the save as one JSON item in
// the page's localStorage.

#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/storage/key_value_store.h"
#include "engine/storage/web/item_storage.h"
#include "engine/storage/web/save_item.h"

namespace engine {

// The key-value store of the web game: the whole save is one item (see web::SaveItem) in the
// page's localStorage, rewritten by every Set. A localStorage write is synchronous, so a value
// whose Set or Commit has returned is kept by the browser across a reload or a closed tab, with
// no flush to wait for.
//
// Opening never fails the game, as on the desktop. A value the game could not have written is
// left out with one sentence on notices, and the rest is played on. An item that cannot be read
// at all is damaged: it is set aside under "<item>.damaged-<local date and time>", one sentence
// says so, and play goes on from defaults; while it cannot be set aside (storage full) the item
// is never written over, and every save tries again to set it aside first.
//
// A write the browser refuses (storage full, or refused) is tried again at every Set and
// RetrySave, and SaveProblem says why meanwhile; notices says so once, and once it is kept
// again. When the browser refuses its storage as a whole the store lives in memory for the
// session, and SaveProblem says so for all of it.
class BrowserKeyValueStore final : public KeyValueStore {
public:
    // The item the game saves to.
    static constexpr std::string_view ITEM = "merge-cars.save";

    // storage must outlive the store.
    explicit BrowserKeyValueStore(web::ItemStorage& storage, std::ostream& notices = std::cerr,
                                  std::string item = std::string(ITEM));

    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    // One rewrite of the item for the whole batch: the browser keeps all of it or none.
    void Commit(const KeyValueBatch& batch) override;
    bool HasKey(std::string_view key) const override;
    std::string_view SaveProblem() const override { return saveProblem_; }
    void RetrySave() override;

private:
    void Load();
    // Keeps the damaged item under its set-aside name and returns that; nothing while it cannot.
    std::optional<std::string> SetDamagedAside();
    void Save();

    web::ItemStorage& storage_;
    std::ostream& notices_;
    std::string item_;
    web::SavedValues values_;
    bool accessible_ = true;              // false: the browser refused its storage
    std::optional<std::string> damaged_;  // a damaged item's text, until it is set aside
    std::string saveProblem_;
};

}  // namespace engine
