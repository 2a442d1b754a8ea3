#include "game/flow/turn_machine.h"

#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/camera/camera_manager.h"
#include "game/flow/game_flow_listener.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_plan.h"
#include "game/shooting/help_view.h"
#include "game/shooting/shooter.h"
#include "game/ui/hud/next_vehicle_view.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/shaker.h"
#include "game/vehicles/squash_spring.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {

std::string_view TurnStateName(TurnState state) {
    switch (state) {
        case TurnState::Spawn:
            return "UpdateSMSpawnShootVehicle";
        case TurnState::Find:
            return "UpdateSMFindShootVehicle";
        case TurnState::Drag:
            return "UpdateSMDragShootVehicle";
        case TurnState::Settle:
            return "UpdateSMCheckUncontrolVehicle";
        case TurnState::None:
            break;
    }
    return "";
}

TurnMachine::TurnMachine(const Parts& parts)
    : levels_(&parts.levels),
      plan_(parts.plan),
      vehicles_(parts.vehicles),
      vehicleContainer_(parts.vehicleContainer),
      ui_(parts.ui),
      camera_(parts.camera),
      shooter_(parts.shooter),
      help_(parts.help),
      pauseButton_(parts.pauseButton),
      nextVehicle_(parts.nextVehicle),
      coneWidth_(parts.shooter.angleRange) {}

void TurnMachine::Reset() {
    step_ = plan_.stepLimit;
    nextGrade_ = -1;
    ShowNextGrade(-1);
    shots_ = 0;
}

void TurnMachine::PrepareAim() {
    const bool firstLevel = levels_->Chapter() == 0 && levels_->Stage() == 0;
    coneWidth_ = firstLevel ? 0.0f : shooter_.angleRange;
    ShowDueHand();
}

void TurnMachine::ShowDueHand() {
    if (levels_->Chapter() == 0 && levels_->Stage() == 0) {
        help_.ShowDragHelp(shooter_.GetSpawnPosition());
    } else if (levels_->Chapter() == 0 && levels_->Stage() == 1) {
        help_.ShowAngleHelp(shooter_.GetSpawnPosition());
    }
}

void TurnMachine::Enter(TurnState next) {
    pauseButton_.interactable = next != TurnState::None;
    if (next == TurnState::None) {
        // Play stopped (won, lost or left): the tutorial hands and the card go with it, and a
        // vehicle held back is let go without a shot.
        help_.Clear();
        ShowNextGrade(-1);
        if (state_ == TurnState::Drag) {
            LetGoWithoutShot();
        }
    }
    if (next == state_) {
        return;
    }
    if (state_ == TurnState::Find) {
        // The hand has shown where to touch: it goes with the touch, or with the vehicle.
        help_.Clear();
    }
    if (state_ == TurnState::Drag && next == TurnState::Find) {
        // A cancelled drag: the vehicle waits again, and so does its hand.
        ShowDueHand();
    }
    if (next == TurnState::Settle) {
        settleWait_ = 0.0f;
    }
    state_ = next;
    if (listener_ != nullptr) {
        listener_->OnStateChange(TurnStateName(next));
    }
}

TurnOutcome TurnMachine::Update(engine::Scene& scene) {
    switch (state_) {
        case TurnState::Spawn:
            return UpdateSpawn(scene);
        case TurnState::Find:
            return UpdateFind();
        case TurnState::Drag:
            return UpdateDrag();
        case TurnState::Settle:
            return UpdateSettle(scene.DeltaTime());
        case TurnState::None:
            break;
    }
    return TurnOutcome::Playing;
}

bool TurnMachine::GoalsMet() {
    const std::vector<int>& composes = vehicleContainer_.ComposeGrades();
    const std::vector<int>& remains = vehicleContainer_.RemainGrades();
    ui_.SetGoals(remains, composes);
    return plan_.goals.Met(composes, remains);
}

bool TurnMachine::WonAtTurnStart(float pull) {
    camera_.UpdateCameraView(pull);
    return GoalsMet();
}

TurnOutcome TurnMachine::End(TurnOutcome outcome) {
    Stop();
    return outcome;
}

void TurnMachine::LetGoWithoutShot() {
    if (Vehicle* vehicle = vehicle_.Get()) {
        vehicle->Shaker().Stop();
        vehicle->Squash().Release();
        shooter_.CancelDrag(vehicle->node());
    }
}

