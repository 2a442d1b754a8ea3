// The turn state machine of GameController: one state runs per frame; a transition takes effect
// from the next frame. Every state first checks the goals, so a level is won in whatever frame
// they are met.
#include "engine/scene/scene.h"
#include "game/effects/camera_manager.h"
#include "game/flow/game_controller.h"
#include "game/shooting/help_renderer.h"
#include "game/shooting/shooter.h"
#include "game/ui/next_vehicle_renderer.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/shaker.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {

bool GameController::CheckFinishCondition() {
    const VehicleContainer& container = vehicles_;
    const std::vector<int>& composes = container.ComposeGrades();
    const std::vector<int>& remains = container.RemainGrades();
    um->SetGoals(remains, composes);
    return plan_.goals.Met(composes, remains);
}

bool GameController::WonAtTurnStart(float pull) {
    cm->UpdateCameraView(pull);
    if (!CheckFinishCondition()) {
        return false;
    }
    SetState(nullptr);
    SetVictory();
    help->Clear();
    return true;
}

bool GameController::UpdateDragVehicleWithAngle(glm::vec3& force) {
    return shooter->UpdateDragVehicle(shooter->angleRange, force);
}

bool GameController::UpdateDragVehicleWithoutAngle(glm::vec3& force) {
    return shooter->UpdateDragVehicle(0.0f, force);
}

void GameController::UpdateSMSpawnShootVehicle() {
    if (WonAtTurnStart(0.0f)) {
        return;
    }
    if (plan_.CanSpawn(step_)) {
        const int grade = TakeNextGrade();
        controlledVehicle_ =
            engine::HandleTo(vm->SpawnControlledVehicle(grade, shooter->GetSpawnPosition()));
        um->SetStep(step_);
        --step_;
        if (plan_.CanSpawn(step_)) {
            nextGrade_ = plan_.DrawLaunchGrade(scene().random());
        }
        ShowNextGrade(nextGrade_);
        SetState(&GameController::UpdateSMFindShootVehicle);
        return;
    }
    um->SetStep(step_);
    if (plan_.wonWhenStepsRunOut) {
        SetState(nullptr);
        SetVictory();
    } else {
        settleWait_ = 0.0f;
        SetState(&GameController::UpdateSMCheckUncontrolVehicle);
    }
}

int GameController::TakeNextGrade() {
    const int grade = nextGrade_ >= 0 ? nextGrade_ : plan_.DrawLaunchGrade(scene().random());
    nextGrade_ = -1;
    return grade;
}

void GameController::ShowNextGrade(int grade) {
    if (nextVehicle == nullptr) {
        return;
    }
    if (grade < 0) {
        nextVehicle->Hide();
    } else {
        nextVehicle->Show(grade, shooter->GetSpawnPosition());
    }
}

void GameController::UpdateSMFindShootVehicle() {
    if (WonAtTurnStart(0.0f)) {
        return;
    }
    if (controlledVehicle_.Get() == nullptr) {
        // The vehicle on the launch area is gone (a vehicle of its grade rolled back into it and
        // they merged, or it exploded): its step is spent, and waiting for a touch on it would
        // hold the level for ever. The next vehicle comes.
        help->Clear();
        SetState(&GameController::UpdateSMSpawnShootVehicle);
        return;
    }
    if (!shooter->UpdateFindVehicle()) {
        help->Clear();
        SetState(&GameController::UpdateSMDragShootVehicle);
    }
}

void GameController::UpdateSMDragShootVehicle() {
    if (WonAtTurnStart(shooter->NormalForce())) {
        return;
    }
    Vehicle* vehicle = controlledVehicle_.Get();
    if (vehicle != nullptr) {
        vehicle->Shaker().Shake(shooter->NormalForce());
    }
    glm::vec3 force(0.0f);
    if ((this->*updateDragVehicle_)(force)) {
        return;
    }
    if (vehicle != nullptr) {
        vehicle->Shaker().Stop();
    }
    // A tap, or a pull taken back, is no shot: the vehicle is back on its launch spot and waits
    // for the next touch, its step not spent; the hand shows again where one is due.
    if (vehicle != nullptr && shooter->DragCancelled()) {
        ShowDueHand();
        SetState(&GameController::UpdateSMFindShootVehicle);
        return;
    }
    // A vehicle destroyed under the finger (a gold carrier can reach the launch area) ends the
    // drag without a shot, and the turn goes on with the next vehicle.
    if (vehicle != nullptr) {
        vehicle->Push(force);
        ++shots_;
    }
    SetState(&GameController::UpdateSMSpawnShootVehicle);
}

void GameController::UpdateSMCheckUncontrolVehicle() {
    if (WonAtTurnStart(0.0f)) {
        return;
    }
    // The wait is bounded: after the settle time the board is judged as if at rest.
    settleWait_ += scene().DeltaTime();
    if (vm->CheckVehicleMotion() && settleWait_ < vm->settleTime) {
        return;
    }
    SetState(nullptr);
    SetFail();
}

}  // namespace game
