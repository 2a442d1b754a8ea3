/*
 * Numbers the markers in the order the search returns them and sets each one's state against idx.
 * With idx 2, markers 0 to 2 are open and marker 2 has the vehicle.
 */
#include "game/ui/level_map/level_map.h"

#include "engine/scene/node.h"
#include "game/ui/level_map/level_lock.h"

namespace game {

void LevelMap::Set(int idx) {
    int k = 0;
    for (LevelLock* marker : node().GetBehavioursInChildren<LevelLock>()) {
        marker->SetLevel(k);
        marker->SetLock(idx < k);
        marker->ShowVehicle(idx == k);
        ++k;
    }
}

}  // namespace game
