#pragma once

#include <string>
#include <vector>

#include "app/solve/balance.h"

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

// One target of the level design and whether the measurement meets it.
struct TargetCheck {
    std::string target;
    bool met = false;
    std::string detail;  // the figures behind it
};

// The measured table as Markdown: one row per level (mechanisms, goal, step limit, par, the
// bot's win rate and median shots per tier, steps used, time to win), then one per chapter.
std::string LevelTable(const std::vector<LevelMeasure>& levels);

// The design's targets, checked on the middle tier.
std::vector<TargetCheck> CheckTargets(const std::vector<LevelMeasure>& levels);

// Faults of the table that no tuning excuses: a level the solver cannot win, a level that never
// ends. One sentence each, naming the level.
std::vector<std::string> LevelProblems(const std::vector<LevelMeasure>& levels);

}  // namespace solve
