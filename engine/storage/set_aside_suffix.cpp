/*
 * Formats the current local time, to the second, into a suffix; two calls within one second return
 * the same text.
 */
#include "engine/storage/set_aside_suffix.h"

#include <array>
#include <ctime>

namespace engine {

std::string SetAsideSuffix() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return std::string(".damaged-") + text.data();
}

}  // namespace engine
