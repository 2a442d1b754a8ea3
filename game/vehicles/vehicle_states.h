#pragma once

#include "game/vehicles/vehicle_state.h"

namespace game {

// What every state shares: the vehicle it belongs to, and hooks that ignore everything.
class VehicleStateBase : public IVehicle {
public:
    explicit VehicleStateBase(game::Vehicle& vehicle) : vehicle_(vehicle) {}
    void OnCollide(IVehicle& /*other*/) override {}
    void OnOverload() override {}
    void OnResume() override {}
    game::Vehicle& Vehicle() const final { return vehicle_; }

protected:
    game::Vehicle& vehicle_;
};

// Resting or moving on the board: merges with a same-grade NORMAL or OVERLOADING vehicle (the one
// spawned later composes, the other explodes) and starts overloading when told to.
class NormalVehicle final : public VehicleStateBase {
public:
    using VehicleStateBase::VehicleStateBase;
    void OnCollide(IVehicle& other) override;
    void OnOverload() override;
    VehicleState State() const override { return VehicleState::NORMAL; }
};

// Waiting for its clip to end, to become the next grade (COMPOSING) or to be destroyed
// (EXPLODING); ignores everything.
template <VehicleState WAITING>
class ClipWaitingVehicle final : public VehicleStateBase {
public:
    using VehicleStateBase::VehicleStateBase;
    VehicleState State() const override { return WAITING; }
};
using ComposingVehicle = ClipWaitingVehicle<VehicleState::COMPOSING>;
using ExplodingVehicle = ClipWaitingVehicle<VehicleState::EXPLODING>;

// Counting down to its explosion; leaving the explosion area takes it back to NORMAL. It starts no
// merge itself, but a NORMAL partner of its grade still merges with it.
class OverloadingVehicle final : public VehicleStateBase {
public:
    using VehicleStateBase::VehicleStateBase;
    void OnResume() override;
    VehicleState State() const override { return VehicleState::OVERLOADING; }
};

}  // namespace game
