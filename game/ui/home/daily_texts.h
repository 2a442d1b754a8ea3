#pragma once

#include <optional>
#include <string>

#include "engine/time/calendar_date.h"
#include "game/player/daily_bests.h"

namespace game {

// The words the daily level is shown with, on the home screen, the level bar and the win popup.

// "JAN 3".
std::string DailyDateText(const engine::CalendarDate& date);
// The level bar's title while the daily level plays: "DAILY JAN 3".
std::string DailyTitle(const engine::CalendarDate& date);
// "BEST: 3 STARS, 5 SHOTS" ("1 STAR", "1 SHOT").
std::string DailyBestText(const DailyResult& best);
// The line by the home screen's DAILY: the date and its best stars ("JAN 3 BEST: 3 STARS"),
// "JAN 3: NOT PLAYED" before a win, or "NO DAILY LEVEL TODAY" for a date the game ships no level
// for. Short enough for half the column of a phone on its side.
std::string DailyStateText(const engine::CalendarDate& date, bool shipped,
                           const std::optional<DailyResult>& best);

}  // namespace game
