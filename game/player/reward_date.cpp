/*
 * Writes and reads the saved refill moment as comma-joined decimals. Date and seconds are parsed
 * by separate functions, so a bad fourth piece leaves the date usable and only turns the time into
 * midnight.
 */
#include "game/player/reward_date.h"

#include <array>
#include <charconv>

namespace game {

namespace {

constexpr int SECONDS_PER_DAY = 24 * 60 * 60;

}  // namespace

std::string FormatRewardDate(const engine::CalendarDate& date, int secondsIntoDay) {
    std::string text = std::to_string(date.year) + "," + std::to_string(date.month) + "," +
                       std::to_string(date.day);
    if (secondsIntoDay > 0) {
        text += "," + std::to_string(secondsIntoDay);
    }
    return text;
}

std::optional<engine::CalendarDate> ParseRewardDate(std::string_view text) {
    std::array<int, 3> numbers{};
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        const std::size_t comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        const char* end = piece.data() + piece.size();
        const auto [stop, error] = std::from_chars(piece.data(), end, numbers[index]);
        // from_chars stops at the first character it cannot use, so the stop must be the piece's
        // end: "5x" or "5 " is refused.
        if (piece.empty() || error != std::errc{} || stop != end) {
            return std::nullopt;
        }
        // Only the third piece may lack a comma after it; "2021,3" ends here.
        if (comma == std::string_view::npos && index + 1 < numbers.size()) {
            return std::nullopt;
        }
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    const engine::CalendarDate date{numbers[0], numbers[1], numbers[2]};
    if (!date.IsValid()) {
        return std::nullopt;
    }
    return date;
}

int ParseRewardSeconds(std::string_view text) {
    // Steps over the date without checking it: "2021,3,5,37800" leaves "37800", while "2021,3,5"
    // runs out of commas and gives 0.
    for (int commas = 0; commas < 3; ++commas) {
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) {
            return 0;
        }
        text.remove_prefix(comma + 1);
    }
    const std::string_view piece = text.substr(0, text.find(','));
    int seconds = 0;
    const char* end = piece.data() + piece.size();
    const auto [stop, error] = std::from_chars(piece.data(), end, seconds);
    if (piece.empty() || error != std::errc{} || stop != end || seconds < 0 ||
        seconds >= SECONDS_PER_DAY) {
        return 0;
    }
    return seconds;
}

}  // namespace game
