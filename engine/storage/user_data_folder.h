#pragma once

#include <filesystem>

namespace engine {

// The folder where the game keeps the player's files (save file, analytics log):
// $XDG_DATA_HOME/merge-cars, or ~/.local/share/merge-cars when XDG_DATA_HOME is unset, empty or
// not an absolute path. The folder may not exist yet; whoever writes there creates it.
std::filesystem::path UserDataFolder();

}  // namespace engine
