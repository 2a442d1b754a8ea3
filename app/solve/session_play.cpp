/*
 * Replays measured wins and losses through the game's own tier rules to find the tier at which
 * each seed's sitting reaches a level; no level is played here.
 */
#include "app/solve/session_play.h"

#include <algorithm>
#include <stdexcept>

#include "game/levels/level_manager.h"

namespace solve {

std::vector<SessionArrival> PlaySessions(const std::vector<TierOutcomes>& levels, std::size_t from,
                                         std::size_t target, const StreakRules& rules) {
    if (target >= levels.size() || from > target) {
        throw std::invalid_argument("a sitting plays levels that were measured, in order");
    }
    // The target's first tier sets the seed count, and the check below holds every level and tier
    // in use to it, so the lookups by seed stay in range.
    const std::size_t seeds = levels[target][0].size();
    for (std::size_t level = from; level <= target; ++level) {
        for (const std::vector<bool>& tier : levels[level]) {
            if (tier.size() != seeds) {
                throw std::invalid_argument("every level needs the same seeds at every tier");
            }
        }
    }
    std::vector<SessionArrival> arrivals;
    for (std::size_t seed = 0; seed < seeds; ++seed) {
        // The game's own difficulty record, as a fresh game run has it.
        game::LevelManager record;
        record.easyThreshold = rules.easyThreshold;
        record.hardThreshold = rules.hardThreshold;
        for (std::size_t level = from; level < target; ++level) {
            for (std::size_t attempt = 0; attempt < MAX_TRIES; ++attempt) {
                // The tier is read again for each try, since the result just recorded may have
                // moved it. With 3 seeds, seed 2 takes runs 2, 0, 1 and then 2 again.
                const auto tier = static_cast<std::size_t>(record.Tier());
                const bool won = levels[level][tier][(seed + attempt) % seeds];
                record.RecordResult(won);
                if (won) {
                    break;
                }
            }
        }
        // When from equals target no result was recorded, so this is the record's starting tier.
        const int tier = record.Tier();
        arrivals.push_back({tier, levels[target][static_cast<std::size_t>(tier)][seed]});
    }
    return arrivals;
}

double FirstTryWinRate(const std::vector<SessionArrival>& arrivals) {
    const auto won = std::count_if(arrivals.begin(), arrivals.end(),
                                   [](const SessionArrival& a) { return a.won; });
    // The empty case is answered first, as 0 / 0 would give NaN.
    return arrivals.empty() ? 0.0 : static_cast<double>(won) / static_cast<double>(arrivals.size());
}

}  // namespace solve
