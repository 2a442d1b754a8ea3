#pragma once

#include <sqlite3.h>

#include <map>
#include <string>

namespace testing_support {

// Every key of a save file with its value as text (an integer as its digits), read from the
// file itself, so that a test sees keys no code of the game names.
inline std::map<std::string, std::string> SaveRows(const std::string& path) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM entries", -1, &select, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
                const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
                rows[key != nullptr ? key : ""] = value != nullptr ? value : "";
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return rows;
}

}  // namespace testing_support
