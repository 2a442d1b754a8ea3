#pragma once

#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/storage/key_value_store.h"
#include "engine/storage/sqlite/save_durability.h"

namespace engine {

class SqliteSaveDatabase;

// The key-value store in an SQLite file, one row per key. Each Set is its own transaction with
// synchronous=FULL, so a value whose Set has returned survives the process being killed (and a
// power cut) right after; a throwaway file (SaveDurability::THROWAWAY) skips the syncs.
//
// A path that is not a save file of the game's, or one it may not read or write, is refused
// before anything is touched: the constructor throws SaveFileRefused (see CheckSavePath), as it
// does for a file that exists but cannot be opened (read-only, an I/O error).
//
// Otherwise opening never fails the game. A file that is not a database, fails
// SQLite's integrity check or holds tables of another layout is moved aside as
// "<file>.damaged-<local date and time>", one sentence on notices tells the player what was
// wrong, where the old file went and that play goes on from defaults, and a fresh file is
// created. When no file can be kept at all (no writable folder, a file locked by another running
// copy of the game) the store lives in memory for this session, and notices says so, once.
class SqliteKeyValueStore final : public KeyValueStore {
public:
    // Opens or creates the save file at file, creating its folder.
    explicit SqliteKeyValueStore(const std::filesystem::path& file,
                                 std::ostream& notices = std::cerr,
                                 SaveDurability durability = SaveDurability::FULL);
    // Opens or creates DefaultFile().
    SqliteKeyValueStore() : SqliteKeyValueStore(DefaultFile()) {}
    // A store that lives in memory only and keeps nothing: no file is made or touched. A forked
    // copy of the process has a copy of it that no other process sees.
    static std::unique_ptr<SqliteKeyValueStore> InMemory(std::ostream& notices = std::cerr);
    ~SqliteKeyValueStore() override;

    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    // save.db in the user's data folder (see UserDataFolder).
    static std::filesystem::path DefaultFile();

    // False when the store fell back to memory and nothing of this session will be kept.
    bool IsPersistent() const { return persistent_; }
    // False when a Set returns before its value is synced to the disk.
    bool SyncsEverySet() const;

    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    // One transaction with synchronous=FULL: all of the batch survives a kill once it returns,
    // none of it when the kill comes before.
    void Commit(const KeyValueBatch& batch) override;
    bool HasKey(std::string_view key) const override;

private:
    struct InMemoryTag {};
    SqliteKeyValueStore(InMemoryTag, std::ostream& notices);

    // Tells the player once per session that reading or saving failed (disk full, file removed).
    void ReportAccessFailure(std::string_view action) const;

    std::filesystem::path file_;
    std::ostream& notices_;
    std::unique_ptr<SqliteSaveDatabase> database_;
    bool persistent_ = true;
    mutable bool accessFailureReported_ = false;
};

}  // namespace engine
