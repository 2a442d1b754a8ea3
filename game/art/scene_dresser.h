#pragma once

// game/art/: How things look: the scene dresser that gives every built node its mesh, and the
// sprite painter.

namespace engine {
class Node;
}

namespace game {

// Gives everything the game builds its look, in this one place: the builders make bodies and
// behaviours, and the dresser adds a MeshRenderer to each node that should show, from what the
// node already is.
//
//   vehicle (VehicleLook on "Visual")   a car, pickup or van in turn (grades 1 to 5) or a truck
//                                       (6 up) of the look's size and colour, its grade number on
//                                       the roof at least 19 pixels tall, a shadow
//   play area (CollidedWorld)           the floor, low walls; the wide drag ground as the land
//   board (MapManager)                  a tile per cell, darker where the level blocks it
//   map blocks, columns                 rounded stone blocks of their bodies' size
//   cart, gold carrier, gold pickup     a wooden cart, a dark truck, a gold coin
//   explosion area                      a red band on the floor
//   aim route markers                   white dots
//
// Dress runs once a frame before drawing; nodes that already have a look keep it (a vehicle's
// colour follows its VehicleLook), so it costs a walk over the tree.
void DressScene(engine::Node& root);

}  // namespace game
