/*
 * Two boards are built alike and stepped in lockstep, then their final poses are compared bit for
 * bit and their event totals by number. The constructor fixes the order in which bodies are made,
 * Step launches the car at a set frame, and State lists poses in creation order, so equal offsets
 * in two states mean the same body. Two last checks make sure that the board moved and that events
 * occurred, since two idle worlds would also agree.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// A small board in motion: a stack of boxes, a capsule launched into it, a kinematic pusher
// sweeping through, and a trigger the bodies cross.
class Board {
public:
    Board() {
        BodyDef def;
        def.shape = BodyShape::Box({20.0f, 0.5f, 20.0f});
        def.mass = 0.0f;
        def.position = {0.0f, -0.5f, 0.0f};
        bodies_.push_back(world.CreateBody(def));
        for (int i = 0; i < 9; ++i) {
            BodyDef box;
            // Three columns of three unit boxes, 0.01 apart sideways and touching upwards: i = 4
            // gives x = 1.01, y = 1.5.
            box.position = {static_cast<float>(i % 3) * 1.01f, 0.5f + static_cast<float>(i / 3),
                            0.0f};
            bodies_.push_back(world.CreateBody(box));
        }
        BodyDef pusher;
        pusher.kinematic = true;
        pusher.position = {-4.0f, 0.5f, 2.0f};
        // After 4 of the run's 5 seconds this brings the pusher to x = 2, z = 0, in line with the
        // stack.
        pusher.linearVelocity = {1.5f, 0.0f, -0.5f};
        pusher.angularVelocity = {0.0f, 1.0f, 0.0f};
        bodies_.push_back(world.CreateBody(pusher));
        BodyDef area;
        area.trigger = true;
        area.shape = BodyShape::Box({1.0f, 1.0f, 1.0f});
        area.position = {3.0f, 1.0f, 0.0f};
        bodies_.push_back(world.CreateBody(area));
        BodyDef car;
        car.shape = BodyShape::Capsule(0.4f, 1.6f);
        car.kinematic = true;
        car.position = {1.0f, 0.8f, -6.0f};
        // The quarter turn about x lays the capsule's local y axis along z, the direction of the
        // launch.
        car.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
        car_ = world.CreateBody(car);
        bodies_.push_back(car_);
    }

    void Step(int frame) {
        if (frame == 20) {
            // The switch leaves the body at rest, so the velocity has to be set after it.
            world.SetKinematic(car_, false);
            world.SetLinearVelocity(car_, {0.0f, 1.0f, 12.0f});
        }
        world.Step();
        const PhysicsEvents events = world.TakeEvents();
        eventCount += events.contacts.size() + events.triggers.size();
    }

    // Every body's position and rotation, as raw floats.
    std::vector<float> State() const {
        std::vector<float> state;
        for (const BodyId body : bodies_) {
            const glm::vec3 p = world.Position(body);
            const glm::quat q = world.Rotation(body);
            // Seven floats a body; with 13 bodies a state holds 91.
            state.insert(state.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
        return state;
    }

    PhysicsWorld world;
    std::size_t eventCount = 0;

private:
    std::vector<BodyId> bodies_;
    BodyId car_;
};

TEST(PhysicsDeterminism, SameBoardSteppedInFreshWorldsEndsBitIdentical) {
    Board first;
    Board second;
    const std::vector<float> start = first.State();
    // Stepped in turns, so any state the two worlds shared would show.
    for (int frame = 0; frame < 300; ++frame) {
        first.Step(frame);
        second.Step(frame);
    }

    const std::vector<float> a = first.State();
    const std::vector<float> b = second.State();
    // memcmp below reads a.size() floats from both arrays, so a difference in length has to end
    // the test here.
    ASSERT_EQ(a.size(), b.size());
    // Comparing bytes is stricter than comparing values: it also tells 0.0 from -0.0.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
    EXPECT_EQ(first.eventCount, second.eventCount);
    EXPECT_NE(std::memcmp(a.data(), start.data(), a.size() * sizeof(float)), 0)
        << "the board should have moved";
    EXPECT_GT(first.eventCount, 10u);
}

}  // namespace
}  // namespace engine
