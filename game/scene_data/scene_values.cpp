/*
 * Turns parsed JSON into typed values, with a fallback for an absent key and a SceneDataError for
 * a present value of the wrong kind. LoadSceneJson yields the root object, a SceneValues wraps it,
 * and Child and Objects step down into it while extending the path that messages show. A
 * SceneValues holds a reference to its JSON, not a copy, so the loaded document must outlive the
 * views made from it and stay unchanged meanwhile.
 */
#include "game/scene_data/scene_values.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/input_file.h"
#include "engine/core/json_text.h"

namespace game {
namespace {

// Static because SceneValues keeps a reference to its object: a local empty object would be gone
// by the time the view was read.
const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

// Keeps a message short when the bad value is a large array or object: text beyond 80 characters
// becomes its first 77 and three dots.
std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump();
    if (text.size() > 80) {
        text = text.substr(0, 77) + "...";
    }
    return text;
}

}  // namespace

// A null is taken as an empty object, so all its keys count as absent; other kinds that are not
// objects throw. The body reads source_ and path_ because the parameters have been moved from by
// then.
SceneValues::SceneValues(const nlohmann::json& object, std::string source, std::string path)
    : object_(object.is_object() ? object : EmptyObject()),
      source_(std::move(source)),
      path_(std::move(path)) {
    if (!object.is_object() && !object.is_null()) {
        throw SceneDataError(source_ + ": \"" + (path_.empty() ? "(top)" : path_) +
                             "\" should be an object {...}; got " + Shown(object));
    }
}

std::string SceneValues::KeyPath(const std::string& key) const {
    return path_.empty() ? key : path_ + "." + key;
}

// The got pointer picks the ending of the message: the value found, or "it is missing" when null.
// Callers can therefore pass the result of Find straight on.
void SceneValues::Fail(const std::string& key, const std::string& should,
                       const nlohmann::json* got) const {
    std::string message = source_ + ": \"" + KeyPath(key) + "\" should be " + should;
    message += got ? "; got " + Shown(*got) : "; it is missing";
    throw SceneDataError(message);
}

// The pointer leads into the document itself, so it is good only while that document lives
// unchanged. A key holding a JSON null is still found, and the typed readers then refuse it
// instead of using the fallback.
const nlohmann::json* SceneValues::Find(const std::string& key) const {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

bool SceneValues::Has(const std::string& key) const {
    return Find(key) != nullptr;
}

SceneValues SceneValues::Child(const std::string& key) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        // The empty view still carries the full path, so a required key missing below an absent
        // "board" is reported as "board.name" and not just "name".
        return SceneValues(EmptyObject(), source_, KeyPath(key));
    }
    if (!value->is_object()) {
        Fail(key, "an object {...}", value);
    }
    return SceneValues(*value, source_, KeyPath(key));
}

std::vector<SceneValues> SceneValues::Objects(const std::string& key, bool required) const {
    std::vector<SceneValues> result;
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        if (required) {
            Fail(key, "an array of objects");
        }
        return result;
    }
    if (!value->is_array()) {
        Fail(key, "an array of objects", value);
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        // Items are named by their position from 0, as in "levels[2]", and keys read from the item
        // extend that to "levels[2].name".
        const std::string itemPath = KeyPath(key) + "[" + std::to_string(i) + "]";
        if (!(*value)[i].is_object()) {
            throw SceneDataError(source_ + ": \"" + itemPath +
                                 "\" should be an object {...}; got " + Shown((*value)[i]));
        }
        result.emplace_back((*value)[i], source_, itemPath);
    }
    return result;
}

float SceneValues::Float(const std::string& key, float fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_number() || !std::isfinite(value->get<double>())) {
        Fail(key, "a number", value);
    }
    return value->get<float>();
}

