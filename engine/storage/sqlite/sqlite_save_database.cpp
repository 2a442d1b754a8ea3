#include "engine/storage/sqlite/sqlite_save_database.h"

#include <type_traits>
#include <vector>

namespace engine {
namespace {

// The SQL in CheckLayout and CheckWritable spells this number out as 1, so the three must change
// together. With 2 here alone, a new file would be stamped 1 and refused as another layout at its
// next opening.
constexpr int LAYOUT_VERSION = 1;

SqliteSaveDatabase::Failure FailureFrom(int resultCode, std::string_view message) {
    std::string reason = "SQLite reported \"" + std::string{message} + "\"";
    // The low byte of an extended result code is its primary code: SQLITE_IOERR_WRITE is 778, or 3
    // * 256 + 10, and masking leaves 10, SQLITE_IOERR. Without the mask such codes would fall to
    // the default and count as damage.
    switch (resultCode & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {SqliteSaveDatabase::Problem::IN_USE, std::move(reason)};
        // The file could not be reached: its contents may be sound, so it must stay as it is.
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_NOLFS:
            return {SqliteSaveDatabase::Problem::CANNOT_OPEN, std::move(reason)};
        // Whatever else reading it met is in the file itself: not a database, damaged, or of a
        // format or schema this SQLite cannot read ("unsupported file format" is SQLITE_ERROR).
        default:
            return {SqliteSaveDatabase::Problem::DAMAGED, std::move(reason)};
    }
}

// Appends the first column of every row as text; returns SQLITE_DONE or the error of the step.
int ReadColumn(sqlite3_stmt* statement, std::vector<std::string>& texts) {
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(statement)) == SQLITE_ROW) {
        // SQLite owns this text only until the next step, so it is copied into a string here. The
        // column must not be NULL, for which SQLite returns a null pointer.
        texts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    return stepped;
}

}  // namespace

SqliteSaveDatabase::OpenResult SqliteSaveDatabase::Open(const std::string& path,
                                                        SaveDurability durability) {
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands out a connection even when opening fails; it must be closed all the same.
    Connection connection{raw};
    if (opened != SQLITE_OK) {
        // The connection is null when SQLite could not allocate one, so there is no handle to ask
        // for a message.
        return FailureFrom(opened, raw != nullptr ? sqlite3_errmsg(raw) : "out of memory");
    }
    sqlite3_extended_result_codes(raw, 1);
    // The constructor is private, which rules out std::make_unique. The new object owns the
    // connection, so the early return below closes it.
    std::unique_ptr<SqliteSaveDatabase> database{new SqliteSaveDatabase(std::move(connection))};
    if (std::optional<Failure> failure = database->CheckAndPrepare(durability)) {
        return *std::move(failure);
    }
    return database;
}

std::optional<SqliteSaveDatabase::Failure> SqliteSaveDatabase::CheckAndPrepare(
    SaveDurability durability) {
    sqlite3* connection = connection_.get();
    // Another copy of the game may hold the file for the few milliseconds of a write.
    sqlite3_busy_timeout(connection, 1000);
    // SQLite falls back to a read-only connection when the file is write-protected, and opening
    // still succeeds. Asking here reports that before the first write would fail.
    if (sqlite3_db_readonly(connection, "main") == 1) {
        return Failure{Problem::CANNOT_OPEN, "the file is read-only"};
    }
    // A rollback journal with a full sync at every commit: a Set that has returned is on disk.
    // A throwaway file skips both (a sync costs more than a whole frame of play). These are the
    // first statements to read the file, so they are the ones to meet a file that is not a
    // database.
    const char* pragmas = durability == SaveDurability::FULL
                              ? "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;"
                              : "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF;";
    const int configured = sqlite3_exec(connection, pragmas, nullptr, nullptr, nullptr);
    if (configured != SQLITE_OK) {
        return FailureFrom(configured, LastError());
    }

    Statement check = Prepare("PRAGMA quick_check");
    if (check == nullptr) {
        return FailureFrom(sqlite3_errcode(connection), LastError());
    }
    // A sound file yields the single row "ok", while a damaged one yields descriptions of its
    // problems, so the first row settles it.
    const int checked = sqlite3_step(check.get());
    if (checked != SQLITE_ROW) {
        return FailureFrom(checked, LastError());
    }
    const std::string verdict{reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))};
    if (verdict != "ok") {
        return Failure{Problem::DAMAGED, "SQLite's integrity check found the file damaged"};
    }
    // Having stopped at its first row, the statement is still active and holds a read lock.
    // Finalizing it ends that read before CheckLayout may create the table.
    check.reset();

    if (std::optional<Failure> failure = CheckLayout()) {
        return failure;
    }
    select_ = Prepare("SELECT value FROM entries WHERE key = ?1");
    // A second write of a key replaces its value instead of failing on the primary key. The value
    // column has no declared type, so SQLite converts nothing: the text "12" stays TEXT and the
    // number 12 stays INTEGER.
    upsert_ = Prepare(
        "INSERT INTO entries (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    if (select_ == nullptr || upsert_ == nullptr) {
        return FailureFrom(sqlite3_errcode(connection), LastError());
    }
    return std::nullopt;
}

