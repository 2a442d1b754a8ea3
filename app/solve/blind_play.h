#pragma once

#include <optional>
#include <string>

#include "app/solve/level_run.h"

namespace solve {

// Players who do not look at the board: every shot straight ahead at the weakest or at the
// strongest pull, or each at a random angle within the cone and a random pull. A level that
// they win often rewards no skill.
enum class BlindPlayer { Weakest, Strongest, Random };

inline constexpr BlindPlayer BLIND_PLAYERS[] = {BlindPlayer::Weakest, BlindPlayer::Strongest,
                                                BlindPlayer::Random};

// Shots a blind run may take before it counts as lost (fewer when the steps run out first).
inline constexpr int BLIND_SHOTS = 40;

// "weakest", "strongest", "random".
std::string BlindPlayerName(BlindPlayer player);
std::optional<BlindPlayer> BlindPlayerNamed(const std::string& name);

// How a blind run ended.
struct BlindRun {
    bool won = false;
    int shots = 0;
};

// Plays the level from its start as `player` would, up to BLIND_SHOTS shots; the random
// player's shots follow the setup's seed.
BlindRun PlayBlind(const LevelSetup& setup, BlindPlayer player);
// The same on a run just started for the setup.
BlindRun PlayBlind(LevelRun& run, const LevelSetup& setup, BlindPlayer player);

}  // namespace solve
