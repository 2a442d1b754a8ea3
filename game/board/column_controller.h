#pragma once

#include "engine/animation/curve.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine {
class RigidBody;
}

namespace game {

// A column that rises out of the board and sinks back for as long as it exists: it rises by
// `height`, rests at the top, sinks to its rest point, rests at the bottom, and again. Its block
// is a kinematic body moved by velocity, so the physics pushes the vehicles in its way. The
// motion starts by itself when the column starts running.
class ColumnController : public engine::Behaviour {
public:
    static constexpr float MIN = 0.01f;  // added to the curve so the block never stops midway

    // Set by the scene.
    float height = 1.0f;              // rise above the rest point, the block's local units
    float speed = 1.0f;               // world units per second at a curve value of 1
    float reachTargetDuraion = 1.0f;  // seconds of real time resting at the top
    float reachOriginDuraion = 1.0f;  // seconds of real time resting at the bottom
    // Speed profile over the part of a move still ahead: 1 as a move starts, 0 as it ends.
    engine::Curve curve;
    engine::Handle<engine::RigidBody> block;  // the moving part; its rest point is local zero

    void Start() override;

private:
    engine::Routine Move();
    engine::RigidBody& Block() const;
};

}  // namespace game
