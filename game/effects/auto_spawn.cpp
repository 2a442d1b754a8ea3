/*
 * Schedules one timed call at start; the object's position is read when the delay ends, so
 * movement in between counts.
 */
#include "game/effects/auto_spawn.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/timed_calls.h"

namespace game {

void AutoSpawn::Start() {
    engine::Invoke(*this, delay, [this] { Spawn(); });
}

void AutoSpawn::Spawn() {
    engine::Node& copy = spawnTemplate.Instantiate(scene().Root());
    copy.SetLocalPosition(node().WorldPosition());
}

}  // namespace game
