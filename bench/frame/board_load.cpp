#include "bench/frame/board_load.h"

#include <cmath>

#include "game/scene_data/scene_values.h"

namespace bench {
namespace {

// Room a vehicle takes on the board at the start: its footprint with a gap on every side.
constexpr float PITCH_X = 1.5f;     // times the vehicle's width
constexpr float PITCH_Z = 1.4f;     // times its length
constexpr float KICK_SPEED = 6.0f;  // world units per second

int Columns(const BoardLoad& load) {
    return static_cast<int>(load.sizeI.x / (load.size.x * PITCH_X));
}

// Rows fit in the far two thirds of the play area: the near third, with the launch area and the
// explosion area, is left to the game's own vehicle.
int Rows(const BoardLoad& load) {
    return static_cast<int>(load.sizeI.z * (2.0f / 3.0f) / (load.size.z * PITCH_Z));
}

}  // namespace

BoardLoad BoardLoad::Read(const std::string& scenePath, int count) {
    const nlohmann::json data = game::LoadSceneJson(scenePath);
    const game::SceneValues scene(data, scenePath);
    BoardLoad load;
    load.vehicles = count;
    const game::SceneValues world = scene.Child("world");
    load.position = world.Vec3("position", load.position);
    load.sizeI = world.Vec3("sizeI", load.sizeI);
    load.sizeO = world.Vec3("sizeO", load.sizeO);
    load.wallFriction = world.Float("wallFriction", 0.2f);
    load.wallBounce = world.Float("wallBounce", 0.3f);
    load.groundFriction = world.Float("groundFriction", 0.6f);

    const game::SceneValues vehicles = scene.Child("vehicles");
    const std::vector<game::SceneValues> grades = vehicles.Objects("grades", true);
    const game::SceneValues& top = grades.back();
    load.size = top.Vec3("size", load.size);
    load.mass = top.Float("mass", load.mass);
    const game::SceneValues body = vehicles.Child("body");
    load.friction = body.Float("friction", 0.5f);
    load.restitution = body.Float("restitution", 0.0f);
    load.linearDamping = body.Float("linearDamping", 0.0f);
    load.angularDamping = body.Float("angularDamping", 0.0f);
    load.upright = body.Bool("upright", load.upright);

    // Widen the floor, walls and all, in steps of a tenth until the rows hold every vehicle.
    const glm::vec3 walls = load.sizeO - load.sizeI;
    const glm::vec3 floor = load.sizeI;
    for (float scale = 1.0f; Columns(load) * Rows(load) < count; scale += 0.1f) {
        load.sizeI = {floor.x * scale, floor.y, floor.z * scale};
        load.sizeO = load.sizeI + walls;
    }
    return load;
}

nlohmann::json BoardLoad::Widened(nlohmann::json scene) const {
    scene["world"]["position"] = {position.x, position.y, position.z};
    scene["world"]["sizeI"] = {sizeI.x, sizeI.y, sizeI.z};
    scene["world"]["sizeO"] = {sizeO.x, sizeO.y, sizeO.z};
    return scene;
}

std::vector<glm::vec3> BoardLoad::StartPositions() const {
    std::vector<glm::vec3> positions;
    const float pitchX = size.x * PITCH_X;
    const float pitchZ = size.z * PITCH_Z;
    const int columns = Columns(*this);
    const float left = position.x - sizeI.x * 0.5f;
    const float far = position.z + sizeI.z * 0.5f;
    for (int i = 0; i < vehicles; ++i) {
        const int x = i % columns;
        const int z = i / columns;
        positions.emplace_back(left + pitchX * (static_cast<float>(x) + 0.5f),
                               position.y + size.y * 0.5f + 0.01f,
                               far - pitchZ * (static_cast<float>(z) + 0.5f));
    }
    return positions;
}

glm::vec3 BoardLoad::Kick(int i, long long frame) const {
    const float angle = static_cast<float>(i * 37 + frame / kickEvery * 11) * 0.7f;
    return {std::cos(angle) * KICK_SPEED, 0.0f, std::sin(angle) * KICK_SPEED};
}

}  // namespace bench
