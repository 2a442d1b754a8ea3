/*
 * Examines a save path before it is opened and throws with a message made of what is wrong and its
 * remedy. The tests run from absent, through unexaminable and not a file, to unreadable and
 * read-only, and the first that applies decides.
 */
#include "engine/storage/save_path.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "engine/core/input_file.h"

namespace engine {
namespace {

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& what,
                         const std::string& remedy) {
    throw SaveFileRefused("the save file " + file.string() + " " + what +
                          "; nothing was changed. " + remedy);
}

}  // namespace

void CheckSavePath(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // Asked before error, which can be set for a missing file too. A missing parent folder or a
    // link to nothing also counts as not found and passes.
    if (status.type() == std::filesystem::file_type::not_found) {
        return;
    }
    if (error) {
        Refuse(file, "cannot be examined (" + error.message() + ")",
               "Check the folders on its way, or name another file.");
    }
    if (const std::string what = NotAFileKind(status.type()); !what.empty()) {
        Refuse(file, "is " + what + ", not a save file",
               "Name a save file (a new one is created where none is).");
    }
    // The effective user's rights, as SQLite will meet them when it opens the file.
    if (faccessat(AT_FDCWD, file.c_str(), R_OK, AT_EACCESS) != 0) {
        Refuse(file, "cannot be read (" + std::system_category().message(errno) + ")",
               "Give the game read and write access to it, or name another file.");
    }
    // Asked apart from reading, so that a file that can be read but not written gets its own
    // message.
    if (faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) {
        Refuse(file, "is read-only (" + std::system_category().message(errno) + ")",
               "The game stops rather than play on without saving: make the file writable, or "
               "name another file.");
    }
}

}  // namespace engine
