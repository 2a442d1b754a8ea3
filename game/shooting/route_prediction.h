#pragma once

#include <cstddef>

namespace game {

// How far a launched vehicle slides over flat ground, apart from any scene, stepped as the
// physics steps a body: each fixed step the linear damping takes its share of the speed, then
// the ground's friction takes the friction coefficient x the speed the ground stops falling into
// it (gravity's for the step, more in the step the vehicle lands), then the vehicle moves on.
// A vehicle let go above the ground falls (only damped) until it lands.
namespace RoutePrediction {

struct SlideMotion {
    float linearDamping = 0.0f;  // fraction of the speed lost per second, 0..1
    float friction = 0.0f;       // the vehicle's friction x the ground's, as the physics combines
    float gravity = 9.81f;       // downward, world units per second squared
    float dropHeight = 0.0f;     // from the vehicle's bottom down to the ground, world units
    float step = 1.0f / 60.0f;   // seconds of one physics step
};

// Seconds of sliding after which a prediction gives up (no friction, no damping: the vehicle
// would go on for ever; the board's walls stop it long before).
inline constexpr float LONGEST_SLIDE = 30.0f;

// World units a vehicle launched at `speed` (world units per second, along the ground) travels
// until it stops, or until LONGEST_SLIDE has passed.
float SlideDistance(float speed, const SlideMotion& motion);

// Where `available` route markers stand along a route from `from` to `to` (distances along it,
// world units): the first at `from`, the last at `to`, evenly between, about `spacing` apart
// (closer rather than farther, never more than `available`, at least two when to > from). A
// route no longer than its start shows one marker, at `to`.
struct MarkerLayout {
    std::size_t shown = 0;  // markers to show, the first `shown` of them
    float first = 0.0f;     // distance of the first
    float gap = 0.0f;       // between two neighbours
};
MarkerLayout LayMarkers(float from, float to, float spacing, std::size_t available);

}  // namespace RoutePrediction
}  // namespace game
