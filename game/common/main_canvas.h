#pragma once

#include "game/common/singleton.h"

namespace game {

// The canvas node under which flying sprites are created.
class MainCanvas : public Singleton<MainCanvas> {};

}  // namespace game
