#include "engine/time/local_date_source.h"

#include <ctime>

namespace engine {

namespace {

std::tm LocalTime(std::time_t instant) {
    std::tm local{};
    localtime_r(&instant, &local);
    return local;
}

}  // namespace

CalendarDate SystemLocalDate::Today() const {
    const std::tm local = LocalTime(now_());
    // std::tm counts years from 1900 and months from 0.
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

long long SystemLocalDate::SecondsUntil(CalendarDate day) const {
    std::tm midnight{};
    midnight.tm_year = day.year - 1900;
    midnight.tm_mon = day.month - 1;
    midnight.tm_mday = day.day;
    midnight.tm_isdst = -1;  // whichever applies at that midnight
    // mktime reads it in the local time zone, with that day's offset from UTC.
    return static_cast<long long>(std::mktime(&midnight)) - static_cast<long long>(now_());
}

}  // namespace engine
