#pragma once

#include <string>

namespace engine {

// ".damaged-YYYYMMDD-HHMMSS" in local time: what a save that cannot be read is renamed with, so the
// player can still recover it while the game starts a new one.
std::string SetAsideSuffix();

}  // namespace engine
