#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bench {

// The same moving board for both sides of the comparison, read from the game's scene data: the
// play area's walls, the top-grade vehicle's box and mass, how bodies feel, where the vehicles
// start and how they are kicked, so that both worlds do the same work.
struct BoardLoad {
    // `count` top-grade vehicles (they never merge, so the count holds) in the play area of the
    // scene data at scenePath, widened where they would not fit.
    static BoardLoad Read(const std::string& scenePath, int count);

    int vehicles = 16;
    int kickEvery = 30;  // frames between kicks: half a second, inside the explosion area's grace

    // The play area, as the scene data's "world" gives it once widened: world units.
    glm::vec3 position{0.0f};  // middle of its floor
    glm::vec3 sizeI{1.0f};     // inside the walls
    glm::vec3 sizeO{1.0f};     // outside the walls
    float wallFriction = 0.0f;
    float wallBounce = 0.0f;
    float groundFriction = 0.0f;

    // The top grade's body.
    glm::vec3 size{1.0f};  // world units
    float mass = 1.0f;     // kg
    float friction = 0.0f;
    float restitution = 0.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
    bool upright = true;  // vehicles turn only about the vertical

    // The scene data with "world" set to this play area.
    nlohmann::json Widened(nlohmann::json scene) const;
    // Rows of vehicles from the far wall toward the launch area, a body's length apart.
    std::vector<glm::vec3> StartPositions() const;
    // The velocity given to vehicle i at a kick in frame f, world units per second.
    glm::vec3 Kick(int i, long long frame) const;
};

}  // namespace bench
