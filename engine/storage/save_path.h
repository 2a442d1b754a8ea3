#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

// A save path the game refuses to use: opening it could harm something that is not a save file
// of the game's (a folder, a device, a fifo), or the player would lose progress without knowing
// (a file the game may not read or write). The message names the path and what is wrong with it;
// nothing was renamed or created.
class SaveFileRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws SaveFileRefused unless file is absent (it will be created) or is a regular file, or a
// link to one, that this process may read and write.
void CheckSavePath(const std::filesystem::path& file);

}  // namespace engine
