/*
 * Builds the path of the player's folder from environment variables, and touches no disk to create
 * it. An absolute XDG_DATA_HOME wins. Otherwise the path hangs below the home folder, which falls
 * back from HOME to the user database to the working directory.
 */
#include "engine/storage/user_data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace engine {
namespace {

constexpr const char* GAME_FOLDER = "merge-cars";

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return home;
    }
    // No HOME (started by a service manager, say): ask the user database instead.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path UserDataFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr) {
        const std::filesystem::path folder{dataHome};
        // An empty or relative value such as "data" fails this test and falls through to the home
        // folder.
        if (folder.is_absolute()) {
            return folder / GAME_FOLDER;
        }
    }
    return HomeFolder() / ".local" / "share" / GAME_FOLDER;
}

}  // namespace engine
