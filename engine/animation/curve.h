#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

// One key of a curve: the value at a time, with the slopes (value per second) with which the
// curve arrives at the key and leaves it.
struct Keyframe {
    float time = 0.0f;  // seconds
    float value = 0.0f;
    float inTangent = 0.0f;   // slope just before the key, value per second
    float outTangent = 0.0f;  // slope just after the key, value per second

    bool operator==(const Keyframe&) const = default;
};

// A keyframed curve: cubic Hermite between neighbouring keys, held at the first value before the
// first key and at the last value after the last one. A curve with one key is constant.
class Curve {
public:
    Curve() = default;
    // Keys must be in strictly increasing time order and finite; throws std::invalid_argument
    // naming the first key that is not.
    explicit Curve(std::vector<Keyframe> keys);

    // From 0 at time 0 to 1 at `duration` seconds along a straight line (duration > 0).
    static Curve Linear(float duration, float from = 0.0f, float to = 1.0f);
    // The same value at every time.
    static Curve Constant(float value);
    // From `from` to `to` over `duration` seconds, starting and ending with zero slope.
    static Curve EaseInOut(float duration, float from = 0.0f, float to = 1.0f);

    // Reads [[t, v], ...], [[t, v, in, out], ...] or [{"t":.., "v":.., "in":.., "out":..}, ...].
    // Tangents left out make straight lines to the neighbouring keys. `context` names the curve in
    // the messages (for example "clip \"Jelly\" channel scale.x"); errors are
    // std::invalid_argument.
    static Curve FromJson(const nlohmann::json& json, const std::string& context = "curve");

    // The value at `time` seconds; 0 for a curve without keys.
    float Evaluate(float time) const;

    // Time of the last key, in seconds. The curve must have a key: throws std::logic_error if not.
    float LastKeyTime() const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
