/*
 * Derives six wall boxes from the inner and outer sizes, each centred half a wall thickness
 * outside the free space so that its inner face meets the border.
 */
#include "game/common/collided_world.h"

#include "engine/scene/node.h"

namespace game {
namespace {

void Place(engine::Node& wall, const glm::vec3& scale, const glm::vec3& position) {
    wall.SetLocalScale(scale);
    wall.SetWorldPosition(position);
}

}  // namespace

void CollidedWorld::PlaceWalls() {
    const glm::vec3 t = (sizeO - sizeI) / 2.0f;  // wall thickness on each axis
    const glm::vec3 h = sizeI / 2.0f;
    const glm::vec3 p = node().WorldPosition();
    // With the default sizes t is 1 and h is 0.5, so the left wall's centre lies 1 left of the
    // node and its inner face 0.5 left.
    Place(left, {t.x, sizeO.y, sizeO.z}, p + glm::vec3(-h.x - t.x / 2, h.y, 0));
    Place(right, {t.x, sizeO.y, sizeO.z}, p + glm::vec3(h.x + t.x / 2, h.y, 0));
    Place(fore, {sizeO.x, sizeO.y, t.z}, p + glm::vec3(0, h.y, h.z + t.z / 2));
    Place(back, {sizeO.x, sizeO.y, t.z}, p + glm::vec3(0, h.y, -h.z - t.z / 2));
    Place(ceil, {sizeO.x, t.y, sizeO.z}, p + glm::vec3(0, sizeI.y + t.y / 2, 0));
    Place(ground, {sizeO.x, t.y, sizeO.z}, p + glm::vec3(0, -t.y / 2, 0));
}

}  // namespace game
