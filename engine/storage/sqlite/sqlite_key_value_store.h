#pragma once

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/storage/key_value_store.h"
#include "engine/storage/save_file_lock.h"
#include "engine/storage/sqlite/save_durability.h"

namespace engine {

class SqliteSaveDatabase;

// The key-value store in an SQLite file, one row per key. Each Set is its own transaction with
// synchronous=FULL, so a value whose Set has returned survives the process being killed (and a
// power cut) right after; a throwaway file (SaveDurability::THROWAWAY) skips the syncs.
//
// The player's save (SaveDurability::FULL) is held by one running copy of the game at a time
// (SaveFileLock), and it is written once at opening, so that a save that could not keep this
// session's progress stops the game at its start rather than after a whole session unsaved.
//
// The constructor throws SaveFileRefused, having changed nothing (a save file or lock file it
// made is removed again), when the path is not a save file of the game's or one it may not read
// or write (see CheckSavePath), when another copy of the game holds it, when the file exists but
// cannot be opened (read-only, an I/O error), and when it cannot be created or written (a folder
// the game may not write, a name too long for its journal, a full disk).
//
// A file that is not a database, fails SQLite's integrity check or holds tables of another
// layout is moved aside as "<file>.damaged-<local date and time>", one sentence on notices tells
// the player what was wrong, where the old file went and that play goes on from defaults, and a
// fresh file is created; a damaged file that cannot be moved aside is refused as above.
//
// A write that fails later (a full disk, a file removed) is kept and tried again (see
// KeyValueStore); notices says so once, and again once progress is kept again.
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
    std::string_view SaveProblem() const override { return saveProblem_; }
    void RetrySave() override;

private:
    struct InMemoryTag {};
    SqliteKeyValueStore(InMemoryTag, std::ostream& notices);

    // Opens, checks and (when damaged) replaces the file; throws SaveFileRefused.
    void Open(SaveDurability durability);
    // Writes the batch with every write still waiting from a failed save before it, or keeps
    // them all waiting.
    void Save(const KeyValueBatch& batch);
    // The value a failed save left waiting for key, if any.
    const KeyValueBatch::Value* Waiting(std::string_view key) const;
    // Tells the player once per session that reading failed (a failing disk, a file removed).
    void ReportReadFailure() const;

    std::filesystem::path file_;
    std::ostream& notices_;
    std::optional<SaveFileLock> lock_;  // the player's save only
    std::unique_ptr<SqliteSaveDatabase> database_;
    KeyValueBatch waiting_;    // writes that failed, oldest first
    std::string saveProblem_;  // why they failed; empty when nothing waits
    mutable bool readFailureReported_ = false;
};

}  // namespace engine