// The range applies to the fallback too: an absent key with a fallback outside [min, max] fails as
// missing. The ranged Int differs, as it returns its fallback unchecked.
float SceneValues::Float(const std::string& key, float fallback, float min, float max) const {
    const float result = Float(key, fallback);
    if (result < min || result > max) {
        std::ostringstream should;
        should << "a number from " << min << " to " << max;
        Fail(key, should.str(), Find(key));
    }
    return result;
}

int SceneValues::Int(const std::string& key, int fallback) const {
    return Int(key, fallback, INT32_MIN, INT32_MAX);
}

int SceneValues::Int(const std::string& key, int fallback, int min, int max) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    const std::string should =
        "an integer from " + std::to_string(min) + " to " + std::to_string(max);
    // Goes by how the number is written: 3 passes, while 3.0 is held as a floating-point value and
    // is refused.
    if (!value->is_number_integer()) {
        Fail(key, should, value);
    }
    // Read wider than int so that 3000000000 is seen as too large and refused before the narrowing
    // cast.
    const long long number = value->get<long long>();
    if (number < min || number > max) {
        Fail(key, should, value);
    }
    return static_cast<int>(number);
}

bool SceneValues::Bool(const std::string& key, bool fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_boolean()) {
        Fail(key, "true or false", value);
    }
    return value->get<bool>();
}

std::string SceneValues::String(const std::string& key, const std::string& fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_string()) {
        Fail(key, "a text in quotes", value);
    }
    return value->get<std::string>();
}

// Presence is tested first, so the fallback handed to String is never returned; String is left to
// check the kind.
std::string SceneValues::RequiredString(const std::string& key) const {
    if (!Has(key)) {
        Fail(key, "a text in quotes");
    }
    return String(key, "");
}

// One bad item fails the whole list, and the message shows the whole list. An empty array is a
// present value and gives an empty result, not the fallback.
std::vector<float> SceneValues::Floats(const std::string& key,
                                       const std::vector<float>& fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_array()) {
        Fail(key, "an array of numbers", value);
    }
    std::vector<float> result;
    for (const auto& item : *value) {
        if (!item.is_number() || !std::isfinite(item.get<double>())) {
            Fail(key, "an array of numbers", value);
        }
        result.push_back(item.get<float>());
    }
    return result;
}

std::vector<int> SceneValues::Ints(const std::string& key, const std::vector<int>& fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    if (!value->is_array()) {
        Fail(key, "an array of integers", value);
    }
    std::vector<int> result;
    for (const auto& item : *value) {
        if (!item.is_number_integer()) {
            Fail(key, "an array of integers", value);
        }
        result.push_back(item.get<int>());
    }
    return result;
}

glm::vec2 SceneValues::Vec2(const std::string& key, glm::vec2 fallback) const {
    // Absence is settled here, so an empty list from Floats below can only mean the data holds [],
    // which the size test refuses. IVec2, Vec3 and Colour work the same way.
    if (!Has(key)) {
        return fallback;
    }
    const std::vector<float> v = Floats(key, {});
    if (v.size() != 2) {
        Fail(key, "two numbers [x, y]", Find(key));
    }
    return {v[0], v[1]};
}

glm::ivec2 SceneValues::IVec2(const std::string& key, glm::ivec2 fallback, int min, int max) const {
    if (!Has(key)) {
        return fallback;
    }
    const std::vector<int> v = Ints(key, {});
    // The size is tested first, so a short list fails before v[0] or v[1] is read.
    if (v.size() != 2 || v[0] < min || v[1] < min || v[0] > max || v[1] > max) {
        Fail(key,
             "two integers [x, y], each from " + std::to_string(min) + " to " + std::to_string(max),
             Find(key));
    }
    return {v[0], v[1]};
}

glm::vec3 SceneValues::Vec3(const std::string& key, glm::vec3 fallback) const {
    if (!Has(key)) {
        return fallback;
    }
    const std::vector<float> v = Floats(key, {});
    if (v.size() != 3) {
        Fail(key, "three numbers [x, y, z]", Find(key));
    }
    return {v[0], v[1], v[2]};
}

