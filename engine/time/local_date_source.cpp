#include "engine/time/local_date_source.h"

#include <algorithm>
#include <ctime>

namespace engine {

namespace {

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

CalendarDate SystemLocalDate::Today() const {
    const std::tm local = LocalNow();
    // std::tm counts years from 1900 and months from 0.
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int SystemLocalDate::SecondsIntoDay() const {
    const std::tm local = LocalNow();
    // A leap second (tm_sec 60) still lies within the day.
    return std::min(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec, 86399);
}

}  // namespace engine
