#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/node_template.h"

namespace engine {
class PhysicsScene;
}

namespace game {

class ExplosionArea;
class LayerManager;
class Vehicle;
class VehicleContainer;

// Makes vehicles of a grade from the templates, under VehicleContainer's node, and tells whether
// the board has come to rest.
class VehicleManager : public engine::Behaviour {
public:
    // The vehicles go under the container's node; the layers tell vehicles from the rest; world:
    // where the supports under vehicles are looked for.
    VehicleManager(VehicleContainer& container, const LayerManager& layers,
                   engine::PhysicsScene& world)
        : physics(world), container_(container), layers_(layers) {}

    // From the scene.
    float minFinishMotion = 0.1f;  // summed speed at or under which the board is at rest, units/s
    // Seconds of game time the game waits for rest once the steps are spent; then, once no
    // vehicle composes, explodes or overloads, it judges the board as if at rest (a vehicle pushed
    // about by a mechanism would otherwise hold it for ever).
    float settleTime = 5.0f;
    engine::Handle<ExplosionArea> explosionArea;
    // One per grade: the template at index g makes vehicles of grade g.
    std::vector<engine::NodeTemplate> vehicleTemplates;

    int VehicleTypeCount() const { return static_cast<int>(vehicleTemplates.size()); }

    // The vehicle to shoot, at the launch position (world): controlled layer, kinematic.
    Vehicle& SpawnControlledVehicle(int grade, glm::vec3 position);
    // A free vehicle on the board at `position` (world).
    Vehicle& SpawnUncontrolledVehicle(int grade, glm::vec3 position);

    engine::PhysicsScene& physics;

    // True while the board is in motion: some vehicle is not NORMAL (composing, exploding or
    // overloading, however still), or the speeds of all add up to more than minFinishMotion.
    // A vehicle's speed counts over its support: one riding the cart or a moving column is at
    // rest when it moves with it, and one with nothing below (fallen off the board) is at rest.
    // An empty board is at rest.
    bool CheckVehicleMotion() const;
    // True while some vehicle on the board composes, explodes or overloads: a change that ends by
    // itself with its clip, and whose end can still meet a level's goals.
    bool AnyVehicleChanging() const;

private:
    // The vehicle's speed over what it stands on (world units per second).
    float MotionOverSupport(const Vehicle& vehicle) const;
    // A fresh copy of the grade's template under the container; grade in 0 .. count - 1, else
    // std::out_of_range.
    Vehicle& Create(int grade) const;

    VehicleContainer& container_;
    const LayerManager& layers_;
};

}  // namespace game
