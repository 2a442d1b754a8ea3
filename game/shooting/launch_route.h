#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

namespace engine {
class Node;
class PhysicsScene;
}  // namespace engine

namespace game {

class LayerManager;

// Where a vehicle let go from the launch area goes.
struct PredictedRoute {
    glm::vec3 start{0.0f};      // the vehicle's centre when let go (world)
    glm::vec3 direction{0.0f};  // along the ground, unit length; zero for a vehicle that stays
    float length = 0.0f;        // world units its centre travels to where it stops or touches
    bool touches = false;       // whether it ends touching something (a wall, a block, a vehicle)
    glm::vec3 contact{0.0f};    // where it touches it, when it does (world)
    glm::vec3 size{0.0f};       // the vehicle's box, world units; its length (z) along the route

    glm::vec3 End() const { return start + direction * length; }
};

// Predicts the course of a vehicle launched with a velocity, as the physics will move it: its
// slide over the ground under it (RoutePrediction, from the vehicle's body, the ground's friction
// and the world's gravity), its box swept along that slide through the bodies that a vehicle on
// the board meets, to the first it would touch. Reads the world, changes nothing in it.
class LaunchRoute {
public:
    LaunchRoute(const engine::PhysicsScene& physics, const LayerManager& layers)
        : physics_(physics), layers_(layers) {}

    // vehicle: the held vehicle, with its RigidBody, where and as it is turned when let go;
    // velocity: the launch velocity, world units per second.
    PredictedRoute Predict(const engine::Node& vehicle, glm::vec3 velocity) const;

private:
    // The layers a launched vehicle meets, but the ground it slides on.
    std::uint32_t MetLayers() const;

    const engine::PhysicsScene& physics_;
    const LayerManager& layers_;
};

}  // namespace game
