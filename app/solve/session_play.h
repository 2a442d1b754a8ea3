#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace solve {

// Players do not play one tier: every game run starts at the middle tier, and each finished
// level moves the tier through the streak rules (wins in a row raise it, losses in a row lower
// it, by the scene's thresholds). This plays sittings as a player plays them, on the bot's own
// runs: a level is retried until won, and each try is one measured run at the tier of the moment.

// The scene's thresholds of the streak rules.
struct StreakRules {
    int easyThreshold = 1;  // losses in a row that lower the tier
    int hardThreshold = 1;  // wins in a row that raise it
};

// One level's measured runs: per tier, per seed (the same seeds at every tier and level),
// whether the run was won.
using TierOutcomes = std::array<std::vector<bool>, 3>;

// Tries a sitting makes at one level before it gives the level up.
inline constexpr int MAX_TRIES = 20;

// How a sitting arrived at its level: the tier it had reached and whether the first try there
// was won.
struct SessionArrival {
    int tier = 1;
    bool won = false;
};

// Plays one sitting per seed: from a save on level `from`, a fresh game run (tier 1, no streak),
// each level up to `target` tried until won (try k of seed i plays seed i + k, wrapping; after
// MAX_TRIES a level is left as given up), then the first try at `target` at the tier reached
// (seed i's own run). `levels` holds at least target + 1 levels, each with the same
// number of seeds at every tier.
std::vector<SessionArrival> PlaySessions(const std::vector<TierOutcomes>& levels, std::size_t from,
                                         std::size_t target, const StreakRules& rules);

// The share of arrivals won at their first try, 0 to 1 (0 without arrivals).
double FirstTryWinRate(const std::vector<SessionArrival>& arrivals);

}  // namespace solve
