/*
 * Converts a calendar date to and from comma-joined numbers; parsing cuts one number per pass off
 * the front of the text and returns a date only if it passes IsValid.
 */
#include "game/player/reward_date.h"

#include <array>
#include <charconv>

namespace game {

std::string FormatRewardDate(const engine::CalendarDate& date) {
    return std::to_string(date.year) + "," + std::to_string(date.month) + "," +
           std::to_string(date.day);
}

std::optional<engine::CalendarDate> ParseRewardDate(std::string_view text) {
    std::array<int, 3> numbers{};
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        const std::size_t comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        const char* end = piece.data() + piece.size();
        const auto [stop, error] = std::from_chars(piece.data(), end, numbers[index]);
        // Parsing must use up the whole piece, so "5x" and " 5" both fail.
        if (piece.empty() || error != std::errc{} || stop != end) {
            return std::nullopt;
        }
        if (comma == std::string_view::npos && index + 1 < numbers.size()) {
            return std::nullopt;
        }
        // Without a comma the rest is dropped whole, as npos + 1 would wrap to 0.
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    const engine::CalendarDate date{numbers[0], numbers[1], numbers[2]};
    if (!date.IsValid()) {
        return std::nullopt;
    }
    return date;
}

}  // namespace game
