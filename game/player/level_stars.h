#pragma once

#include <string>
#include <string_view>

#include "engine/storage/key_value_batch.h"
#include "engine/storage/key_value_store.h"

namespace game {

// The best stars (0 for never won, up to 3) the player has earned on each level, kept in the
// key-value store under a key of its own: a string with one digit per level number, level 0
// first ("3120" — levels 4 and beyond have none). A save from before stars has no such key and
// loads with no stars; a character that is not a digit of 0 to 3 reads as 0.
class LevelStars {
public:
    static constexpr std::string_view STARS_KEY = "stars";
    static constexpr int MOST = 3;

    // The store must outlive this object. Nothing is read before Load.
    explicit LevelStars(engine::KeyValueStore& store) : store_(store) {}

    void Load();
    // The level's best stars; 0 for a level never won or a number outside the save.
    int Best(int level) const;
    // Keeps `stars` (clamped to 0 … 3) as the level's best when they beat it, and saves them;
    // returns the best after. A negative level is no level and keeps nothing.
    int Record(int level, int stars);
    // The same, with the write (if any) added to `batch` for the caller to commit.
    int Record(int level, int stars, engine::KeyValueBatch& batch);
    // Every level's stars forgotten, and saved so.
    void Clear();

private:
    engine::KeyValueStore& store_;
    std::string digits_;
};

}  // namespace game