TurnOutcome TurnMachine::UpdateSpawn(engine::Scene& scene) {
    if (WonAtTurnStart(0.0f)) {
        return End(TurnOutcome::Won);
    }
    if (plan_.CanSpawn(step_)) {
        const int grade = TakeNextGrade(scene);
        vehicle_ =
            engine::HandleTo(vehicles_.SpawnControlledVehicle(grade, shooter_.GetSpawnPosition()));
        ui_.SetStep(step_);
        --step_;
        if (plan_.CanSpawn(step_)) {
            nextGrade_ = plan_.DrawLaunchGrade(scene.random());
        }
        ShowNextGrade(nextGrade_);
        Enter(TurnState::Find);
        return TurnOutcome::Playing;
    }
    ui_.SetStep(step_);
    if (plan_.wonWhenStepsRunOut) {
        return End(TurnOutcome::Won);
    }
    Enter(TurnState::Settle);
    return TurnOutcome::Playing;
}

int TurnMachine::TakeNextGrade(engine::Scene& scene) {
    const int grade = nextGrade_ >= 0 ? nextGrade_ : plan_.DrawLaunchGrade(scene.random());
    nextGrade_ = -1;
    return grade;
}

void TurnMachine::ShowNextGrade(int grade) {
    if (grade < 0) {
        nextVehicle_.Hide();
    } else {
        nextVehicle_.Show(grade, shooter_.GetSpawnPosition());
    }
}

TurnOutcome TurnMachine::UpdateFind() {
    if (WonAtTurnStart(0.0f)) {
        return End(TurnOutcome::Won);
    }
    Vehicle* vehicle = vehicle_.Get();
    if (vehicle == nullptr) {
        // The vehicle on the launch area is gone (a vehicle of its grade rolled back into it and
        // they merged, or it exploded): its step is spent, and waiting for a touch on it would
        // hold the level for ever. The next vehicle comes.
        Enter(TurnState::Spawn);
    } else if (!shooter_.UpdateFindVehicle(vehicle->node())) {
        Enter(TurnState::Drag);
    }
    return TurnOutcome::Playing;
}

TurnOutcome TurnMachine::UpdateDrag() {
    if (WonAtTurnStart(shooter_.NormalForce())) {
        return End(TurnOutcome::Won);
    }
    Vehicle* vehicle = vehicle_.Get();
    if (vehicle != nullptr) {
        vehicle->Shaker().Shake(shooter_.NormalForce());
        vehicle->Squash().Hold(shooter_.NormalForce());
    }
    glm::vec3 force(0.0f);
    if (shooter_.UpdateDragVehicle(vehicle != nullptr ? &vehicle->node() : nullptr, coneWidth_,
                                   force)) {
        return TurnOutcome::Playing;
    }
    if (vehicle == nullptr) {
        // A vehicle destroyed under the finger (a gold carrier can reach the launch area) ends
        // the drag without a shot, and the turn goes on with the next vehicle.
        Enter(TurnState::Spawn);
        return TurnOutcome::Playing;
    }
    vehicle->Shaker().Stop();
    vehicle->Squash().Release();
    // A tap, or a pull taken back, is no shot: the vehicle is back on its launch spot and waits
    // for the next touch, its step not spent.
    if (shooter_.DragCancelled()) {
        Enter(TurnState::Find);
        return TurnOutcome::Playing;
    }
    vehicle->Push(force);
    ++shots_;
    Enter(TurnState::Spawn);
    return TurnOutcome::Playing;
}

TurnOutcome TurnMachine::UpdateSettle(float deltaTime) {
    if (WonAtTurnStart(0.0f)) {
        return End(TurnOutcome::Won);
    }
    // A merge, explosion or overload under way is waited for, however long the wait has been:
    // its end may still meet the goals. Only motion is bounded: after the settle time the board
    // is judged as if at rest.
    settleWait_ += deltaTime;
    if (vehicles_.AnyVehicleChanging()) {
        return TurnOutcome::Playing;
    }
    if (vehicles_.CheckVehicleMotion() && settleWait_ < vehicles_.settleTime) {
        return TurnOutcome::Playing;
    }
    return End(TurnOutcome::Lost);
}

}  // namespace game
