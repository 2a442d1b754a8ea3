#pragma once

#include <filesystem>

namespace engine {

// One running copy of the game per save file: "<save file>.lock", beside the save, held with an
// exclusive flock for as long as this object lives. A second copy is refused at once rather than
// let two copies each write the values they hold over the other's. The kernel lets the lock go
// with the process however it ends (a kill too), so a crash never leaves a save locked.
//
// A copy is a process: stores of one process on one save share its lock (a test reads the save
// while its game plays). The lock file stays when the lock goes: removing it would let a third
// copy lock a new file of that name while a second still holds the old one.
class SaveFileLock {
public:
    // Throws SaveFileRefused when another copy holds the lock, or when the lock file cannot be
    // made beside the save (a folder the game may not write, a name too long for the suffix).
    explicit SaveFileLock(const std::filesystem::path& saveFile);
    ~SaveFileLock();
    SaveFileLock(const SaveFileLock&) = delete;
    SaveFileLock& operator=(const SaveFileLock&) = delete;

    // Removes the lock file if this lock made it: a refused start leaves nothing behind.
    void RemoveIfMade();

    static std::filesystem::path LockFileOf(const std::filesystem::path& saveFile);

private:
    std::filesystem::path lockFile_;
    int descriptor_ = -1;  // shared by this process's locks of the file
    bool made_ = false;
};

}  // namespace engine
