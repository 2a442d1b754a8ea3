#pragma once

#include <cstdint>

namespace game {

class Vehicle;

// What a vehicle is doing; each value has its state class behind IVehicle.
enum class VehicleState : std::int32_t {
    NORMAL = 0,       // resting or moving on the board; the only state that merges
    COMPOSING = 1,    // merging into the next grade when its clip ends
    EXPLODING = 2,    // destroyed when its clip ends
    OVERLOADING = 3,  // explodes with the effect when its clip ends, unless it is resumed
};

// A vehicle's current state object: it decides what a same-grade contact, an overload and a resume
// do. Every change of state makes a new object; a state object is never reused.
class IVehicle {
public:
    virtual ~IVehicle() = default;

    // The vehicle touched another vehicle of its grade, whose state object is `other`.
    virtual void OnCollide(IVehicle& other) = 0;
    // The vehicle has stayed in the explosion area past its grace time.
    virtual void OnOverload() = 0;
    // The vehicle has left the explosion area.
    virtual void OnResume() = 0;

    // The vehicle that owns this state object.
    virtual game::Vehicle& Vehicle() const = 0;
    virtual VehicleState State() const = 0;
};

}  // namespace game
