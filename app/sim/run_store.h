#pragma once

// The store a headless run plays on. In a browser a run never reaches the player's progress (the
// page's own storage) and its file system lives only as long as the page, so a store in memory
// serves it and the web game carries no database engine.
#ifdef __EMSCRIPTEN__
#include "engine/storage/memory_key_value_store.h"
namespace sim {
using RunStore = engine::MemoryKeyValueStore;
}
#else
#include "engine/storage/sqlite/sqlite_key_value_store.h"
namespace sim {
using RunStore = engine::SqliteKeyValueStore;
}
#endif
