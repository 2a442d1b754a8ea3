/*
 * Switches one marker between its locked, open and current looks. The tip copies the number's
 * text, so SetLevel has to come before ShowVehicle.
 */
#include "game/ui/level_map/level_lock.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

void LevelLock::SetLevel(int level) {
    levelText.text = std::to_string(level + 1);
}

// The text is only hidden, not cleared, so ShowVehicle can still read it.
void LevelLock::SetLock(bool isLock) {
    lockImage.sprite = isLock ? no : ok;
    levelText.node().SetActive(!isLock);
}

void LevelLock::ShowVehicle(bool isShow) {
    vehicle.SetActive(isShow);
    tip.SetActive(isShow);
    tipText.text = levelText.text;
}

}  // namespace game
