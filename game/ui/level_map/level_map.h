#pragma once

#include "engine/scene/behaviour.h"

namespace game {

// A level map: the LevelLock markers on its node and its shown descendants, in hierarchy order.
class LevelMap : public engine::Behaviour {
public:
    // Marker k shows number k + 1, is open up to idx and locked after it; marker idx shows the
    // vehicle.
    void Set(int idx);
};

}  // namespace game
