#pragma once

#include "engine/scene/behaviour.h"

namespace game {

// The canvas node under which flying sprites are created.
class MainCanvas : public engine::Behaviour {};

}  // namespace game
