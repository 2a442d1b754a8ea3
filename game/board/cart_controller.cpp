/*
 * Drives the cart in an endless routine that puts it at the start, turns it to the far station,
 * moves it by velocity until it is within `min`, then waits and repeats.
 */
#include "game/board/cart_controller.h"

#include <glm/geometric.hpp>
#include <stdexcept>

#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node.h"
#include "game/board/facing.h"

namespace game {

void CartController::Build(const glm::vec3& pos1, const glm::vec3& pos2) {
    StartRoutine(is1To2 ? Move(pos1, pos2) : Move(pos2, pos1));
}

engine::RigidBody& CartController::Body() const {
    if (!rigidbody) {
        throw std::logic_error("CartController on '" + node().Name() +
                               "' has no rigidbody: its template sets the cart's body");
    }
    return *rigidbody;
}

// The ends are taken by value: the routine outlives the call to Build, whose references may not.
engine::Routine CartController::Move(glm::vec3 s, glm::vec3 e) {
    co_await engine::WaitRealSeconds{interval};
    while (true) {
        engine::Node& cart = Body().node();
        cart.SetWorldPosition(s);
        TurnToward(cart, e);
        while (glm::distance(Body().node().WorldPosition(), e) > min) {
            // Forward was set by TurnToward, so it points at `e`.
            Body().SetVelocity(Body().node().Forward() * speed);
            co_await engine::NextFrame{};
        }
        // It keeps its velocity while it waits: it rolls on until it is put back at the start.
        co_await engine::WaitRealSeconds{interval};
    }
}

}  // namespace game