// Accepts two states: an empty file with version 0, which gets the layout, and a file with version
// 1 whose one object is the table entries with columns key and value. A file with version 0 and a
// foreign table is reported as another layout and is not written to.
std::optional<SqliteSaveDatabase::Failure> SqliteSaveDatabase::CheckLayout() {
    sqlite3* connection = connection_.get();
    const Failure otherLayout{Problem::DAMAGED, "the file holds data of another layout"};

    Statement version = Prepare("PRAGMA user_version");
    if (version == nullptr || sqlite3_step(version.get()) != SQLITE_ROW) {
        return FailureFrom(sqlite3_errcode(connection), LastError());
    }
    const int layoutVersion = sqlite3_column_int(version.get(), 0);

    // Every object but SQLite's own (the primary key's index among them).
    Statement objects = Prepare(
        "SELECT type || ' ' || name FROM sqlite_schema WHERE substr(name, 1, 7) <> 'sqlite_'");
    if (objects == nullptr) {
        return FailureFrom(sqlite3_errcode(connection), LastError());
    }
    std::vector<std::string> found;
    if (const int listed = ReadColumn(objects.get(), found); listed != SQLITE_DONE) {
        return FailureFrom(listed, LastError());
    }

    if (layoutVersion == 0 && found.empty()) {
        // Table and version are committed together, so a kill midway cannot leave a table with
        // version 0, which the next opening would refuse.
        const int created = sqlite3_exec(connection,
                                         "BEGIN; "
                                         "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, "
                                         "value NOT NULL); "
                                         "PRAGMA user_version = 1; "
                                         "COMMIT;",
                                         nullptr, nullptr, nullptr);
        if (created != SQLITE_OK) {
            // The failure is built first because ROLLBACK replaces the connection's message.
            // sqlite3_exec stops at the first failing statement, which can leave the transaction
            // open.
            const Failure failure = FailureFrom(created, LastError());
            sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
            return failure;
        }
        return std::nullopt;
    }
    if (layoutVersion != LAYOUT_VERSION || found != std::vector<std::string>{"table entries"}) {
        return otherLayout;
    }
    Statement columns = Prepare("SELECT name FROM pragma_table_info('entries') ORDER BY cid");
    if (columns == nullptr) {
        return FailureFrom(sqlite3_errcode(connection), LastError());
    }
    std::vector<std::string> names;
    if (const int listed = ReadColumn(columns.get(), names); listed != SQLITE_DONE) {
        return FailureFrom(listed, LastError());
    }
    if (names != std::vector<std::string>{"key", "value"}) {
        return otherLayout;
    }
    return std::nullopt;
}

// An absent key gives a Stored of kind SQLITE_NULL, while an SQLite error gives nothing, so
// callers can tell a missing value from a failed read.
std::optional<SqliteSaveDatabase::Stored> SqliteSaveDatabase::Read(std::string_view key) {
    sqlite3_stmt* select = select_.get();
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying them, so key must stay
    // valid until the bindings are cleared below.
    sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    std::optional<Stored> stored;
    const int stepped = sqlite3_step(select);
    if (stepped == SQLITE_DONE) {
        stored = Stored{};
    } else if (stepped == SQLITE_ROW) {
        stored = Stored{sqlite3_column_type(select, 0), 0, {}};
        if (stored->kind == SQLITE_INTEGER) {
            stored->integer = sqlite3_column_int64(select, 0);
        } else if (stored->kind == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            // The byte count is asked for after the text, so it measures the UTF-8 form just
            // returned, and zero characters inside the value are kept.
            stored->text.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        }
    }
    // Resetting ends the read and releases its lock on the file; without it the statement would
    // stay active after a found row.
    sqlite3_reset(select);
    sqlite3_clear_bindings(select);
    return stored;
}

