#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// A data file the game was given and cannot use; the message names the file and what is wrong.
class InputFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file the game will not read: a device (/dev/zero never ends), a fifo or a socket (reading one
// can wait for ever), or a file larger than what it may hold.
class InputFileRefused : public InputFileError {
public:
    using InputFileError::InputFileError;
};

// A file that cannot be read: absent, a folder, not readable, or a read that failed (the
// message gives the system's reason).
class InputFileUnreadable : public InputFileError {
public:
    using InputFileError::InputFileError;
};

// What a path that is not a regular file is, for messages: "a folder", "a device", "a fifo",
// "a socket"; empty for a regular file.
std::string NotAFileKind(std::filesystem::file_type type);

// The whole text of the regular file at path, which may hold at most limit bytes. `what` names
// the file in messages: "the level table" gives "cannot read the level table "x.json": it is a
// fifo, not a file". Never waits on a fifo and never reads past limit + 1 bytes, so a file that
// grows while it is read is refused too.
std::string ReadInputFile(const std::filesystem::path& path, std::size_t limit,
                          const std::string& what);

// Throws InputFileRefused when path names something that is not a regular file (a device, a
// fifo, a socket, a folder) and so cannot take an output the game writes (a trace); an absent
// path is fine, it will be created.
void CheckOutputFile(const std::filesystem::path& path, const std::string& what);

}  // namespace engine
