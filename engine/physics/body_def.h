#pragma once

// engine/physics/: Physics: body definitions and ids, the layer matrix, contact and trigger events
// and the physics world interface; Bullet is in physics/bullet, the bridge to the scene in
// physics/scene.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The collider of a body, centred on the body's position.
struct BodyShape {
    enum class Kind { Box, Capsule };

    Kind kind = Kind::Box;
    glm::vec3 halfExtents{0.5f};  // Box: half its size on each local axis, world units.
    float radius = 0.5f;          // Capsule: radius of its caps, world units.
    float height = 2.0f;          // Capsule: full height along local Y, caps included, world units.

    static BodyShape Box(glm::vec3 halfExtents) { return {Kind::Box, halfExtents, 0.5f, 2.0f}; }
    static BodyShape Capsule(float radius, float height) {
        return {Kind::Capsule, glm::vec3{0.5f}, radius, height};
    }
};

// Everything a body is created from. The defaults give a dynamic 1 kg unit box at the origin on
// layer 0.
//
// Motion: a body with mass 0 that is not kinematic is static (ground, walls). A kinematic body
// ignores forces and contacts and moves only by SetPosition or by the velocity it is given; it
// keeps its mass for when it is switched to dynamic. A trigger reports bodies entering, staying
// in and leaving its volume and never pushes anything; mass and kinematic do not apply to it,
// and it moves only by SetPosition/SetRotation.
struct BodyDef {
    BodyShape shape;
    float mass = 1.0f;  // kg; 0 with kinematic off makes a static body.
    bool kinematic = false;
    bool trigger = false;
    int layer = 0;  // 0..31; which layers it meets is the world's layer matrix.

    glm::vec3 position{0.0f};                    // World units.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // Identity.
    glm::vec3 linearVelocity{0.0f};              // World units per second.
    glm::vec3 angularVelocity{0.0f};             // Radians per second, world axes.

    float friction = 0.5f;
    float restitution = 0.0f;      // 0 = no bounce, 1 = perfectly elastic.
    float linearDamping = 0.0f;    // Fraction of linear velocity lost per second.
    float angularDamping = 0.05f;  // Fraction of angular velocity lost per second.

    glm::bvec3 lockPosition{false};  // World axes along which the body never moves (dynamic).
    glm::bvec3 lockRotation{false};  // World axes about which the body never turns (dynamic).

    // Meets no other body and no trigger: only ray casts see it (a plane to drag a finger over).
    bool rayOnly = false;
    void* user = nullptr;  // The owner's tag, handed back in events and ray hits.
};

}  // namespace engine
