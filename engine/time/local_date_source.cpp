#include "engine/time/local_date_source.h"

#include <ctime>

namespace engine {

CalendarDate SystemLocalDate::Today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace engine
