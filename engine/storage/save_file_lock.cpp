/*
 * Takes an exclusive flock on a file beside the save and shares it among the locks of this process
 * through a table keyed by device and inode. The constructor opens or creates the file, then joins
 * an entry of the table or locks and adds one; the destructor counts down, and the last sharer
 * closes the descriptor. The mutex covers both the table and the flock call, so two threads cannot
 * both find no entry.
 */
#include "engine/storage/save_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

#include "engine/storage/save_path.h"

namespace engine {
namespace {

// The lock files this process holds, by device and inode, with the descriptor that holds each
// and how many SaveFileLocks share it.
struct Held {
    int descriptor;
    int count;
};
std::mutex heldMutex;
std::map<std::pair<dev_t, ino_t>, Held> held;

std::pair<dev_t, ino_t> IdentityOf(int descriptor) {
    struct stat status {};
    fstat(descriptor, &status);
    return {status.st_dev, status.st_ino};
}

}  // namespace

SaveFileLock::SaveFileLock(const std::filesystem::path& saveFile)
    : lockFile_(LockFileOf(saveFile)) {
    // O_NOFOLLOW refuses a link in the lock file's place. O_EXCL below lets just one process
    // create the file, so made_ is true for its maker alone.
    descriptor_ = open(lockFile_.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor_ < 0 && errno == ENOENT) {
        descriptor_ = open(lockFile_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        made_ = descriptor_ >= 0;
        if (descriptor_ < 0 && errno == EEXIST) {
            // Another copy made it in between: it is the lock to take.
            descriptor_ = open(lockFile_.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        }
    }
    if (descriptor_ < 0) {
        throw SaveFileRefused(
            "the save file " + saveFile.string() + " cannot be kept: " + lockFile_.string() +
            ", which keeps a second copy of the game " + "from playing on it, cannot be made (" +
            std::system_category().message(errno) +
            "); nothing was changed. Save in a folder the game may write to, "
            "under a shorter name, or free some disk space.");
    }
    const std::lock_guard<std::mutex> guard(heldMutex);
    // flock would refuse a second open by this process like a foreign one, so the table is asked
    // first. Closing the new descriptor does not end the lock, which belongs to the other open
    // file description.
    if (const auto shared = held.find(IdentityOf(descriptor_)); shared != held.end()) {
        close(descriptor_);
        descriptor_ = shared->second.descriptor;
        ++shared->second.count;
        return;
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close can overwrite errno.
        const int error = errno;
        close(descriptor_);
        descriptor_ = -1;
        throw SaveFileRefused(
            "the save file " + saveFile.string() +
            (error == EWOULDBLOCK
                 ? std::string(" is in use by another running copy of the game")
                 : " cannot be locked (" + std::system_category().message(error) + ")") +
            "; nothing was changed. Play on in the other copy, or close it first.");
    }
    held.emplace(IdentityOf(descriptor_), Held{descriptor_, 1});
}

// Of two sharers, the first to go takes the count from 2 to 1 and leaves the descriptor open; the
// second closes it, which ends the flock.
SaveFileLock::~SaveFileLock() {
    const std::lock_guard<std::mutex> guard(heldMutex);
    const auto shared = held.find(IdentityOf(descriptor_));
    if (shared != held.end() && --shared->second.count > 0) {
        return;
    }
    if (shared != held.end()) {
        held.erase(shared);
    }
    close(descriptor_);
}

void SaveFileLock::RemoveIfMade() {
    if (made_) {
        unlink(lockFile_.c_str());
        made_ = false;
    }
}

std::filesystem::path SaveFileLock::LockFileOf(const std::filesystem::path& saveFile) {
    std::filesystem::path lockFile = saveFile;
    // Appends to the name itself: save.db gives save.db.lock.
    lockFile += ".lock";
    return lockFile;
}

}  // namespace engine
