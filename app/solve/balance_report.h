#pragma once

#include <string>
#include <vector>

#include "app/solve/balance.h"
#include "app/solve/difficulty_curve.h"

namespace solve {

// How one tier of a level played.
struct TierSummary {
    double winRate = 0.0;        // 0 to 1
    double meanShots = 0.0;      // over the wins
    int medianShots = 0;         // over the wins
    int medianShotsAll = 0;      // over every run, won or lost
    double medianSeconds = 0.0;  // game time of the wins
};
TierSummary Summarise(const std::vector<BotRun>& runs);
// The share of blind runs won, 0 to 1 (0 without runs).
double BlindWinRate(const std::vector<BlindRun>& runs);

// The most blind play may win of a level after the first chapter (bonus rounds aside).
inline constexpr double BLIND_LIMIT = 0.10;

// The measured table as Markdown: one row per level (mechanisms, goal, step limit, par and the
// solver's shots per seed, the bot's first try at the tier its sittings reached and the tiers
// they reached, its win rate and median shots per tier, steps used, time to win, blind and random
// win), then one per chapter on the difficulty curve. Warm-up rows are left out.
std::string LevelTable(const std::vector<LevelMeasure>& levels);

// The levels after the first chapter, bonus rounds aside, that a blind player wins more often
// than BLIND_LIMIT, with the players who do: "2-1 weakest 54 % strongest 77 %" each.
std::vector<std::string> BlindLimitBreaches(const std::vector<LevelMeasure>& levels);

// The design's targets that the measurement can show: the difficulty curve at the first try of
// the sittings (`lastChapter`: the table's last), blind play, par, the solver, step limits and
// the tiers.
std::vector<TargetCheck> CheckTargets(const std::vector<LevelMeasure>& levels, int lastChapter);

// Faults of the table that no tuning excuses: a level the solver cannot win, a level that never
// ends. One sentence each, naming the level.
std::vector<std::string> LevelProblems(const std::vector<LevelMeasure>& levels);

}  // namespace solve
