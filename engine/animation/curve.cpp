/*
 * Holds keyframed curves and evaluates them as cubic Hermite segments between neighbouring keys.
 * Curves come from the factory functions or from JSON, where keys are first read with optional
 * tangents, then checked for order, and then given the tangents that were left out. All of these
 * pass through the constructor that takes keys, which enforces finite values and strictly
 * increasing times. Evaluate depends on that order for its search and its division.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

std::string KeyLabel(const std::string& context, std::size_t index) {
    return context + ": key " + std::to_string(index);
}

float NumberAt(const nlohmann::json& value, const std::string& where) {
    if (!value.is_number()) {
        throw std::invalid_argument(where + " must be a number, got " + value.dump());
    }
    // The test for finiteness follows the narrowing to float, so it also catches numbers such as
    // 1e300 that fit a double but not a float.
    const float number = value.get<float>();
    if (!std::isfinite(number)) {
        throw std::invalid_argument(where + " must be a finite number, got " + value.dump());
    }
    return number;
}

// A key as written, with the tangents that were left out still unknown.
struct WrittenKey {
    float time;
    float value;
    std::optional<float> inTangent;
    std::optional<float> outTangent;
};

WrittenKey ReadArrayKey(const nlohmann::json& key, const std::string& where) {
    // Three elements are refused, so the array form gives both tangents or neither; a key with
    // just one of them needs the object form.
    if (key.size() != 2 && key.size() != 4) {
        throw std::invalid_argument(
            where + " must be [time, value] or [time, value, in, out], got " + key.dump());
    }
    WrittenKey written{NumberAt(key[0], where + " time"), NumberAt(key[1], where + " value"),
                       std::nullopt, std::nullopt};
    if (key.size() == 4) {
        written.inTangent = NumberAt(key[2], where + " in-tangent");
        written.outTangent = NumberAt(key[3], where + " out-tangent");
    }
    return written;
}

WrittenKey ReadObjectKey(const nlohmann::json& key, const std::string& where) {
    for (const auto& [name, unused] : key.items()) {
        if (name != "t" && name != "v" && name != "in" && name != "out") {
            throw std::invalid_argument(where + " has the unknown field \"" + name +
                                        "\"; the fields are \"t\", \"v\", \"in\" and \"out\"");
        }
    }
    for (const char* required : {"t", "v"}) {
        if (!key.contains(required)) {
            throw std::invalid_argument(where + " lacks \"" + required + "\" (" +
                                        (required[0] == 't' ? "time in seconds" : "value") + ")");
        }
    }
    // Both fields are known to exist by now, which operator[] on a const object requires.
    WrittenKey written{NumberAt(key["t"], where + " \"t\""), NumberAt(key["v"], where + " \"v\""),
                       std::nullopt, std::nullopt};
    if (key.contains("in")) {
        written.inTangent = NumberAt(key["in"], where + " \"in\"");
    }
    if (key.contains("out")) {
        written.outTangent = NumberAt(key["out"], where + " \"out\"");
    }
    return written;
}

// Equal times are refused as well as falling ones, so two keys at 0.5 s throw. This keeps the time
// between neighbours above zero, and both the slopes in FromJson and the segment fraction in
// Evaluate divide by it.
void CheckTimeOrder(const std::vector<Keyframe>& keys, const std::string& context) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Keyframe& key = keys[i];
        if (!std::isfinite(key.time) || !std::isfinite(key.value) ||
            !std::isfinite(key.inTangent) || !std::isfinite(key.outTangent)) {
            throw std::invalid_argument(KeyLabel(context, i) + " has a value that is not finite");
        }
        if (i > 0 && !(key.time > keys[i - 1].time)) {
            throw std::invalid_argument(
                KeyLabel(context, i) + " at time " + std::to_string(key.time) +
                " s does not come after the previous key at " + std::to_string(keys[i - 1].time) +
                " s; keys must be in increasing time order");
        }
    }
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    CheckTimeOrder(keys_, "curve");
}

Curve Curve::Linear(float duration, float from, float to) {
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // durations.
    if (!(duration > 0.0f)) {
        throw std::invalid_argument("a linear curve needs a duration above 0 s, got " +
                                    std::to_string(duration));
    }
    // Equal tangents at both keys, matching the slope between them, make the cubic a straight
    // line: from 0 to 10 over 2 s the slope is 5 per second.
    const float slope = (to - from) / duration;
    return Curve({{0.0f, from, slope, slope}, {duration, to, slope, slope}});
}

Curve Curve::Constant(float value) {
    // One key is enough, because Evaluate returns the value of the nearest end key for times
    // outside the keys.
    return Curve({{0.0f, value, 0.0f, 0.0f}});
}

Curve Curve::EaseInOut(float duration, float from, float to) {
    if (!(duration > 0.0f)) {
        throw std::invalid_argument("an ease in-out curve needs a duration above 0 s, got " +
                                    std::to_string(duration));
    }
    // Zero tangents make the curve start and end flat: from 0 to 1 over 1 s, the value at 0.25 s
    // is 0.15625, below the 0.25 of a straight line.
    return Curve({{0.0f, from, 0.0f, 0.0f}, {duration, to, 0.0f, 0.0f}});
}

Curve Curve::FromJson(const nlohmann::json& json, const std::string& context) {
    if (!json.is_array()) {
        throw std::invalid_argument(context + " must be an array of keys, got " + json.dump());
    }
    if (json.empty()) {
        throw std::invalid_argument(context + " has no keys; give at least one");
    }
    std::vector<WrittenKey> written;
    written.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const std::string where = KeyLabel(context, i);
        if (json[i].is_array()) {
            written.push_back(ReadArrayKey(json[i], where));
        } else if (json[i].is_object()) {
            written.push_back(ReadObjectKey(json[i], where));
        } else {
            throw std::invalid_argument(
                where + " must be [time, value] or {\"t\":..,\"v\":..}, got " + json[i].dump());
        }
    }
    std::vector<Keyframe> keys;
    keys.reserve(written.size());
    // The zero tangents are placeholders that the loop further down replaces.
    for (const WrittenKey& key : written) {
        keys.push_back({key.time, key.value, 0.0f, 0.0f});
    }
    // Has to run before the slopes are computed, which would divide by zero for two keys at the
    // same time. The constructor checks once more, then with the final tangents.
    CheckTimeOrder(keys, context);

    // Missing tangents follow the straight line to the neighbour on their side; at the ends they
    // take the slope of the other side (the in-tangent of the first key is never used anyway).
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto slopeTo = [&keys](std::size_t a, std::size_t b) {
            return (keys[b].value - keys[a].value) / (keys[b].time - keys[a].time);
        };
        const std::optional<float> before =
            i > 0 ? std::optional<float>(slopeTo(i - 1, i)) : std::nullopt;
        const std::optional<float> after =
            i + 1 < keys.size() ? std::optional<float>(slopeTo(i, i + 1)) : std::nullopt;
        // For the keys [0, 0], [1, 2], [2, 2] the slopes are 2 and 0, so the middle key gets 2 as
        // in-tangent and 0 as out-tangent, which leaves a corner there. A lone key has no
        // neighbours and gets 0 for both. A tangent that was written wins, even when it is 0.
        keys[i].inTangent = written[i].inTangent.value_or(before.value_or(after.value_or(0.0f)));
        keys[i].outTangent = written[i].outTangent.value_or(after.value_or(before.value_or(0.0f)));
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    // These two early returns hold the end values outside the keys. They also see to it that the
    // search below finds a key with another one before it, so a curve with a single key never gets
    // that far.
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The first key after `time`; the one before it starts the segment.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    // Runs from 0 up to 1 within the segment. A time exactly on an inner key starts the segment
    // after it, so s is 0 and the result is that key's value.
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // The Hermite weights: h00 and h01 blend the two values and add up to 1, while h10 and h11
    // weigh the tangents. At s = 0.5 they are 0.5, 0.125, 0.5 and -0.125, so a line from 0 to 10
    // over 2 s with slope 5 gives 1.25 + 5 - 1.25 = 5.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per second, so they scale with the length of the segment.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float Curve::LastKeyTime() const {
    // Unlike Evaluate, which returns 0 for a curve without keys, this throws, as there is no time
    // to report.
    if (keys_.empty()) {
        throw std::logic_error("LastKeyTime of a curve without keys; give the curve a key first");
    }
    return keys_.back().time;
}

}  // namespace engine
