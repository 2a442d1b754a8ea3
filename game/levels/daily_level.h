#pragma once

#include <vector>

#include "engine/time/calendar_date.h"
#include "game/levels/level.h"
#include "game/levels/level_rules.h"

namespace game {

// The daily level: one level for every date, made from the date alone by the game's seeded
// generator (integer draws only), so that every device makes the same one. It keeps to what the
// hand-made levels are made of: one of the scene's maps, the merge goal with a step limit and
// sometimes columns or the cart, a few starting vehicles of the lowest grades, goals of making
// grades 2 to 4, launch weights of the low grade with a little of a higher one, and a step limit
// that grows with the goals. The row has no par: the daily tool proves it winnable with the
// solver and records the par beside it.

// A generated row and the attempt (the sub-seed of the date) that made it.
struct DailyLevel {
    Level row;
    int attempt = 0;
};

// The row of one attempt for a date; it may break the rules (starting vehicles on a column's
// cell, say), which DailyLevelFor checks. Needs the scene's bounds in `rules`.
Level GenerateDailyRow(const LevelRules& rules, const engine::CalendarDate& date, int attempt);

// The first row from attempt `firstAttempt` on that keeps the rules (CheckLevel). A date whose
// first attempts all break them (which the shipped scene never makes) gets the plainest level
// of the generator. Throws std::invalid_argument without the scene's bounds.
DailyLevel DailyLevelFor(const LevelRules& rules, const engine::CalendarDate& date,
                         int firstAttempt = 0);

// A level table that plays `row`: the first two stages of the first chapter carry the
// tutorial's straight shot and sideways hand, so the daily row stands third, at
// DAILY_LEVEL_NUMBER, behind two copies of itself.
std::vector<Level> DailyTable(const Level& row);
inline constexpr int DAILY_LEVEL_NUMBER = 2;

}  // namespace game
