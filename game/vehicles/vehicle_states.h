#pragma once

#include "game/vehicles/vehicle_state.h"

namespace game {

// Resting or moving on the board: merges with a same-grade NORMAL or OVERLOADING vehicle (the one
// spawned later composes, the other explodes) and starts overloading when told to.
class NormalVehicle final : public IVehicle {
public:
    explicit NormalVehicle(game::Vehicle& vehicle) : vehicle_(vehicle) {}
    void OnCollide(IVehicle& other) override;
    void OnOverload() override;
    void OnResume() override {}
    game::Vehicle& Vehicle() const override { return vehicle_; }
    VehicleState State() const override { return VehicleState::NORMAL; }

private:
    game::Vehicle& vehicle_;
};

// Waiting for its clip to end to become the next grade; ignores everything.
class ComposingVehicle final : public IVehicle {
public:
    explicit ComposingVehicle(game::Vehicle& vehicle) : vehicle_(vehicle) {}
    void OnCollide(IVehicle& /*other*/) override {}
    void OnOverload() override {}
    void OnResume() override {}
    game::Vehicle& Vehicle() const override { return vehicle_; }
    VehicleState State() const override { return VehicleState::COMPOSING; }

private:
    game::Vehicle& vehicle_;
};

// Waiting for its clip to end to be destroyed; ignores everything.
class ExplodingVehicle final : public IVehicle {
public:
    explicit ExplodingVehicle(game::Vehicle& vehicle) : vehicle_(vehicle) {}
    void OnCollide(IVehicle& /*other*/) override {}
    void OnOverload() override {}
    void OnResume() override {}
    game::Vehicle& Vehicle() const override { return vehicle_; }
    VehicleState State() const override { return VehicleState::EXPLODING; }

private:
    game::Vehicle& vehicle_;
};

// Counting down to its explosion; leaving the explosion area takes it back to NORMAL. It starts no
// merge itself, but a NORMAL partner of its grade still merges with it.
class OverloadingVehicle final : public IVehicle {
public:
    explicit OverloadingVehicle(game::Vehicle& vehicle) : vehicle_(vehicle) {}
    void OnCollide(IVehicle& /*other*/) override {}
    void OnOverload() override {}
    void OnResume() override;
    game::Vehicle& Vehicle() const override { return vehicle_; }
    VehicleState State() const override { return VehicleState::OVERLOADING; }

private:
    game::Vehicle& vehicle_;
};

}  // namespace game
