#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "game/vehicles/vehicle_state.h"

namespace engine {
class ClipPlayer;
class NodeTemplate;
class RigidBody;
}  // namespace engine

namespace game {

class EffectManager;
class LayerManager;
class OverloadWarning;
class Shaker;
class SquashSpring;
class VehicleContainer;

// A vehicle's parts on its node and its visual child, made by its template.
struct VehicleParts {
    game::Shaker& shaker;           // on the visual child
    engine::ClipPlayer& animation;  // plays the vehicle clips
    engine::RigidBody& body;        // on this node
    game::SquashSpring& squash;     // on the visual child: squash and stretch of its look
    OverloadWarning& warning;       // on the visual child: the blink and ticks of an overload
};

// One vehicle on the board: a body, a clip player, a shaker on its visual child, a grade and the
// template of the next grade. Its state object (IVehicle) decides what contacts, overloads and
// resumes do; clip ends drive the rest (a composing or exploding vehicle lasts as long as its
// "VehicleExplode" clip, an overloading one as long as "VehicleOverload").
//
// Layers: the controlled vehicle (kinematic, waiting to be shot) is on the controlled layer, free
// vehicles on the uncontrolled layer, composing and exploding ones on the destroying layer. Only
// the vehicle's own node changes layer; its collider is on that node.
//
// Every vehicle is counted in VehicleContainer's RemainGrades from its spawn to its destruction.
// Times are seconds of real time (the scene's RealTime).
class Vehicle : public engine::Behaviour, public VehicleParts {
public:
    // Its parts; the layers it moves between, the container that counts it and the effects it
    // plays.
    Vehicle(const VehicleParts& parts, const LayerManager& layers, VehicleContainer& container,
            EffectManager& effects);

    // Set by the template.
    int grade = 0;  // 0-based; equals the index of its template in the vehicle manager's list
    // The next grade's template (kept by the scene's template library), or null at the top
    // grade: such vehicles never merge.
    const engine::NodeTemplate* nextVehicleTemplate = nullptr;

    int Grade() const { return grade; }
    // Serial number from VehicleContainer's Count at the spawn; unique within a level run.
    int SpawnId() const { return spawnId_; }
    void SetSpawnId(int spawnId) { spawnId_ = spawnId; }
    // Real time of the last push; 0 until the first push.
    double PushTime() const { return pushTime_; }
    void SetPushTime(double pushTime) { pushTime_ = pushTime; }
    VehicleState State() const;
    game::Shaker& Shaker() const { return shaker; }
    game::SquashSpring& Squash() const { return squash; }

    // Puts a fresh copy on the launch area: controlled layer, kinematic.
    void SpawnControlled(glm::vec3 position);
    // Puts a fresh copy on the board: uncontrolled layer, free body.
    void SpawnUncontrolled(glm::vec3 position);
    // The shot: the vehicle joins the board and is launched at `velocity` (world units per
    // second).
    void Push(glm::vec3 velocity);
    // Told by the explosion area: overloading once a NORMAL vehicle has stayed past its grace
    // time, back to normal once an OVERLOADING one leaves.
    void Overload();
    void Resume();
    // Seconds of real time since the last push (since the game started if never pushed).
    float GetPushDuration() const;
    // The body's speed, world units per second.
    float GetMotion() const;

    // State entries; the board mechanisms call the last two directly, in any state, and each
    // replaces whatever clip-end action was pending.
    void SetNormalVehicle();
    void SetComposingVehicle();
    void SetExplodingVehicle();
    void SetOverloadingVehicle();

    // "G<grade + 1>-S<spawn + 1>", to tell vehicles apart in the scene tree.
    static std::string GetVehicleName(int grade, int spawn);

    void OnContactBegin(const engine::Contact& contact) override;
    void OnDestroy() override;

private:
    void Spawn(int layer, glm::vec3 position, bool isKinematic);
    void PlayNormalAnim();
    void Compose();
    void Explode();
    void ExplodeWithEffect();
    void PushUncontrolled(glm::vec3 velocity);
    void OnClipEnd(void (Vehicle::*action)());
    // Composing and exploding alike: the vehicle stops, moves to the destroying layer and plays
    // its explode clip, at whose end atClipEnd runs.
    void LeaveTheBoard(void (Vehicle::*atClipEnd)());
    // In double, as the scene keeps it: a span between two moments then depends on the frames
    // between them alone, not on how long the game has run.
    double Now() const;

    const LayerManager& layers_;
    VehicleContainer& container_;
    EffectManager& effects_;
    bool listed_ = false;  // in VehicleContainer's Vehicles since the spawn
    int spawnId_ = 0;
    double pushTime_ = 0.0;
    // Never null: NORMAL from construction, replaced at every state entry. Shared so that a
    // handler can keep the object it runs in alive while a state entry replaces it.
    std::shared_ptr<IVehicle> current_;
    glm::vec3 velocity_{0.0f};  // saved when composing starts; the merge result leaves with it
};

}  // namespace game
