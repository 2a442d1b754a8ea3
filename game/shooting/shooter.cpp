#include "game/shooting/shooter.h"

#include <glm/geometric.hpp>

#include "engine/input/pointer.h"
#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/common/layer_manager.h"
#include "game/effects/effect_manager.h"
#include "game/shooting/drag_geometry.h"
#include "game/shooting/route_prediction.h"

namespace game {

void Shooter::Init() {
    ShowPointer(false);
}

void Shooter::Clear() {
    effects_.StopDrag();
    ShowPointer(false);
}

glm::vec3 Shooter::GetSpawnPosition() const {
    return dragStart->WorldPosition() + offsetPosition;
}

float Shooter::RestDistance() const {
    return glm::length(offsetPosition);
}

float Shooter::LongestPull() const {
    return glm::distance(dragStart->WorldPosition(), dragEnd->WorldPosition());
}

void Shooter::ShowPointer(bool shown) {
    engine::Node* node = pointer.Get();
    if (node != nullptr && node->ActiveSelf() != shown) {
        node->SetActive(shown);
    }
}

bool Shooter::RayCast(std::uint32_t mask, engine::SceneRayHit& hit) {
    ray = camera->ScreenPointToRay(scene().pointer().position);
    const std::optional<engine::SceneRayHit> found = physics.RayCast(ray, mask);
    if (found) {
        hit = *found;
    }
    return found.has_value();
}

bool Shooter::UpdateFindVehicle(engine::Node& vehicle) {
    const engine::Pointer& finger = scene().pointer();
    if (!finger.GameWentDown()) {
        return true;
    }
    engine::SceneRayHit hit;
    isHit = RayCast(layers_.MControlled(), hit);
    if (!isHit || hit.node != &vehicle) {
        return true;
    }
    releasePending_ = finger.pressReleased;
    dragCancelled_ = false;
    pressView_ = camera->View();
    // Under the vehicle when the ground ray misses: no pull at all yet.
    pressPoint_ = GroundUnderFinger().value_or(hit.node->WorldPosition());
    Carry(vehicle, true);
    // The route shows once the finger has left the dead zone: until then, letting go shoots
    // nothing.
    ShowPointer(false);
    return false;
}

bool Shooter::InDeadZone() const {
    const engine::Ray onPlane = pressView_.ScreenPointToRay(scene().pointer().position);
    // A ray that does not come down to the plane (the finger above the horizon) is far from the
    // press.
    if (onPlane.direction.y >= -1e-4f) {
        return false;
    }
    const float t = (pressPoint_.y - onPlane.origin.y) / onPlane.direction.y;
    const glm::vec3 point = onPlane.origin + onPlane.direction * t;
    const glm::vec3 moved = (point - pressPoint_) * glm::vec3(1.0f, 0.0f, 1.0f);
    return glm::length(moved) < deadZone;
}

std::optional<glm::vec3> Shooter::GroundUnderFinger() {
    engine::SceneRayHit hit;
    isHit = RayCast(layers_.MGround(), hit);
    if (!isHit) {
        return std::nullopt;
    }
    return hit.point;
}

bool Shooter::UpdateDragVehicle(engine::Node* held, glm::vec3& force) {
    return UpdateDragVehicle(held, angleRange, force);
}

bool Shooter::UpdateDragVehicle(engine::Node* held, float coneWidth, glm::vec3& force) {
    force = glm::vec3(0.0f);
    if (held == nullptr) {
        // The held vehicle was destroyed under the finger: the drag ends without a shot.
        ShowPointer(false);
        effects_.StopDrag();
        return false;
    }
    const engine::Pointer& finger = scene().pointer();
    if (finger.cancelled) {
        CancelDrag(*held);
        return false;
    }
    if (finger.GameReleased() || releasePending_) {
        releasePending_ = false;
        return Release(*held, force);
    }
    ShowPointer(!InDeadZone());
    const std::optional<glm::vec3> ground = GroundUnderFinger();
    if (!ground) {
        return true;
    }
    const glm::vec3 anchor = dragStart->WorldPosition();
    // The pull as seen from above: the anchor sits at the held vehicle's centre, above the
    // ground the finger is on, and that height must neither turn a straight pull aside nor
    // lengthen it.
    const glm::vec3 v = (*ground - anchor) * glm::vec3(1.0f, 0.0f, 1.0f);
    // On the steps a replay code writes: a shared shot plays back exactly.
    aimSteps_ = DragGeometry::AngleSteps(DragGeometry::AimAngle(v, coneWidth));
    const float angle = DragGeometry::AngleOfSteps(aimSteps_);
    const glm::quat rot = DragGeometry::AimRotation(angle);
    held->SetWorldRotation(rot);
    if (engine::Node* aim = pointer.Get()) {
        aim->SetWorldRotation(rot);
    }
    const float off = RestDistance();
    const float longest = LongestPull();
    pullSteps_ = DragGeometry::PullSteps(glm::length(v), off, minDistance, longest);
    const float pull = DragGeometry::PullLengthOfSteps(pullSteps_, off, minDistance, longest);
    held->SetWorldPosition(anchor + DragGeometry::PullOffset(angle, pull));
    normalForce_ = pull / (off + longest);
    effects_.PlayDrag(held->WorldPosition(), rot, normalForce_);
    SetRoute(*held);
    return true;
}

bool Shooter::Release(engine::Node& held, glm::vec3& force) {
    // Judged where the finger was lifted.
    if (InDeadZone()) {
        CancelDrag(held);
        return false;
    }
    ShowPointer(false);
    effects_.StopDrag();
    dragCancelled_ = false;
    Carry(held, false);
    force = LaunchVelocity(held);
    effects_.PlayShoot();
    return false;
}

void Shooter::CancelDrag(engine::Node& held) {
    ShowPointer(false);
    effects_.StopDrag();
    releasePending_ = false;
    dragCancelled_ = true;
    PutOnLaunchSpot(held);
    Carry(held, false);
}

void Shooter::Carry(engine::Node& held, bool carried) {
    if (auto* body = held.GetBehaviour<engine::RigidBody>()) {
        body->SetCarried(carried);
    }
}

void Shooter::PutOnLaunchSpot(engine::Node& held) const {
    held.SetWorldPosition(GetSpawnPosition());
    held.SetWorldRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

glm::vec3 Shooter::LaunchVelocity(const engine::Node& held) const {
    const glm::vec3 d = dragStart->WorldPosition() - held.WorldPosition();
    return d * DragGeometry::ForceFactor(forceCurve, normalForce_);
}

void Shooter::SetRoute(const engine::Node& held) {
    route_ = launchRoute_.Predict(held, LaunchVelocity(held));
    // On the ground, at the pointer's height.
    const float height = pointer->WorldPosition().y;
    const auto onGround = [height](glm::vec3 point) { return glm::vec3(point.x, height, point.z); };
    const RoutePrediction::MarkerLayout layout = RoutePrediction::LayMarkers(
        0.5f * route_.size.z, route_.length, routeSpacing, routes.size());
    for (std::size_t i = 0; i < routes.size(); ++i) {
        if (engine::Node* marker = routes[i].Get()) {
            const float along = layout.first + layout.gap * static_cast<float>(i);
            marker->SetActive(i < layout.shown);
            marker->SetWorldPosition(onGround(route_.start + route_.direction * along));
        }
    }
    if (engine::Node* stop = stopMarker.Get()) {
        stop->SetActive(!route_.touches);
        stop->SetWorldPosition(onGround(route_.End()));
        stop->SetLocalScale({route_.size.x, 1.0f, route_.size.z});
    }
    if (engine::Node* hit = hitMarker.Get()) {
        // Just short of what it touches, so that it is not hidden under it.
        const float radius = 0.5f * hit->LocalScale().x;
        hit->SetActive(route_.touches);
        hit->SetWorldPosition(onGround(route_.contact - route_.direction * radius));
    }
}

}  // namespace game
