/*
 * Runs one vehicle from spawn to destruction. What it does on an overload, a resume or a collision
 * is left to the state object in current_, and the Set...Vehicle methods swap that object, start
 * the matching clip and schedule what follows when the clip ends. Compose, Explode and
 * ExplodeWithEffect are those endings, and all of them finish in Explode, which takes back the
 * count that Spawn added.
 */
#include "game/vehicles/vehicle.h"

#include <glm/geometric.hpp>

#include "engine/animation/clip_player.h"
#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "game/common/animation_name.h"
#include "game/common/layer_manager.h"
#include "game/common/tool_routines.h"
#include "game/effects/effect_manager.h"
#include "game/effects/merge_moments.h"
#include "game/vehicles/overload_warning.h"
#include "game/vehicles/squash_spring.h"
#include "game/vehicles/vehicle_clips.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_look.h"
#include "game/vehicles/vehicle_states.h"

namespace game {

Vehicle::Vehicle(const VehicleParts& parts, const LayerManager& layers, VehicleContainer& container,
                 EffectManager& effects)
    : VehicleParts(parts),
      layers_(layers),
      container_(container),
      effects_(effects),
      current_(std::make_shared<NormalVehicle>(*this)) {}

VehicleState Vehicle::State() const {
    return current_->State();
}

double Vehicle::Now() const {
    return scene().RealTime();
}

std::string Vehicle::GetVehicleName(int grade, int spawn) {
    // Both numbers are shown from 1: grade 2, spawn 4 gives "G3-S5".
    return "G" + std::to_string(grade + 1) + "-S" + std::to_string(spawn + 1);
}

// Kinematic, so physics does not carry it off while it is being aimed; Push later changes its
// layer and frees it.
void Vehicle::SpawnControlled(glm::vec3 position) {
    Spawn(layers_.SControlled(), position, true);
}

void Vehicle::SpawnUncontrolled(glm::vec3 position) {
    Spawn(layers_.SUncontrolled(), position, false);
}

void Vehicle::Spawn(int layer, glm::vec3 position, bool isKinematic) {
    node().SetLayer(layer);
    node().SetWorldPosition(position);
    // The quaternion's w comes first, so this is no rotation at all.
    node().SetWorldRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    body.SetKinematic(isKinematic);
    spawnId_ = container_.Count();
    node().SetName(GetVehicleName(grade, spawnId_));
    current_ = std::make_shared<NormalVehicle>(*this);
    // A clip the template plays on its own is let finish before the normal clip.
    OnClipEnd(&Vehicle::PlayNormalAnim);
    container_.IncreaseRemain(grade);
    // Guards the list against a second Spawn adding the same vehicle twice, and tells OnDestroy
    // whether there is anything to remove.
    if (!listed_) {
        container_.Add(*this);
        listed_ = true;
    }
}

void Vehicle::OnDestroy() {
    if (listed_) {
        container_.Remove(*this);
        listed_ = false;
    }
}

void Vehicle::Push(glm::vec3 velocity) {
    node().SetLayer(layers_.SUncontrolled());
    PushUncontrolled(velocity);
}

void Vehicle::PushUncontrolled(glm::vec3 velocity) {
    body.SetKinematic(false);
    body.SetVelocity(velocity);
    // Restarts the grace time that ExplosionArea measures through GetPushDuration.
    pushTime_ = Now();
}

void Vehicle::Overload() {
    // The handler may replace current_, which would otherwise destroy the state while its own
    // method is still running; the local copy keeps it alive until the call returns.
    const std::shared_ptr<IVehicle> state = current_;
    state->OnOverload();
}

void Vehicle::Resume() {
    const std::shared_ptr<IVehicle> state = current_;
    state->OnResume();
}

float Vehicle::GetPushDuration() const {
    // Subtracted in double and narrowed afterwards, so a short duration stays exact even late in a
    // long run.
    return static_cast<float>(Now() - pushTime_);
}

float Vehicle::GetMotion() const {
    return glm::length(body.Velocity());
}

void Vehicle::OnContactBegin(const engine::Contact& contact) {
    if (contact.other->Layer() != layers_.SGround()) {
        effects_.PlayCollide();
    }
    Vehicle* other = contact.other->GetBehaviour<Vehicle>();
    // A top-grade vehicle has nothing to merge into, so two of them just bump.
    if (other == nullptr || other->grade != grade || nextVehicleTemplate == nullptr) {
        return;
    }
    // Both states are held, as a merge can replace the state of either vehicle during the call.
    const std::shared_ptr<IVehicle> state = current_;
    const std::shared_ptr<IVehicle> partner = other->current_;
    state->OnCollide(*partner);
}

void Vehicle::SetNormalVehicle() {
    warning.Stop();
    animation.Stop();
    // Drops the explosion waiting for the end of the overload clip; without this a vehicle that
    // had left the area would still blow up.
    StopAllRoutines();
    animation.Play(AnimationName::VEHICLE_NORMAL);
    current_ = std::make_shared<NormalVehicle>(*this);
}

void Vehicle::SetComposingVehicle() {
    // Saved first, because LeaveTheBoard zeroes the velocity and Compose gives this one to the
    // merged vehicle.
    velocity_ = body.Velocity();
    LeaveTheBoard(&Vehicle::Compose);
    current_ = std::make_shared<ComposingVehicle>(*this);
}

void Vehicle::SetExplodingVehicle() {
    LeaveTheBoard(&Vehicle::Explode);
    current_ = std::make_shared<ExplodingVehicle>(*this);
}

void Vehicle::LeaveTheBoard(void (Vehicle::*atClipEnd)()) {
    warning.Stop();
    body.SetVelocity(glm::vec3(0.0f));
    node().SetLayer(layers_.SDestroying());
    animation.Play(AnimationName::VEHICLE_EXPLODE);
    // Cancels any earlier clip-end action, such as an overload's explosion. It must precede
    // OnClipEnd, or it would cancel the new one too.
    StopAllRoutines();
    OnClipEnd(atClipEnd);
}

void Vehicle::SetOverloadingVehicle() {
    container_.IncreaseOverloadCount();
    animation.Play(AnimationName::VEHICLE_OVERLOAD);
    StopAllRoutines();
    OnClipEnd(&Vehicle::ExplodeWithEffect);
    // Without such a clip there is no warning. The clip's length is the countdown: with 3 seconds,
    // the ticks start after 2.
    if (const engine::Clip* overload = animation.FindClip(AnimationName::VEHICLE_OVERLOAD)) {
        warning.Begin(overload->Length());
    }
    current_ = std::make_shared<OverloadingVehicle>(*this);
}

void Vehicle::OnClipEnd(void (Vehicle::*action)()) {
    Tool::OnAnimationFinish(*this, [this, action] { (this->*action)(); }, {&animation});
}

void Vehicle::PlayNormalAnim() {
    animation.Play(AnimationName::VEHICLE_NORMAL);
}

void Vehicle::Compose() {
    if (nextVehicleTemplate == nullptr) {
        Explode();  // the top grade has nothing to become
        return;
    }
    engine::Node& copy = nextVehicleTemplate->Instantiate(container_.node());
    Vehicle& merged = *copy.GetBehaviour<Vehicle>();
    // The level-best test runs before the new vehicle is spawned and counted, so it compares
    // against the grades reached so far. White stays only if no look is found.
    MergeMade made{
        merged.grade, glm::vec4(1.0f),
        IsLevelBest(merged.grade, container_.RemainGrades(), container_.ComposeGrades())};
    if (const engine::Node* visual = copy.Find(VEHICLE_VISUAL)) {
        if (const auto* look = visual->GetBehaviour<VehicleLook>()) {
            made.colour = look->colour;
        }
    }
    const glm::vec3 position = node().WorldPosition();
    // Spawn comes before the push: it places the vehicle and enters it in the container, and the
    // push then sets it moving with the saved velocity.
    merged.SpawnUncontrolled(position);
    merged.PushUncontrolled(velocity_);
    if (!effects_.ReducedMotion()) {
        merged.squash.Pop(MergePopSpeed(merged.grade, made.levelBest));
    }
    container_.IncreaseCompose(merged.grade, position);
    effects_.PlayCompose(node().WorldPosition(), made);
    Explode();
}

void Vehicle::Explode() {
    // Pairs with IncreaseRemain in Spawn. Removal from the container's list is left to OnDestroy.
    container_.DecreaseRemain(grade);
    node().Destroy();
}

void Vehicle::ExplodeWithEffect() {
    // Played first, while the node still exists to give its position.
    effects_.PlayVehicleExplosion(node().WorldPosition());
    Explode();
}

}  // namespace game
