#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/key_value_batch.h"
#include "engine/storage/sqlite/save_durability.h"

namespace engine {

// One open, checked save file: the SQLite connection and its prepared statements. Private to the
// SQLite backend; SqliteKeyValueStore decides what to do when opening fails.
//
// Layout: table entries(key TEXT PRIMARY KEY, value) with user_version 1; value is an INTEGER
// or a TEXT, which is how a key remembers its type.
class SqliteSaveDatabase {
public:
    // Why a file could not serve as the save file.
    enum class Problem {
        DAMAGED,      // not a database, fails the integrity check, or another layout
        CANNOT_OPEN,  // no access, read-only, I/O error
        IN_USE,       // locked by another process (another running copy of the game)
    };
    struct Failure {
        Problem problem;
        std::string reason;  // a phrase for the player, e.g. "the file is not a database"
    };
    using OpenResult = std::variant<std::unique_ptr<SqliteSaveDatabase>, Failure>;

    // Opens or creates the file at path (":memory:" for a store in memory), checks it and
    // creates the layout in a new file.
    static OpenResult Open(const std::string& path,
                           SaveDurability durability = SaveDurability::FULL);

    // What a key holds; kind is SQLITE_NULL for an absent key.
    struct Stored {
        int kind = SQLITE_NULL;
        std::int64_t integer = 0;
        std::string text;
    };

    // The value at key; nothing on an SQLite error (see LastError).
    std::optional<Stored> Read(std::string_view key);

    // Writes value at key in its own durable transaction; false on an SQLite error.
    bool Write(std::string_view key, std::int64_t value);
    bool Write(std::string_view key, std::string_view value);

    // Writes every value of the batch in one transaction, rolled back whole on an error; false
    // on an SQLite error.
    bool Write(const KeyValueBatch& batch);

    // False when commits skip the sync (SQLite's synchronous setting is OFF).
    bool SyncsEveryWrite();

    // Rewrites the file's header in a transaction of its own, as every save will write it (with
    // its rollback journal beside the file, unless that is kept in memory): the reason, when
    // this file cannot be saved to (a folder the journal cannot be made in, a name too long for
    // it, a full disk).
    std::optional<std::string> CheckWritable();

    // SQLite's message and result code for the last failed call (a failed batch's until the
    // next batch).
    std::string LastError() const;
    int LastErrorCode() const;

private:
    struct CloseConnection {
        void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Connection = std::unique_ptr<sqlite3, CloseConnection>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    explicit SqliteSaveDatabase(Connection connection) : connection_(std::move(connection)) {}

    std::optional<Failure> CheckAndPrepare(SaveDurability durability);
    std::optional<Failure> CheckLayout();
    Statement Prepare(std::string_view sql);

    // Declared first so that it is closed after the statements are finalized.
    Connection connection_;
    Statement select_;
    Statement upsert_;
    std::string batchError_;  // why the last batch failed; empty when it did not
    int batchErrorCode_ = SQLITE_OK;
};

}  // namespace engine
