#pragma once

// game/art/: How things look: the mesh dresser that gives every built node its mesh, and the sprite
// painter.

#include <vector>

#include "engine/scene/behaviour_watch.h"
#include "engine/scene/handle.h"

namespace engine {
class Behaviour;
class MeshRenderer;
class Node;
class Scene;
}  // namespace engine

namespace game {

class MapManager;
class VehicleLook;

// Pixels: a vehicle's grade number stays readable on a phone, however far or small the vehicle.
constexpr float VEHICLE_LABEL_PIXELS = 19.0f;

// Gives everything the game builds its look, in this one place: the builders make bodies and
// behaviours, and the dresser adds a MeshRenderer to each node that should show, from what the
// node already is.
//
//   vehicle (VehicleLook on "Visual")   a body of its grade's own (car, pickup, van, coupe, jeep,
//                                       bus, truck, tanker, tipper, crane) of the look's size and
//                                       colour, its grade number on the roof at least 19 pixels
//                                       tall, a shadow
//   play area (CollidedWorld)           the floor, low walls; the wide drag ground as the land
//   board (MapManager)                  a tile per cell, darker where the level blocks it
//   map blocks, columns                 rounded stone blocks of their bodies' size
//   cart, gold carrier, gold pickup     a wooden cart, a dark truck, a gold coin
//   explosion area                      a red band on the floor
//   aim route markers (Shooter)         white dots
//
// The dresser watches the scene: Dress, once a frame before drawing, dresses what was made since
// the last call (the first call, what the scene already held), once the builders have set it up.
// Then only what follows the game is kept up to date: a vehicle's colour (with its blink), size
// and stretch follow its VehicleLook, the board's tiles its blocked cells.
class MeshDresser : public engine::BehaviourWatch {
public:
    explicit MeshDresser(engine::Scene& scene);
    ~MeshDresser() override;

    void Dress();

private:
    struct DressedVehicle {
        engine::Handle<VehicleLook> look;
        engine::Handle<engine::MeshRenderer> mesh;
    };
    struct DressedBoard {
        engine::Handle<MapManager> board;
        std::vector<bool> shownBlocks;  // the blocked cells the tiles show
        bool shown = false;
    };

    void Added(engine::Behaviour& behaviour) override;
    void Removed(const engine::Behaviour& behaviour) override;
    void DressBehaviour(engine::Behaviour& behaviour);
    void FollowTheGame();

    std::vector<engine::Behaviour*> made_;  // since the last Dress; freed ones become null
    std::vector<DressedVehicle> vehicles_;
    std::vector<DressedBoard> boards_;
};

}  // namespace game
