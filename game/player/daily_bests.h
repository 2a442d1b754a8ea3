#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/storage/key_value_batch.h"
#include "engine/storage/key_value_store.h"
#include "engine/time/calendar_date.h"

namespace game {

// The best win of a daily level: its stars and the shots it took.
struct DailyResult {
    int stars = 0;
    int shots = 0;

    // More stars, or as many in fewer shots.
    bool Beats(const DailyResult& other) const {
        return stars != other.stars ? stars > other.stars : shots < other.shots;
    }
    bool operator==(const DailyResult&) const = default;
};

// The best win of each date's daily level, kept in the store under a key of its own: entries
// "YYYY-MM-DD stars shots" joined by ';' ("2027-01-03 3 5;2027-01-04 1 12"). A save from before
// the daily levels has no such key and loads with none; an entry that cannot be read is dropped.
// The daily bests are no part of the level table's progress: they never move the level reached,
// the stars of the table's levels or the difficulty tier.
class DailyBests {
public:
    static constexpr std::string_view DAILY_BEST_KEY = "daily best";

    // The store must outlive this object. Nothing is read before Load.
    explicit DailyBests(engine::KeyValueStore& store) : store_(store) {}

    void Load();
    // The date's best win; nothing before its first win.
    std::optional<DailyResult> Best(const engine::CalendarDate& date) const;
    // Keeps `result` (stars clamped to 1 ... 3, shots to 0 or more) as the date's best when it
    // beats it, the write added to `batch` for the caller to commit; returns the best after.
    DailyResult Record(const engine::CalendarDate& date, DailyResult result,
                       engine::KeyValueBatch& batch);
    // Every date's best forgotten, the write added to `batch`.
    void Clear(engine::KeyValueBatch& batch);

private:
    engine::KeyValueStore& store_;
    std::map<engine::CalendarDate, DailyResult> bests_;
};

}  // namespace game
