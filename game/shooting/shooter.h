#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/physics/scene/physics_scene.h"
#include "engine/rendering/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "game/shooting/launch_route.h"

namespace game {

class EffectManager;
class LayerManager;

// The slingshot. The turn state machine calls it once a frame with the vehicle on the launch
// area: UpdateFindVehicle until a touch goes down on that vehicle, then UpdateDragVehicle, which
// pulls it back behind dragStart along an aim inside the cone while the finger is held, turns the
// aim pointer with it and lays out the route markers, and on release hands back the launch
// velocity for Vehicle::Push. Touches and rays come from the scene's pointer and the main camera.
// The pull is measured on the ground plane, from the point under dragStart to the finger's point.
// Whether the finger has left the dead zone is judged on the drag plane: the level plane through
// the ground under the press, seen as the camera saw it at the press, so the camera's widening
// during the pull does not move the finger's point there.
// The route shows where the vehicle would go if let go now (LaunchRoute): dots from its nose to
// where it stops, and there its footprint; or, when it would touch something first, the dots up to
// there and a mark where it touches.
//
// Limits the scene keeps (the builder checks them): at least two routes, minDistance not beyond
// the dragStart-dragEnd distance, forceCurve with a key and a value other than 0 at its last key.
class Shooter : public engine::Behaviour {
public:
    // The effects the pull and the shot play; the layers its rays are cast against, in world.
    Shooter(EffectManager& effects, const LayerManager& layers, engine::PhysicsScene& world)
        : physics(world), effects_(effects), layers_(layers), launchRoute_(world, layers) {}

    // Tuning, from the scene.
    float angleRange = 0.0f;   // full width of the aiming cone, degrees
    float minDistance = 1.0f;  // least pull beyond the rest distance, world units
    // A release with the finger nearer than this to where it went down (on the drag plane, world
    // units) is a tap, or a pull taken back: it cancels instead of shooting. While the finger is
    // inside it the route preview hides, since letting go then shoots nothing.
    float deadZone = 0.35f;
    glm::vec3 offsetPosition{0.0f};  // spawn point from dragStart; its length is the rest distance
    engine::Curve forceCurve;        // speed factor (1/s) by normalised pull over [0, last key]
    engine::Handle<engine::Node> dragStart;   // the slingshot's anchor
    engine::Handle<engine::Node> dragEnd;     // its distance from dragStart is the longest pull
    engine::Handle<engine::Node> pointer;     // the aim pointer, shown while a vehicle is held
    engine::Handle<engine::Node> stopMarker;  // the vehicle's footprint where it would stop
    engine::Handle<engine::Node> hitMarker;   // just short of what it would touch first
    std::vector<engine::Handle<engine::Node>> routes;  // the route markers
    float routeSpacing = 0.6f;  // about this far apart along the route, world units

    // Engine objects, from the builder.
    engine::Handle<engine::Camera> camera;  // the main camera, for touch rays
    engine::PhysicsScene& physics;          // the world the rays are cast in

    // Kept state; never reset.
    bool isHit = false;  // whether the last ray hit
    engine::Ray ray;     // the last ray from the camera (cast only for a touch to test)

    // Normalised pull of the current drag, (restDistance + minDistance) / (restDistance + longest
    // pull) up to 1; 0 before the first drag, and the last value between drags.
    float NormalForce() const { return normalForce_; }

    // Hides the pointer (game start-up).
    void Init();
    // Hides the drag smoke and the pointer (start of each level run).
    void Clear();

    // Where the controlled vehicle spawns: dragStart + offsetPosition (world).
    glm::vec3 GetSpawnPosition() const;
    // The launch spot's distance from the anchor (dragStart), and the longest pull beyond it
    // (dragStart to dragEnd), world units.
    float RestDistance() const;
    float LongestPull() const;

    // Find state: true while the vehicle has not been taken; false in the frame a touch goes down
    // on it (the ray is cast against the controlled layer, in frames a touch went down only).
    // The pointer shows once the finger leaves the dead zone. A vehicle taken is carried (its
    // body stays on the launch spot in the world) until it is let go or put back, so that the
    // shot depends on where it is let go and not on the path of the drag.
    bool UpdateFindVehicle(engine::Node& vehicle);

    // Drag state, with the vehicle taken in the find state: true while the drag goes on (force is
    // then zero); false in the frame of release, with the launch velocity (world units per second)
    // in force. held is null once the vehicle has been destroyed: the drag then ends without a
    // shot. coneWidth in degrees; 0 keeps the shot straight. A release that came with the press
    // (a quick click between two frames) ends the drag in the frame after the press. A release
    // inside the dead zone, or a touch cancelled (Pointer::cancelled), cancels: the vehicle goes
    // back to its launch spot unturned, the pointer and route hide, force stays zero and
    // DragCancelled() is true.
    bool UpdateDragVehicle(engine::Node* held, float coneWidth, glm::vec3& force);
    // The same within the shooter's own angleRange.
    bool UpdateDragVehicle(engine::Node* held, glm::vec3& force);
    // The aim (hundredths of a degree) and pull (thousandths of its range) of the last drag step:
    // a shot's, once let go.
    int AimSteps() const { return aimSteps_; }
    int PullSteps() const { return pullSteps_; }
    // Whether the last drag ended by a cancel (no shot).
    bool DragCancelled() const { return dragCancelled_; }
    // The route laid out at the last drag step: where the vehicle goes if let go there.
    const PredictedRoute& Route() const { return route_; }
    // Ends the drag of held at once, as a cancel: the vehicle back on its launch spot unturned,
    // the pointer, route and drag smoke hidden, DragCancelled() true. For play that stops while
    // the finger still holds the vehicle; the finger's release then belongs to nothing.
    void CancelDrag(engine::Node& held);

private:
    // Casts the ray from the main camera through the touch, of unlimited length, against the
    // layers of mask; stores the ray.
    bool RayCast(std::uint32_t mask, engine::SceneRayHit& hit);
    // The velocity the held vehicle leaves with, let go where it is at the current pull.
    glm::vec3 LaunchVelocity(const engine::Node& held) const;
    // Predicts the held vehicle's route and lays out the markers along it.
    void SetRoute(const engine::Node& held);
    void ShowPointer(bool shown);
    // Ends the drag on release: the shot, or a cancel inside the dead zone. False.
    bool Release(engine::Node& held, glm::vec3& force);
    // The vehicle back on its launch spot, unturned.
    void PutOnLaunchSpot(engine::Node& held) const;
    // Carrying the held vehicle's body starts or ends (RigidBody::SetCarried).
    static void Carry(engine::Node& held, bool carried);
    // The finger's point on the ground now, if the ray meets it.
    std::optional<glm::vec3> GroundUnderFinger();
    // Whether the finger now lies within the dead zone of the press, on the drag plane.
    bool InDeadZone() const;

    EffectManager& effects_;
    const LayerManager& layers_;
    float normalForce_ = 0.0f;
    bool releasePending_ = false;  // the press that took the vehicle was lifted in its own frame
    bool dragCancelled_ = false;
    int aimSteps_ = 0;
    int pullSteps_ = 0;
    glm::vec3 pressPoint_{0.0f};    // the ground under the finger when the vehicle was taken
    engine::CameraView pressView_;  // the camera's view at the press: the drag plane's
    LaunchRoute launchRoute_;
    PredictedRoute route_;
};

}  // namespace game
