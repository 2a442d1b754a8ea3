#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace bench {

// The same moving board for both sides of the comparison: where the vehicles start and how
// they are kicked, so both worlds do the same work.
struct BoardLoad {
    // A board with room for `count` top-grade vehicles (they never merge, so the count holds).
    static BoardLoad For(int count);

    int vehicles = 16;
    glm::vec3 half{3.2f, 0.0f, 7.5f};        // half the arena inside its walls, world units
    glm::vec3 size{1.085f, 0.715f, 1.605f};  // one top-grade vehicle, world units
    float mass = 4.6f;                       // kg
    int kickEvery = 30;                      // frames between kicks

    // How the bodies feel, as in the scene data, so both worlds solve the same contacts.
    float friction = 0.4f;
    float restitution = 0.2f;
    float linearDamping = 0.4f;
    float angularDamping = 0.8f;
    bool upright = true;  // vehicles turn only about the vertical
    float wallFriction = 0.2f;
    float wallBounce = 0.35f;
    float groundFriction = 0.6f;

    std::vector<glm::vec3> StartPositions() const;
    // The velocity given to vehicle i at a kick in frame f, world units per second.
    glm::vec3 Kick(int i, long long frame) const;
};

}  // namespace bench
