/*
 * Moves the block up and down between local height 0 and `height` in an endless routine. Each
 * frame the distance still to go picks a speed from the curve, and each move ends by stopping the
 * block, setting it on its end point and resting.
 */
#include "game/board/column_controller.h"

#include <stdexcept>

#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node.h"

namespace game {
namespace {

glm::vec3 Up(const engine::Node& node) {
    return node.WorldRotation() * glm::vec3(0, 1, 0);
}

}  // namespace

void ColumnController::Start() {
    StartRoutine(Move());
}

engine::RigidBody& ColumnController::Block() const {
    if (!block) {
        throw std::logic_error("ColumnController on '" + node().Name() +
                               "' has no block: its template sets the moving body");
    }
    return *block;
}

engine::Routine ColumnController::Move() {
    while (true) {
        for (float r = height - Block().node().LocalPosition().y; r > 0.0f;
             r = height - Block().node().LocalPosition().y) {
            // With a height of 2 and the block at 0.5, r is 1.5 and the curve is read at 0.75.
            // Where the curve gives 0, MIN keeps the block moving at any speed above 0, or the
            // loop would never end.
            const float factor = (curve.Evaluate(r / height) + MIN) * speed;
            Block().SetVelocity(Up(Block().node()) * factor);
            co_await engine::NextFrame{};
        }
        // A block that overshot within a frame is put back on its end point.
        Block().SetVelocity(glm::vec3(0.0f));
        Block().node().SetLocalPosition(Up(Block().node()) * height);
        co_await engine::WaitRealSeconds{reachTargetDuraion};

        for (float y = Block().node().LocalPosition().y; y > 0.0f;
             y = Block().node().LocalPosition().y) {
            const float factor = (curve.Evaluate(y / height) + MIN) * speed;
            Block().SetVelocity(-Up(Block().node()) * factor);
            co_await engine::NextFrame{};
        }
        Block().SetVelocity(glm::vec3(0.0f));
        Block().node().SetLocalPosition(glm::vec3(0.0f));
        co_await engine::WaitRealSeconds{reachOriginDuraion};
    }
}

}  // namespace game
