#pragma once

#include <filesystem>

namespace sim {

// The save file of a run that was given none: a fresh file of an unforeseeable name in the
// system's temporary folder, created by the run alone (as mkstemp does), removed with its
// journal when the run ends, however it ends. Throws std::system_error when none can be made. The
// destructor removes it on a normal end and when an exception leaves the run (a refused scene, a
// table that cannot be played); a handler of the fatal signals (a crash, an abort, SIGTERM, SIGINT)
// removes it before the signal does what it did before. Only SIGKILL leaves it behind.
class TemporarySave {
public:
    TemporarySave();
    ~TemporarySave();
    TemporarySave(const TemporarySave&) = delete;
    TemporarySave& operator=(const TemporarySave&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    int slot_ = -1;  // its place in the signal handler's list, -1 when the list was full
};

}  // namespace sim
