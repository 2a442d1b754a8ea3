#pragma once

namespace engine {

// How hard the SQLite store works to keep a value whose Set has returned.
enum class SaveDurability {
    // A rollback journal and a full sync at every commit: the value survives the process being
    // killed, and a power cut, right after. The player's save file.
    FULL,
    // No sync and the journal in memory: a crash may lose or damage the file. Only for a
    // temporary file that is thrown away at the end of the run.
    THROWAWAY,
};

}  // namespace engine
