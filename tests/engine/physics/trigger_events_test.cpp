/*
 * Checks which trigger events the physics world reports while bodies pass through, sit in or
 * vanish from a trigger box. The fixture spawns one trigger in a world without gravity, and the
 * tests spawn bodies around it, step the world and read the events gathered in the events list.
 * That list grows from step to step, so a test that looks at only part of it keeps an index or
 * empties it between passes.
 */
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::testing {
namespace {

class TriggerEvents : public PhysicsFixture {
protected:
    TriggerEvents() {
        // Without gravity a body spawned at rest stays at its place, and the crossing body keeps
        // its height of 3 all the way.
        world.SetGravity({0.0f, 0.0f, 0.0f});
        BodyDef def;
        def.trigger = true;
        def.shape = BodyShape::Box({1.0f, 1.0f, 1.0f});
        def.user = &triggerOwner;
        trigger = Spawn({0.0f, 3.0f, 0.0f}, def);
    }

    // The phases reported so far for body, in order, with the step each came in.
    struct Report {
        TriggerPhase phase;
        int step;
    };
    std::vector<Report> reports;
    // The events carry no step number, so after each step the ones past seen are copied with the
    // current step, and seen moves to the end of the list.
    void StepAndRecord(int steps) {
        StepFor(steps, [this](int step) {
            for (std::size_t i = seen; i < events.triggers.size(); ++i) {
                reports.push_back({events.triggers[i].phase, step});
            }
            seen = events.triggers.size();
        });
    }

    // Only its address matters: it is the user pointer that events must hand back for the trigger.
    int triggerOwner = 0;
    BodyId trigger;
    std::size_t seen = 0;
};

// A unit box crossing the 2-unit trigger at 3 units per second: inside from about x = -1.5 to
// x = 1.5, one second of steps.
TEST_F(TriggerEvents, BodyCrossingReportsEnterThenStayEachStepThenExit) {
    for (const bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        reports.clear();
        // Skips whatever the earlier pass left in the list, so that reports holds this body's
        // events alone.
        seen = events.triggers.size();
        BodyDef def;
        def.kinematic = kinematic;
        def.linearVelocity = {3.0f, 0.0f, 0.0f};
        const BodyId body = Spawn({-3.0f, 3.0f, 0.0f}, def);

        StepAndRecord(120);

        ASSERT_GE(reports.size(), 3u);
        EXPECT_EQ(reports.front().phase, TriggerPhase::Enter);
        // From x = -3 to -1.5 is 1.5 units, half a second at 3 units per second or 30 steps;
        // leaving at x = 1.5 comes after 4.5 units, at step 90. One step of slack covers how
        // touching edges are counted.
        EXPECT_NEAR(reports.front().step, 30, 1);
        EXPECT_EQ(reports.back().phase, TriggerPhase::Exit);
        EXPECT_NEAR(reports.back().step, 90, 1);
        // The first and last reports are left out. Report i must come i steps after the Enter, so
        // a skipped step or two reports in one step both fail.
        for (std::size_t i = 1; i + 1 < reports.size(); ++i) {
            EXPECT_EQ(reports[i].phase, TriggerPhase::Stay) << "report " << i;
            EXPECT_EQ(reports[i].step, reports.front().step + static_cast<int>(i))
                << "one Stay per step";
        }
        const TriggerEvent& last = events.triggers.back();
        EXPECT_EQ(last.trigger, trigger);
        EXPECT_EQ(last.other, body);
        EXPECT_EQ(last.triggerUser, &triggerOwner);
        EXPECT_GT(world.Position(body).x, 2.9f) << "a trigger must not hold a body back";
        world.RemoveBody(body);
    }
}

TEST_F(TriggerEvents, NothingIsReportedForBodiesThatAreNotInside) {
    struct Case {
        std::string name;
        glm::vec3 position;
        BodyDef def;
    };
    BodyDef onOtherLayer;
    onOtherLayer.layer = 6;
    BodyDef staticBox;
    staticBox.mass = 0.0f;
    const Case cases[] = {
        // Beside the trigger's turned corner: the bounding boxes overlap, the shapes do not.
        {"bounding boxes only", {1.35f, 3.0f, 1.35f}, BodyDef{}},
        {"layer off", {0.0f, 3.0f, 0.0f}, onOtherLayer},
        {"static body", {0.0f, 3.0f, 0.0f}, staticBox},
    };
    // Turned by 45 degrees, the trigger reaches 1.41 along x and z, but its sides run along |x| +
    // |z| = 1.41. The box at 1.35 has its nearest corner at (0.85, 0.85), a sum of 1.7, so it
    // stays outside; the one at 0.9 has a corner at (0.4, 0.4), well inside.
    world.SetRotation(trigger, glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    world.SetLayerCollision(0, 6, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BodyId body = Spawn(c.position, c.def);
        StepFor(10);
        EXPECT_TRUE(events.triggers.empty());
        world.RemoveBody(body);
    }
    // The turned trigger still sees a body that does reach into it.
    Spawn({0.9f, 3.0f, 0.9f});
    StepFor(1);
    EXPECT_EQ(events.triggers.size(), 1u);
}

TEST_F(TriggerEvents, RemovingEitherSideWhileInsideReportsExit) {
    // The trigger is removed in the last pass, because the fixture spawns only one.
    for (const bool removeTrigger : {false, true}) {
        SCOPED_TRACE(removeTrigger ? "trigger removed" : "body removed");
        int bodyOwner = 0;
        BodyDef def;
        def.user = &bodyOwner;
        const BodyId body = Spawn({0.0f, 3.0f, 0.0f}, def);
        StepFor(3);
        ASSERT_EQ(events.triggers.back().phase, TriggerPhase::Stay);

        world.RemoveBody(removeTrigger ? trigger : body);

        // Taken before any further step, so the Exit must come from the removal itself.
        const PhysicsEvents removal = world.TakeEvents();
        ASSERT_EQ(removal.triggers.size(), 1u);
        EXPECT_EQ(removal.triggers[0].phase, TriggerPhase::Exit);
        EXPECT_EQ(removal.triggers[0].otherUser, &bodyOwner);
        StepFor(3);
        // The Exit went into removal, so this list still ends with the Stay from before it; a
        // second Exit would now be its last entry.
        EXPECT_EQ(events.triggers.back().phase, TriggerPhase::Stay) << "nothing after exit";
        if (removeTrigger) {
            world.RemoveBody(body);
        }
        events = {};
    }
}

TEST_F(TriggerEvents, SwitchingKinematicInsideKeepsTheBodyInside) {
    const BodyId body = Spawn({0.0f, 3.0f, 0.0f});
    StepFor(2);
    world.SetKinematic(body, true);
    StepFor(2);

    // Two steps as a dynamic body give Enter and Stay, two as a kinematic one give Stay twice. An
    // Exit and a new Enter at the switch would break the count or the phases.
    ASSERT_EQ(events.triggers.size(), 4u);
    EXPECT_EQ(events.triggers[0].phase, TriggerPhase::Enter);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(events.triggers[i].phase, TriggerPhase::Stay);
    }
}

}  // namespace
}  // namespace engine::testing
