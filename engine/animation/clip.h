#pragma once

// engine/animation/: Animation: curves, clips of keyed node properties and the clip player, Euler
// angles.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/animation/curve.h"

namespace engine {

// The node property that a clip channel drives.
enum class ClipProperty {
    PositionX,
    PositionY,
    PositionZ,  // local position, world units
    ScaleX,
    ScaleY,
    ScaleZ,  // local scale
    RotationX,
    RotationY,
    RotationZ,  // local Euler angles, degrees (see euler_angles.h)
    Float,      // a named float of a behaviour (FloatPropertyTarget)
};

// One animated value: a curve over a property of the player's node or of a node below it.
struct ClipChannel {
    // Names of the nodes from the player's node down to the target, separated by "/"; empty for
    // the player's own node.
    std::string path;
    ClipProperty property = ClipProperty::PositionX;
    std::string floatName;  // the property's name when `property` is Float ("alpha", ...)
    Curve curve;
};

// A named animation: curves over node properties, `Length` seconds of frame time long.
class Clip {
public:
    // length in seconds, at least 0; throws std::invalid_argument otherwise.
    Clip(std::string name, float length, bool loop, std::vector<ClipChannel> channels);

    // Reads {"name": "Jelly", "length": 0.5, "loop": false, "channels": [
    //          {"path": "Icon", "property": "scale.x", "curve": [[0, 1], [0.5, 1.2]]},
    //          {"property": "alpha", "curve": [...]}]}.
    // Transform properties are "position.x" … "scale.z" and "rotation.x" … "rotation.z" (Euler
    // degrees); any other name without a dot is a named float. "length" defaults to the last key
    // time of the longest channel, "loop" to false, "path" to the player's node. Errors are
    // std::invalid_argument naming the clip, the channel and what is wrong.
    static Clip FromJson(const nlohmann::json& json);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    const std::vector<ClipChannel>& Channels() const { return channels_; }

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<ClipChannel> channels_;
};

// The text name of a channel's property as written in clip data ("scale.x", or the float's name).
std::string PropertyName(const ClipChannel& channel);

}  // namespace engine
