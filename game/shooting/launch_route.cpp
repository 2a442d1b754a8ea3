#include "game/shooting/launch_route.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <optional>

#include "engine/physics/scene/physics_scene.h"
#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node.h"
#include "game/common/layer_manager.h"
#include "game/shooting/route_prediction.h"

namespace game {
namespace {

// Slower than this (world units per second), a vehicle does not move at all.
constexpr float LEAST_SPEED = 1e-4f;
// The swept box rides this far above the ground, so that the ground it slides on, and a floor
// not quite level, are no contact (world units).
constexpr float SWEEP_LIFT = 0.02f;

glm::vec3 HalfExtents(const engine::BodyShape& shape) {
    if (shape.kind == engine::BodyShape::Kind::Box) {
        return shape.halfExtents;
    }
    return {shape.radius, 0.5f * shape.height, shape.radius};
}

}  // namespace

std::uint32_t LaunchRoute::MetLayers() const {
    const engine::PhysicsWorld& world = physics_.World();
    std::uint32_t mask = 0;
    for (int layer = 0; layer < 32; ++layer) {
        if (world.LayersCollide(layers_.SUncontrolled(), layer)) {
            mask |= 1u << layer;
        }
    }
    return mask & ~layers_.MGround();
}

PredictedRoute LaunchRoute::Predict(const engine::Node& vehicle, glm::vec3 velocity) const {
    PredictedRoute route;
    route.start = vehicle.WorldPosition();
    const auto* body = vehicle.GetBehaviour<engine::RigidBody>();
    if (body == nullptr) {
        return route;
    }
    const engine::BodyDef& def = body->Definition();
    const glm::vec3 half = HalfExtents(def.shape);
    route.size = 2.0f * half;
    const glm::vec3 flat(velocity.x, 0.0f, velocity.z);
    const float speed = glm::length(flat);
    if (speed < LEAST_SPEED) {
        return route;
    }
    route.direction = flat / speed;
    RoutePrediction::SlideMotion motion;
    motion.linearDamping = def.linearDamping;
    motion.gravity = -physics_.World().Gravity().y;
    motion.step = engine::PhysicsWorld::FIXED_STEP;
    // The ground under the vehicle: its friction meets the vehicle's, as the physics combines
    // them. Over no ground the vehicle slides on until something stops it.
    float floor = route.start.y - half.y;
    const std::optional<engine::SceneRayHit> ground =
        physics_.RayCast(engine::Ray{route.start, {0.0f, -1.0f, 0.0f}}, layers_.MGround());
    if (ground && ground->body != nullptr) {
        floor = ground->point.y;
        motion.friction = def.friction * ground->body->Definition().friction;
        motion.dropHeight = std::max(route.start.y - half.y - floor, 0.0f);
    }
    route.length = RoutePrediction::SlideDistance(speed, motion);

    const glm::vec3 from(route.start.x, floor + half.y + SWEEP_LIFT, route.start.z);
    const std::optional<engine::SceneRayHit> met = physics_.SweepBox(
        half, vehicle.WorldRotation(), from, from + route.direction * route.length, MetLayers());
    if (met) {
        route.touches = true;
        route.length = met->distance;
        route.contact = met->point;
    }
    return route;
}

}  // namespace game
