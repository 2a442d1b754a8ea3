/*
 * Plays one drag shot as a small state machine, one step per frame: touch, pull in equal steps,
 * release. The phase moves on only when BeforeFrame is called, and the session runs the frame in
 * between.
 */
#include "app/sim/shot.h"

#include "game/assembly/game_setup.h"
#include "game/flow/game_controller.h"

namespace sim {

bool Shot::CanStart(Session& session) {
    const game::GameController& controller = session.GameRun().Controller();
    return controller.CurrentState() == game::TurnState::Find &&
           controller.ControlledVehicle() != nullptr;
}

bool Shot::BeforeFrame(Session& session) {
    const game::GameController& controller = session.GameRun().Controller();
    if (phase_ == 0) {
        from_ = session.LaunchScreenPoint();
        to_ = session.AimScreenPoint(angle_, pull_);
        session.TouchDown(from_);
        phase_ = 1;
        return false;
    }
    if (phase_ == 1 && controller.CurrentState() == game::TurnState::Find) {
        // The touch found no vehicle (it was still arriving): lift and touch again.
        session.TouchUp(from_);
        phase_ = 0;
        return false;
    }
    if (exact_) {
        to_ = session.HeldAimScreenPoint(angle_, pull_);
    }
    // With 8 moves, phases 1 to 8 put the finger at 1/8 to 8/8 of the way and phase 9 releases;
    // with 0 moves, phase 1 releases at once.
    if (phase_ <= moves_) {
        const float t = static_cast<float>(phase_) / static_cast<float>(moves_);
        session.TouchMove(from_ + (to_ - from_) * t);
        ++phase_;
        return false;
    }
    session.TouchUp(to_);
    return true;
}

}  // namespace sim
