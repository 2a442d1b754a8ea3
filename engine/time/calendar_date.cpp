/*
 * Does date arithmetic by way of std::chrono's count of days, so month lengths and leap years are
 * left to the library. AddDays and DaysUntil convert to that count, work on it as a plain number
 * and, for a date, convert back. The conversion means something only for a real day, which is why
 * FromIso passes what it parsed through IsValid before handing it out.
 */
#include "engine/time/calendar_date.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace engine {
namespace {

std::chrono::year_month_day ToChrono(const CalendarDate& date) {
    return std::chrono::year_month_day{std::chrono::year{date.year},
                                       std::chrono::month{static_cast<unsigned>(date.month)},
                                       std::chrono::day{static_cast<unsigned>(date.day)}};
}

std::chrono::sys_days ToDays(const CalendarDate& date) {
    return std::chrono::sys_days{ToChrono(date)};
}

CalendarDate FromDays(std::chrono::sys_days days) {
    const std::chrono::year_month_day date{days};
    return CalendarDate{static_cast<int>(date.year()), static_cast<int>(unsigned{date.month()}),
                        static_cast<int>(unsigned{date.day()})};
}

// Reads exactly digits decimal digits of text starting at offset.
std::optional<int> ReadDigits(std::string_view text, std::size_t offset, std::size_t digits) {
    const std::string_view piece = text.substr(offset, digits);
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops at the first character that is no digit, so "1a" leaves end short of the
    // piece. It does accept a minus sign, and "-123" would fill a four-character year, hence the
    // test of the front.
    if (error != std::errc{} || end != piece.data() + piece.size() || piece.front() == '-') {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool CalendarDate::IsValid() const {
    // Months and days outside 1-255 would wrap in the unsigned chrono types.
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        return false;
    }
    // A chrono year holds only -32767 to 32767; a number beyond that would not survive the
    // conversion.
    if (year < static_cast<int>(std::chrono::year::min()) ||
        year > static_cast<int>(std::chrono::year::max())) {
        return false;
    }
    // Settles the length of the month: 2027-02-29 passes the range tests above but fails here, as
    // 2027 is no leap year.
    return ToChrono(*this).ok();
}

CalendarDate CalendarDate::AddDays(int days) const {
    return FromDays(ToDays(*this) + std::chrono::days{days});
}

int CalendarDate::DaysUntil(const CalendarDate& later) const {
    return static_cast<int>((ToDays(later) - ToDays(*this)).count());
}

std::optional<CalendarDate> CalendarDate::FromIso(std::string_view text) {
    // The length is tested first, so that the indexes 4 and 7 and the offsets below lie inside the
    // text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = ReadDigits(text, 0, 4);
    const auto month = ReadDigits(text, 5, 2);
    const auto day = ReadDigits(text, 8, 2);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const CalendarDate date{*year, *month, *day};
    if (!date.IsValid()) {
        return std::nullopt;
    }
    return date;
}

std::string CalendarDate::ToIso() const {
    // Room for three ints of up to 11 characters, two dashes and the terminator: 36 at most.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

}  // namespace engine
