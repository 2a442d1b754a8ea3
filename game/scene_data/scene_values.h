#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/curve.h"

namespace game {

// A bad or missing value in the scene data; the message names the file and the key.
class SceneDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Read access to one object of the scene data with defaults for absent values and clear errors
// for bad ones: every reader names the full key ("board.crs") and says what the value should be.
class SceneValues {
public:
    SceneValues(const nlohmann::json& object, std::string source, std::string path = "");

    const std::string& Path() const { return path_; }
    // The file the values come from, as messages name it.
    const std::string& Source() const { return source_; }
    bool Has(const std::string& key) const;

    // The object at key; an absent key gives an empty object (so its defaults apply).
    SceneValues Child(const std::string& key) const;
    // The objects of the array at key; absent gives none unless required.
    std::vector<SceneValues> Objects(const std::string& key, bool required = false) const;

    float Float(const std::string& key, float fallback) const;
    // A number that must lie in [min, max].
    float Float(const std::string& key, float fallback, float min, float max) const;
    int Int(const std::string& key, int fallback) const;
    int Int(const std::string& key, int fallback, int min, int max) const;
    bool Bool(const std::string& key, bool fallback) const;
    std::string String(const std::string& key, const std::string& fallback) const;
    std::string RequiredString(const std::string& key) const;
    glm::vec2 Vec2(const std::string& key, glm::vec2 fallback) const;
    glm::ivec2 IVec2(const std::string& key, glm::ivec2 fallback, int min, int max) const;
    glm::vec3 Vec3(const std::string& key, glm::vec3 fallback) const;
    // [r, g, b] or [r, g, b, a], each 0..1.
    glm::vec4 Colour(const std::string& key, glm::vec4 fallback) const;
    std::vector<int> Ints(const std::string& key, const std::vector<int>& fallback) const;
    std::vector<float> Floats(const std::string& key, const std::vector<float>& fallback) const;
    std::vector<glm::vec3> Vec3s(const std::string& key) const;
    engine::Curve Curve(const std::string& key, const engine::Curve& fallback) const;
    // A curve that must have a key (one the game reads up to its last key).
    engine::Curve KeyedCurve(const std::string& key, const engine::Curve& fallback) const;
    // A layer mask given as a list of layer numbers, e.g. [8]; absent gives the fallback.
    std::uint32_t LayerMask(const std::string& key, std::uint32_t fallback) const;

    const nlohmann::json& Json() const { return object_; }
    const nlohmann::json* Find(const std::string& key) const;
    std::string KeyPath(const std::string& key) const;
    [[noreturn]] void Fail(const std::string& key, const std::string& should,
                           const nlohmann::json* got = nullptr) const;

private:
    const nlohmann::json& object_;
    std::string source_;
    std::string path_;
};

// The most a scene data file may hold: a thousand times the shipped scene data's size.
inline constexpr std::size_t MAX_SCENE_DATA_BYTES = 16 * 1024 * 1024;

// Reads a scene data file: a JSON object. Errors name the path; a device, a fifo or a file
// beyond MAX_SCENE_DATA_BYTES raises engine::InputFileRefused.
nlohmann::json LoadSceneJson(const std::string& path);

}  // namespace game
