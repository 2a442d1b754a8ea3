/*
 * Turns clip data into checked Clip objects and maps property names to enum values and back.
 * FromJson reads the name first, then passes each channel to ReadChannel, which resolves the
 * property and hands the keys to Curve::FromJson. A text prefix naming the clip and channel
 * travels down these calls, so that an error from deep inside still tells where it arose. The
 * constructor checks the length again, which also covers clips built in code.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Read in both directions: ReadProperty goes from name to value, PropertyName from value to name.
// Float has no row, which is how both recognise a named float.
constexpr std::array<std::pair<const char*, ClipProperty>, 9> TRANSFORM_PROPERTIES{{
    {"position.x", ClipProperty::PositionX},
    {"position.y", ClipProperty::PositionY},
    {"position.z", ClipProperty::PositionZ},
    {"scale.x", ClipProperty::ScaleX},
    {"scale.y", ClipProperty::ScaleY},
    {"scale.z", ClipProperty::ScaleZ},
    {"rotation.x", ClipProperty::RotationX},
    {"rotation.y", ClipProperty::RotationY},
    {"rotation.z", ClipProperty::RotationZ},
}};

std::string TransformPropertyList() {
    std::string list;
    for (const auto& [name, property] : TRANSFORM_PROPERTIES) {
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    return list;
}

// A dot marks a transform property, so a name with a dot that is not in the table is refused:
// "scale.w" throws, while "alpha" becomes a Float channel with that floatName.
void ReadProperty(const std::string& name, ClipChannel& channel, const std::string& where) {
    for (const auto& [known, property] : TRANSFORM_PROPERTIES) {
        if (name == known) {
            channel.property = property;
            return;
        }
    }
    if (name.empty() || name.find('.') != std::string::npos) {
        throw std::invalid_argument(where + ": unknown property \"" + name + "\"; use one of " +
                                    TransformPropertyList() + ", or a float's name without a dot");
    }
    channel.property = ClipProperty::Float;
    channel.floatName = name;
}

ClipChannel ReadChannel(const nlohmann::json& json, const std::string& where) {
    if (!json.is_object()) {
        throw std::invalid_argument(where + " must be an object with \"property\" and \"curve\"");
    }
    // Unknown fields are refused before missing ones are looked for, so a misspelt "curv" is
    // reported by its own name instead of as a lacking "curve".
    for (const auto& [field, unused] : json.items()) {
        if (field != "path" && field != "property" && field != "curve") {
            throw std::invalid_argument(where + " has the unknown field \"" + field +
                                        "\"; the fields are \"path\", \"property\" and \"curve\"");
        }
    }
    ClipChannel channel;
    if (json.contains("path")) {
        if (!json["path"].is_string()) {
            throw std::invalid_argument(where + " \"path\" must be a string of node names");
        }
        channel.path = json["path"].get<std::string>();
    }
    // The contains test has to come first, since operator[] on a const JSON object is undefined
    // for a key that is not there.
    if (!json.contains("property") || !json["property"].is_string()) {
        throw std::invalid_argument(where + " lacks \"property\" (a string such as \"scale.x\")");
    }
    ReadProperty(json["property"].get<std::string>(), channel, where);
    if (!json.contains("curve")) {
        throw std::invalid_argument(where + " lacks \"curve\" (an array of keys)");
    }
    // For the first channel of Jelly the prefix becomes: clip "Jelly" channel 0 curve.
    // Curve::FromJson adds the key's index to it.
    channel.curve = Curve::FromJson(json["curve"], where + " curve");
    return channel;
}

}  // namespace

Clip::Clip(std::string name, float length, bool loop, std::vector<ClipChannel> channels)
    : name_(std::move(name)), length_(length), loop_(loop), channels_(std::move(channels)) {
    // Negating the comparison also catches NaN, for which every ordered comparison is false;
    // infinity needs the second test.
    if (!(length_ >= 0.0f) || !std::isfinite(length_)) {
        throw std::invalid_argument("clip \"" + name_ + "\" needs a length of 0 s or more, got " +
                                    std::to_string(length_));
    }
}

Clip Clip::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        throw std::invalid_argument(
            "a clip must be an object with \"name\" and \"channels\", got " + json.dump());
    }
    if (!json.contains("name") || !json["name"].is_string()) {
        throw std::invalid_argument("a clip lacks \"name\" (a string)");
    }
    const std::string name = json["name"].get<std::string>();
    const std::string where = "clip \"" + name + "\"";
    for (const auto& [field, unused] : json.items()) {
        if (field != "name" && field != "length" && field != "loop" && field != "channels") {
            throw std::invalid_argument(where + " has the unknown field \"" + field +
                                        "\"; the fields are \"name\", \"length\", \"loop\" and "
                                        "\"channels\"");
        }
    }
    if (!json.contains("channels") || !json["channels"].is_array()) {
        throw std::invalid_argument(where + " lacks \"channels\" (an array)");
    }
    std::vector<ClipChannel> channels;
    const auto& written = json["channels"];
    for (std::size_t i = 0; i < written.size(); ++i) {
        channels.push_back(ReadChannel(written[i], where + " channel " + std::to_string(i)));
    }

    // Starting from 0 gives a clip without channels a length of 0.
    float length = 0.0f;
    if (json.contains("length")) {
        if (!json["length"].is_number()) {
            throw std::invalid_argument(where + " \"length\" must be a number of seconds");
        }
        length = json["length"].get<float>();
    } else {
        // Channels whose last keys lie at 0.5 s and 1.2 s give a length of 1.2 s. LastKeyTime
        // throws for a curve without keys, but ReadChannel lets none through, as Curve::FromJson
        // refuses an empty array.
        for (const ClipChannel& channel : channels) {
            length = std::max(length, channel.curve.LastKeyTime());
        }
    }
    bool loop = false;
    if (json.contains("loop")) {
        if (!json["loop"].is_boolean()) {
            throw std::invalid_argument(where + " \"loop\" must be true or false");
        }
        loop = json["loop"].get<bool>();
    }
    return Clip(name, length, loop, std::move(channels));
}

std::string PropertyName(const ClipChannel& channel) {
    for (const auto& [name, property] : TRANSFORM_PROPERTIES) {
        if (channel.property == property) {
            return name;
        }
    }
    // No row matched, so the channel is a named float.
    return channel.floatName;
}

}  // namespace engine