glm::vec4 SceneValues::Colour(const std::string& key, glm::vec4 fallback) const {
    if (!Has(key)) {
        return fallback;
    }
    const std::vector<float> v = Floats(key, {});
    // This is also true for an empty list, which is left to the size test to refuse.
    const bool inRange = std::all_of(v.begin(), v.end(), [](float c) { return c >= 0 && c <= 1; });
    if ((v.size() != 3 && v.size() != 4) || !inRange) {
        Fail(key, "a colour [r, g, b] or [r, g, b, a] with parts from 0 to 1", Find(key));
    }
    // With three parts the colour is opaque: [1, 0, 0] gives (1, 0, 0, 1).
    return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
}

std::vector<glm::vec3> SceneValues::Vec3s(const std::string& key) const {
    const nlohmann::json* value = Find(key);
    std::vector<glm::vec3> result;
    if (value == nullptr) {
        return result;
    }
    if (!value->is_array()) {
        Fail(key, "an array of [x, y, z] points", value);
    }
    for (const auto& item : *value) {
        const bool good = item.is_array() && item.size() == 3 &&
                          std::all_of(item.begin(), item.end(), [](const nlohmann::json& n) {
                              return n.is_number() && std::isfinite(n.get<double>());
                          });
        if (!good) {
            // Shows the offending point rather than the whole array, which could be cut off before
            // reaching it.
            Fail(key, "an array of [x, y, z] points", &item);
        }
        result.emplace_back(item[0].get<float>(), item[1].get<float>(), item[2].get<float>());
    }
    return result;
}

engine::Curve SceneValues::Curve(const std::string& key, const engine::Curve& fallback) const {
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return fallback;
    }
    try {
        // The file and key are passed as the name of the curve for its errors, and the catch turns
        // those into the same error type the other readers throw.
        return engine::Curve::FromJson(*value, source_ + ": \"" + KeyPath(key) + "\"");
    } catch (const std::invalid_argument& error) {
        throw SceneDataError(error.what());
    }
}

// The check covers the fallback as well, so callers may read the first or last key of the result
// without testing for one.
engine::Curve SceneValues::KeyedCurve(const std::string& key, const engine::Curve& fallback) const {
    engine::Curve curve = Curve(key, fallback);
    if (curve.Empty()) {
        Fail(key, "a curve with at least one key, e.g. [[0, 1], [1, 4]]", Find(key));
    }
    return curve;
}

std::uint32_t SceneValues::LayerMask(const std::string& key, std::uint32_t fallback) const {
    if (!Has(key)) {
        return fallback;
    }
    std::uint32_t mask = 0;
    // Each number sets one bit: [8] gives 256 and [0, 3] gives 9. Repeats change nothing, and an
    // empty list gives mask 0, not the fallback. The limit of 31 keeps the shift within the 32
    // bits of the mask.
    for (int layer : Ints(key, {})) {
        if (layer < 0 || layer > 31) {
            Fail(key, "a list of layer numbers from 0 to 31", Find(key));
        }
        mask |= 1u << layer;
    }
    return mask;
}

nlohmann::json LoadSceneJson(const std::string& path) {
    std::string text;
    try {
        text = engine::ReadInputFile(path, MAX_SCENE_DATA_BYTES, "the scene data");
    } catch (const engine::InputFileUnreadable& error) {
        throw SceneDataError(error.what());
    }
    nlohmann::json root;
    try {
        root = engine::ParseJsonText(text);
    } catch (const engine::JsonTextError& error) {
        throw SceneDataError(path + ": not valid JSON: " + error.what());
    }
    // Stricter than the SceneValues constructor, which would take a file holding just null as an
    // empty object and so run on defaults alone.
    if (!root.is_object()) {
        throw SceneDataError(path + ": the scene data should be one JSON object {...}");
    }
    return root;
}

}  // namespace game
