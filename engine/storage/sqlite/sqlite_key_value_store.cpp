#include "engine/storage/sqlite/sqlite_key_value_store.h"

#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/storage/save_path.h"
#include "engine/storage/sqlite/damaged_save_file.h"
#include "engine/storage/sqlite/sqlite_save_database.h"
#include "engine/storage/user_data_folder.h"

namespace engine {
namespace {

std::unique_ptr<SqliteSaveDatabase> OpenInMemory() {
    SqliteSaveDatabase::OpenResult opened = SqliteSaveDatabase::Open(":memory:");
    if (auto* failure = std::get_if<SqliteSaveDatabase::Failure>(&opened)) {
        throw std::runtime_error("cannot create an in-memory key-value store: " + failure->reason);
    }
    return std::get<std::unique_ptr<SqliteSaveDatabase>>(std::move(opened));
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(const std::filesystem::path& file, std::ostream& notices,
                                         SaveDurability durability)
    : file_(file), notices_(notices) {
    CheckSavePath(file);
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    SqliteSaveDatabase::OpenResult opened = SqliteSaveDatabase::Open(file.string(), durability);
    if (auto* database = std::get_if<std::unique_ptr<SqliteSaveDatabase>>(&opened)) {
        database_ = std::move(*database);
        return;
    }
    const SqliteSaveDatabase::Failure failure = std::get<SqliteSaveDatabase::Failure>(opened);
    const bool exists = std::filesystem::exists(file, error);
    // A file that is there but cannot be opened (read-only, no access, an I/O error) is the
    // player's progress all the same: it is neither moved aside nor played over.
    if (exists && failure.problem == SqliteSaveDatabase::Problem::CANNOT_OPEN) {
        throw SaveFileRefused("the save file " + file.string() + " cannot be opened (" +
                              failure.reason + "); nothing was changed.");
    }

    // A file in use belongs to another running copy of the game: leave it alone. A file that was
    // never there cannot be moved aside either.
    const bool inUse = failure.problem == SqliteSaveDatabase::Problem::IN_USE;
    if (inUse || !exists) {
        database_ = OpenInMemory();
        persistent_ = false;
        notices_ << "The save file " << file_ << " cannot be used (" << failure.reason
                 << (inUse ? "; another copy of the game may be running" : "")
                 << "), so play continues from default values and this session's progress will "
                    "not be saved.\n";
        return;
    }

    const std::optional<std::filesystem::path> movedTo = SetAsideDamagedSaveFile(file);
    if (movedTo) {
        SqliteSaveDatabase::OpenResult fresh = SqliteSaveDatabase::Open(file.string(), durability);
        if (auto* database = std::get_if<std::unique_ptr<SqliteSaveDatabase>>(&fresh)) {
            database_ = std::move(*database);
            notices_ << "The saved progress in " << file_ << " could not be read ("
                     << failure.reason << "). The old file was moved to " << *movedTo
                     << " and play continues from default values.\n";
            return;
        }
    }
    database_ = OpenInMemory();
    persistent_ = false;
    notices_ << "The saved progress in " << file_ << " could not be read (" << failure.reason
             << ")";
    if (movedTo) {
        notices_ << ". The old file was moved to " << *movedTo
                 << ", but no new save file could be created";
    } else {
        notices_ << " and could not be moved aside";
    }
    notices_ << ", so play continues from default values and this session's progress will not "
                "be saved.\n";
}

SqliteKeyValueStore::SqliteKeyValueStore(InMemoryTag, std::ostream& notices)
    : notices_(notices), database_(OpenInMemory()), persistent_(false) {}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::InMemory(std::ostream& notices) {
    return std::unique_ptr<SqliteKeyValueStore>(new SqliteKeyValueStore(InMemoryTag{}, notices));
}

SqliteKeyValueStore::~SqliteKeyValueStore() = default;

std::filesystem::path SqliteKeyValueStore::DefaultFile() {
    return UserDataFolder() / "save.db";
}

bool SqliteKeyValueStore::SyncsEverySet() const {
    return persistent_ && database_->SyncsEveryWrite();
}

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const std::optional<SqliteSaveDatabase::Stored> stored = database_->Read(key);
    if (!stored) {
        ReportAccessFailure("Reading");
        return defaultValue;
    }
    // A number beyond 32 bits was not written by the game; it counts as no value.
    if (stored->kind != SQLITE_INTEGER || stored->integer < std::numeric_limits<int>::min() ||
        stored->integer > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(stored->integer);
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    if (!database_->Write(key, std::int64_t{value})) {
        ReportAccessFailure("Saving");
    }
}

std::string SqliteKeyValueStore::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
    std::optional<SqliteSaveDatabase::Stored> stored = database_->Read(key);
    if (!stored) {
        ReportAccessFailure("Reading");
        return std::string{defaultValue};
    }
    if (stored->kind != SQLITE_TEXT) {
        return std::string{defaultValue};
    }
    return std::move(stored->text);
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (!database_->Write(key, value)) {
        ReportAccessFailure("Saving");
    }
}

void SqliteKeyValueStore::Commit(const KeyValueBatch& batch) {
    if (!database_->Write(batch)) {
        ReportAccessFailure("Saving");
    }
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    const std::optional<SqliteSaveDatabase::Stored> stored = database_->Read(key);
    if (!stored) {
        ReportAccessFailure("Reading");
        return false;
    }
    return stored->kind != SQLITE_NULL;
}

void SqliteKeyValueStore::ReportAccessFailure(std::string_view action) const {
    if (accessFailureReported_) {
        return;
    }
    accessFailureReported_ = true;
    notices_ << action << " the progress in " << file_ << " failed (SQLite reported \""
             << database_->LastError() << "\"); progress from now on may not be kept.\n";
}

}  // namespace engine
