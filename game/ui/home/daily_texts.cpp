/*
 * Turns a date and the best result of a daily level into short lines in capitals, with
 * DailyDateText supplying the date and Counted each number with its noun.
 */
#include "game/ui/home/daily_texts.h"

namespace game {
namespace {

// Only 1 takes the singular: 1 gives "1 STAR", 0 gives "0 STARS".
std::string Counted(int count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

}  // namespace

std::string DailyDateText(const engine::CalendarDate& date) {
    static const char* const MONTHS[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // A month outside 1 to 12 reads as JAN, which keeps the index inside the table; month 3, day 7
    // gives "MAR 7".
    const int month = date.month >= 1 && date.month <= 12 ? date.month : 1;
    return std::string(MONTHS[month - 1]) + ' ' + std::to_string(date.day);
}

std::string DailyTitle(const engine::CalendarDate& date) {
    return "DAILY " + DailyDateText(date);
}

std::string DailyBestText(const DailyResult& best) {
    return "BEST: " + Counted(best.stars, "STAR", "STARS") + ", " +
           Counted(best.shots, "SHOT", "SHOTS");
}

std::string DailyStateText(const engine::CalendarDate& date, bool shipped,
                           const std::optional<DailyResult>& best) {
    // Tested first, so a best result is not shown when no level is shipped.
    if (!shipped) {
        return "NO DAILY LEVEL TODAY";
    }
    if (!best) {
        return DailyDateText(date) + ": NOT PLAYED";
    }
    return DailyDateText(date) + " BEST: " + Counted(best->stars, "STAR", "STARS");
}

}  // namespace game
