/*
 * Keeps the player's values in an SQLite file and holds on to whatever the database refused to
 * write. Construction checks the path, takes the lock and opens the database, moving a damaged
 * file aside if need be. Each setter and Commit goes through Save, which writes the refused values
 * and the new ones together. Each read asks those waiting values first and the database second, so
 * a value that was set is seen even while the disk refuses it.
 */
#include "engine/storage/sqlite/sqlite_key_value_store.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "engine/storage/save_path.h"
#include "engine/storage/sqlite/damaged_save_file.h"
#include "engine/storage/sqlite/sqlite_save_database.h"
#include "engine/storage/user_data_folder.h"

namespace engine {
namespace {

// What keeps the player's progress from being saved, in a few words for the screen.
std::string SaveProblemOf(int resultCode) {
    // The low byte is the primary result code; extended codes add detail above it.
    // SQLITE_IOERR_WRITE is 778, and 778 & 0xff is 10, SQLITE_IOERR.
    switch (resultCode & 0xff) {
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_IOERR:
            return "the disk reported an error";
        default:
            return "the save file cannot be written";
    }
}

// The store cannot keep the save there; nothing was changed.
[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& what) {
    throw SaveFileRefused("the save file " + file.string() + " " + what +
                          "; nothing was changed. Save in a folder the game may write to, under "
                          "a shorter name, or free some disk space.");
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(const std::filesystem::path& file, std::ostream& notices,
                                         SaveDurability durability)
    : file_(file), notices_(notices) {
    // The path is checked before the folders, the lock file or the database are made, so a path
    // refused here leaves nothing behind.
    CheckSavePath(file);
    std::error_code error;
    if (file.has_parent_path()) {
        // The error is not looked at here: without the folder, making the lock file or the
        // database in it fails next and gives the reason.
        std::filesystem::create_directories(file.parent_path(), error);
    }
    // A throwaway file has a fresh name of its own: no other copy can know it.
    if (durability == SaveDurability::FULL) {
        lock_.emplace(file);
    }
    // Asked before Open, which may create the file: the cleanup below may delete only what was not
    // there before.
    const bool existed = std::filesystem::exists(file, error);
    try {
        Open(durability);
    } catch (const SaveFileRefused&) {
        // Closes the database before its files are removed.
        database_.reset();
        if (!existed) {
            std::filesystem::remove(file, error);
            std::filesystem::remove(file.string() + "-journal", error);
        }
        if (lock_) {
            // Done while the lock is still held; lock_ itself goes when the constructor throws.
            lock_->RemoveIfMade();
        }
        throw;
    }
}

// Ends with database_ set or throws. An existing file is moved aside only when its failure is
// neither CANNOT_OPEN nor IN_USE; those two leave it where it is.
void SqliteKeyValueStore::Open(SaveDurability durability) {
    // Tells a file that could not be created from one that could not be used, since after the
    // attempt the file may be there in both cases.
    const bool existed = std::filesystem::exists(file_);
    SqliteSaveDatabase::OpenResult opened = SqliteSaveDatabase::Open(file_.string(), durability);
    if (auto* database = std::get_if<std::unique_ptr<SqliteSaveDatabase>>(&opened)) {
        database_ = std::move(*database);
    } else {
        const SqliteSaveDatabase::Failure failure = std::get<SqliteSaveDatabase::Failure>(opened);
        if (!existed) {
            Refuse(file_, "cannot be created (" + failure.reason + ")");
        }
        // A file that is there but cannot be opened (read-only, no access, an I/O error) is the
        // player's progress all the same: it is neither moved aside nor played over. Nor is one
        // that another program holds.
        if (failure.problem == SqliteSaveDatabase::Problem::CANNOT_OPEN) {
            throw SaveFileRefused("the save file " + file_.string() + " cannot be opened (" +
                                  failure.reason + "); nothing was changed.");
        }
        if (failure.problem == SqliteSaveDatabase::Problem::IN_USE) {
            throw SaveFileRefused("the save file " + file_.string() +
                                  " is in use by another program (" + failure.reason +
                                  "); nothing was changed. Close it, or name another file.");
        }
        const std::optional<std::filesystem::path> movedTo = SetAsideDamagedSaveFile(file_);
        if (!movedTo) {
            Refuse(file_, "could not be read (" + failure.reason + ") and cannot be moved aside");
        }
        // The name is free after the move, so the same call now starts a new file. If that fails
        // too, the message must say where the old progress went.
        SqliteSaveDatabase::OpenResult fresh = SqliteSaveDatabase::Open(file_.string(), durability);
        auto* freshDatabase = std::get_if<std::unique_ptr<SqliteSaveDatabase>>(&fresh);
        if (freshDatabase == nullptr) {
            throw SaveFileRefused("the saved progress in " + file_.string() +
                                  " could not be read (" + failure.reason +
                                  "); the old file was moved to " + movedTo->string() +
                                  ", but no new save file can be created there (" +
                                  std::get<SqliteSaveDatabase::Failure>(fresh).reason + ").");
        }
        database_ = std::move(*freshDatabase);
        notices_ << "The saved progress in " << file_ << " could not be read (" << failure.reason
                 << "). The old file was moved to " << *movedTo
                 << " and play continues from default values.\n";
    }
    if (durability == SaveDurability::FULL) {
        // A database that opens may still refuse writes; asking now stops the game at the start
        // instead of at its first save. A throwaway file skips this.
        if (const std::optional<std::string> unwritable = database_->CheckWritable()) {
            Refuse(file_, "cannot be written (" + *unwritable + ")");
        }
    }
}

// No path check, no lock and no moving aside: there is no file, and file_ stays empty.
SqliteKeyValueStore::SqliteKeyValueStore(InMemoryTag, std::ostream& notices) : notices_(notices) {
    SqliteSaveDatabase::OpenResult opened = SqliteSaveDatabase::Open(":memory:");
    if (auto* failure = std::get_if<SqliteSaveDatabase::Failure>(&opened)) {
        throw std::runtime_error("cannot create an in-memory key-value store: " + failure->reason);
    }
    database_ = std::get<std::unique_ptr<SqliteSaveDatabase>>(std::move(opened));
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::InMemory(std::ostream& notices) {
    return std::unique_ptr<SqliteKeyValueStore>(new SqliteKeyValueStore(InMemoryTag{}, notices));
}

// Defined here, where SqliteSaveDatabase is a complete type, as unique_ptr needs to delete it.
SqliteKeyValueStore::~SqliteKeyValueStore() = default;

std::filesystem::path SqliteKeyValueStore::DefaultFile() {
    return UserDataFolder() / "save.db";
}

bool SqliteKeyValueStore::SyncsEverySet() const {
    return database_->SyncsEveryWrite();
}

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    // A waiting value is newer than the stored one, so it decides alone: a waiting string gives
    // the default even if the database still has an integer at the key.
    if (const KeyValueBatch::Value* waiting = Waiting(key)) {
        return std::holds_alternative<int>(*waiting) ? std::get<int>(*waiting) : defaultValue;
    }
    const std::optional<SqliteSaveDatabase::Stored> stored = database_->Read(key);
    // No result means the read itself failed, which is reported; an absent key comes back as a
    // result of another kind and gives the default quietly.
    if (!stored) {
        ReportReadFailure();
        return defaultValue;
    }
    // A number beyond 32 bits was not written by the game; it counts as no value.
    if (stored->kind != SQLITE_INTEGER || stored->integer < std::numeric_limits<int>::min() ||
        stored->integer > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    // The range test makes this cast exact: 2147483647 passes, while 2147483648 has already given
    // the default instead of wrapping to a negative number.
    return static_cast<int>(stored->integer);
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    Save(KeyValueBatch().SetInt(key, value));
}

std::string SqliteKeyValueStore::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
    if (const KeyValueBatch::Value* waiting = Waiting(key)) {
        return std::holds_alternative<std::string>(*waiting) ? std::get<std::string>(*waiting)
                                                             : std::string{defaultValue};
    }
    std::optional<SqliteSaveDatabase::Stored> stored = database_->Read(key);
    if (!stored) {
        ReportReadFailure();
        return std::string{defaultValue};
    }
    if (stored->kind != SQLITE_TEXT) {
        return std::string{defaultValue};
    }
    // Moves the text out of the local result, which a plain return of a member would copy.
    return std::move(stored->text);
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    Save(KeyValueBatch().SetString(key, value));
}

void SqliteKeyValueStore::Commit(const KeyValueBatch& batch) {
    Save(batch);
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    // A value still waiting to be written counts as present, in line with what the getters return.
    if (Waiting(key) != nullptr) {
        return true;
    }
    const std::optional<SqliteSaveDatabase::Stored> stored = database_->Read(key);
    if (!stored) {
        ReportReadFailure();
        return false;
    }
    // SQLITE_NULL is the kind that stands for an absent key.
    return stored->kind != SQLITE_NULL;
}

void SqliteKeyValueStore::RetrySave() {
    if (!waiting_.Writes().empty()) {
        // An empty batch adds nothing, so Save writes just the waiting values.
        Save(KeyValueBatch());
    }
}

// Writes the waiting values and the batch in a single Write. waiting_ changes only once the
// outcome is known: emptied on success, replaced by the merged batch on failure.
void SqliteKeyValueStore::Save(const KeyValueBatch& batch) {
    KeyValueBatch all = waiting_;
    // Older writes come first so that the later one wins: with gold 50 waiting and gold 70 in the
    // batch, 70 stands last.
    all.Append(batch);
    if (database_->Write(all)) {
        if (!saveProblem_.empty()) {
            notices_ << "The progress in " << file_ << " is saved again.\n";
        }
        waiting_ = KeyValueBatch();
        saveProblem_.clear();
        return;
    }
    // saveProblem_ is empty only before the first failure in a row, so a full disk gives one
    // notice and not one for every change. Success clears it, and a later failure is announced
    // again.
    if (saveProblem_.empty()) {
        notices_ << "Saving the progress in " << file_ << " failed (SQLite reported \""
                 << database_->LastError()
                 << "\"); the game keeps it and tries again with every change.\n";
    }
    // Set at every failure, so the phrase follows the latest cause.
    saveProblem_ = SaveProblemOf(database_->LastErrorCode());
    waiting_ = std::move(all);
}

// Searches from the back because a key may have been set several times while writes failed, and
// the last value counts. The pointer leads into waiting_ and is good only until the next Save.
const KeyValueBatch::Value* SqliteKeyValueStore::Waiting(std::string_view key) const {
    const std::vector<KeyValueBatch::Write>& writes = waiting_.Writes();
    for (auto write = writes.rbegin(); write != writes.rend(); ++write) {
        if (write->key == key) {
            return &write->value;
        }
    }
    return nullptr;
}

void SqliteKeyValueStore::ReportReadFailure() const {
    if (readFailureReported_) {
        return;
    }
    // Not lowered again here, so repeated failures give one notice; the callers still return their
    // defaults each time.
    readFailureReported_ = true;
    notices_ << "Reading the progress in " << file_ << " failed (SQLite reported \""
             << database_->LastError() << "\").\n";
}

}  // namespace engine
