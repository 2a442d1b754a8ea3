/*
 * Turns the scene's clip list, or a built-in one when the key is absent, into shared read-only
 * clips. Both lists take the same path: each entry is parsed and its channels checked before the
 * next, then the whole list is searched for the names vehicles need. Bad input ends the reading
 * through Fail, whose exception keeps a partial list from being returned.
 */
#include "game/vehicles/vehicle_clips.h"

#include <string>

#include "game/common/animation_name.h"

namespace game {
namespace {

// One clip that scales the visual child evenly along the keys [[t, s], ...] (seconds, factor).
nlohmann::json ScaleClip(const char* name, const nlohmann::json& keys) {
    nlohmann::json channels = nlohmann::json::array();
    for (const char* axis : {"scale.x", "scale.y", "scale.z"}) {
        channels.push_back({{"path", VEHICLE_VISUAL}, {"property", axis}, {"curve", keys}});
    }
    // nlohmann reads a braced list of string-first pairs as an object, so this yields one with two
    // keys, not an array of arrays.
    return {{"name", name}, {"channels", channels}};
}

}  // namespace

nlohmann::json DefaultVehicleClips() {
    using nlohmann::json;
    return json::array({
        // A quick pop in: 0.25 s.
        ScaleClip(AnimationName::VEHICLE_NORMAL, json::parse("[[0, 0.6], [0.15, 1.12], [0.25, 1]]")),
        // Swells, then shrinks away: 0.3 s, as long as a merge takes.
        ScaleClip(AnimationName::VEHICLE_EXPLODE, json::parse("[[0, 1], [0.1, 1.3], [0.3, 0]]")),
        // Four growing pulses: 1.2 s of warning before the explosion.
        ScaleClip(AnimationName::VEHICLE_OVERLOAD,
                  json::parse("[[0, 1], [0.15, 1.15], [0.3, 1], [0.45, 1.2], [0.6, 1], "
                              "[0.75, 1.25], [0.9, 1], [1.05, 1.35], [1.2, 1.1]]")),
    });
}

std::vector<std::shared_ptr<const engine::Clip>> ReadVehicleClips(const SceneValues& vehicles) {
    const nlohmann::json* given = vehicles.Find("clips");
    // Static, so it is built once, on the first call, even if that call has clips of its own.
    static const nlohmann::json fallback = DefaultVehicleClips();
    const nlohmann::json& list = given != nullptr ? *given : fallback;
    if (!list.is_array()) {
        vehicles.Fail("clips", "a list of clips [{\"name\": ..., \"channels\": [...]}, ...]", &list);
    }
    std::vector<std::shared_ptr<const engine::Clip>> clips;
    for (const nlohmann::json& item : list) {
        // Parse errors are raised again through Fail, so that the message names the key and the
        // offending entry.
        try {
            clips.push_back(std::make_shared<const engine::Clip>(engine::Clip::FromJson(item)));
        } catch (const std::exception& error) {
            vehicles.Fail("clips", std::string("a list of valid clips (") + error.what() + ")",
                          &item);
        }
        for (const engine::ClipChannel& channel : clips.back()->Channels()) {
            // An empty path stands for the vehicle's own node: scaling "" or "Visual" passes,
            // scaling "Wheel" fails, and a Float channel fails on either node.
            if (channel.property == engine::ClipProperty::Float ||
                (!channel.path.empty() && channel.path != VEHICLE_VISUAL)) {
                vehicles.Fail("clips",
                              "clips that move, turn or scale the vehicle or its \"" +
                                  std::string(VEHICLE_VISUAL) + "\" child (clip \"" +
                                  clips.back()->Name() + "\" animates " +
                                  engine::PropertyName(channel) + " of \"" + channel.path + "\")",
                              &item);
            }
        }
    }
    for (const char* name : {AnimationName::VEHICLE_NORMAL, AnimationName::VEHICLE_EXPLODE,
                             AnimationName::VEHICLE_OVERLOAD}) {
        // Extra clips and repeated names pass; an empty list gets this far and fails on the first
        // name.
        bool found = false;
        for (const auto& clip : clips) {
            found = found || clip->Name() == name;
        }
        if (!found) {
            vehicles.Fail("clips", std::string("a list of clips that holds \"") + name + "\"",
                          &list);
        }
    }
    return clips;
}

}  // namespace game
