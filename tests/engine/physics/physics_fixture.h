#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace engine::testing {

// A real Bullet world with a static ground whose top face is the plane y = 0, and helpers to
// spawn bodies and step while keeping every event:
//     BodyId box = Spawn({0, 2, 0});
//     StepFor(60);
class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr int GROUND_LAYER = 0;

    PhysicsFixture() {
        BodyDef def;
        def.shape = BodyShape::Box({50.0f, 0.5f, 50.0f});
        def.mass = 0.0f;
        def.position = {0.0f, -0.5f, 0.0f};
        def.layer = GROUND_LAYER;
        ground = world.CreateBody(def);
    }

    // A body made from def (a dynamic unit box unless told otherwise) at position.
    BodyId Spawn(glm::vec3 position, BodyDef def = {}) {
        def.position = position;
        return world.CreateBody(def);
    }

    // Steps the world, appending its events to `events` and calling after(step) after each step.
    template <typename After>
    void StepFor(int steps, After after) {
        for (int step = 0; step < steps; ++step) {
            world.Step();
            PhysicsEvents taken = world.TakeEvents();
            events.contacts.insert(events.contacts.end(), taken.contacts.begin(),
                                   taken.contacts.end());
            events.triggers.insert(events.triggers.end(), taken.triggers.begin(),
                                   taken.triggers.end());
            after(step);
        }
    }
    void StepFor(int steps) {
        StepFor(steps, [](int) {});
    }

    // How many of the contacts so far involve body.
    int ContactsOf(BodyId body) const {
        return static_cast<int>(std::count_if(events.contacts.begin(), events.contacts.end(),
                                              [body](const ContactEvent& contact) {
                                                  return contact.a == body || contact.b == body;
                                              }));
    }

    PhysicsWorld world;
    BodyId ground;
    PhysicsEvents events;
};

}  // namespace engine::testing