// Outside a transaction SQLite commits this statement by itself; called from the batch overload,
// it joins the transaction open there. An upsert returns no rows, so success is SQLITE_DONE.
bool SqliteSaveDatabase::Write(std::string_view key, std::int64_t value) {
    sqlite3_stmt* upsert = upsert_.get();
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int64(upsert, 2, value);
    const bool written = sqlite3_step(upsert) == SQLITE_DONE;
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    return written;
}

bool SqliteSaveDatabase::Write(std::string_view key, std::string_view value) {
    sqlite3_stmt* upsert = upsert_.get();
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // The length is passed, so value needs no terminating zero.
    sqlite3_bind_text(upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    const bool written = sqlite3_step(upsert) == SQLITE_DONE;
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    return written;
}

bool SqliteSaveDatabase::Write(const KeyValueBatch& batch) {
    batchError_.clear();
    batchErrorCode_ = SQLITE_OK;
    // IMMEDIATE takes the write lock at once, so another copy of the game cannot slip in between.
    if (sqlite3_exec(connection_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        // No transaction was opened, so there is nothing to roll back. batchError_ stays empty,
        // and LastError takes BEGIN's message from the connection.
        return false;
    }
    bool written = true;
    // Writes run in batch order, so for a key that comes twice the later value stays. The first
    // failure ends the loop.
    for (const KeyValueBatch::Write& write : batch.Writes()) {
        written = std::visit(
            [this, &write](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
                    return Write(write.key, std::int64_t{value});
                } else {
                    return Write(write.key, std::string_view{value});
                }
            },
            write.value);
        if (!written) {
            break;
        }
    }
    // COMMIT is skipped after a failed write. A COMMIT that fails can leave the transaction open,
    // so it goes through the same rollback.
    written = written &&
              sqlite3_exec(connection_.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!written) {
        // The rollback overwrites SQLite's message; the failure's own is the one to tell.
        batchError_ = sqlite3_errmsg(connection_.get());
        batchErrorCode_ = sqlite3_extended_errcode(connection_.get());
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return written;
}

// Asks the connection for its setting: OFF reads as 0 and FULL as 2. A query that fails also gives
// false.
bool SqliteSaveDatabase::SyncsEveryWrite() {
    Statement synchronous = Prepare("PRAGMA synchronous");
    return synchronous != nullptr && sqlite3_step(synchronous.get()) == SQLITE_ROW &&
           sqlite3_column_int(synchronous.get(), 0) != 0;
}

// Sets user_version to the 1 it already holds after Open, so the write is tested without changing
// what the save contains.
std::optional<std::string> SqliteSaveDatabase::CheckWritable() {
    sqlite3* connection = connection_.get();
    const int written = sqlite3_exec(
        connection, "BEGIN IMMEDIATE; PRAGMA user_version = 1; COMMIT;", nullptr, nullptr, nullptr);
    if (written == SQLITE_OK) {
        return std::nullopt;
    }
    std::string reason = "SQLite reported \"" + std::string{sqlite3_errmsg(connection)} + "\"";
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    return reason;
}

std::string SqliteSaveDatabase::LastError() const {
    return batchError_.empty() ? std::string{sqlite3_errmsg(connection_.get())} : batchError_;
}

int SqliteSaveDatabase::LastErrorCode() const {
    // Tests the message, not the code, so that LastError and LastErrorCode describe the same
    // failure.
    return batchError_.empty() ? sqlite3_extended_errcode(connection_.get()) : batchErrorCode_;
}

// Returns null when the SQL does not compile, so callers check before stepping. Only the first
// statement in sql is compiled.
SqliteSaveDatabase::Statement SqliteSaveDatabase::Prepare(std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    return Statement{raw};
}

}  // namespace engine
