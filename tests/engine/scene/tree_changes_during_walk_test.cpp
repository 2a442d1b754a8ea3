/*
 * Builds a small tree whose middle node changes that tree from inside one of its own hooks, then
 * counts how often the hooks around it ran. Build lays out a parent with three children, and
 * running frames or calling SetActive or Destroy on the parent sets off the walk under test.
 * Counter adds to a Hooks tally held by the test, while Changer runs the test's change when its
 * chosen hook fires. The parameterised tests grow the tree during the walk; the single tests move,
 * reactivate or destroy nodes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/scene.h"
#include "tests/support/scene_fixture.h"

namespace engine {
namespace {

// Hooks may change the tree that the scene is walking to deliver them: add nodes and behaviours
// beside themselves, move or destroy their siblings. The walk must neither touch freed memory
// (the address sanitizer stage runs these) nor skip or repeat a hook of the nodes it still holds.

struct Hooks {
    int start = 0;
    int disable = 0;
    int enable = 0;
    int destroy = 0;
};

// The counts go to a tally outside the behaviour, so a test can still read them once the node is
// destroyed.
class Counter : public Behaviour {
public:
    explicit Counter(Hooks& hooks) : hooks_(hooks) {}
    void Start() override { ++hooks_.start; }
    void OnDisable() override { ++hooks_.disable; }
    void OnEnable() override { ++hooks_.enable; }
    void OnDestroy() override { ++hooks_.destroy; }

private:
    Hooks& hooks_;
};

enum class Hook { Start, Disable, Enable, RoutineStep, Destroy };

// Runs `change` from one hook of its node.
class Changer : public Behaviour {
public:
    Changer(Hook hook, std::function<void(Node&)> change)
        : hook_(hook), change_(std::move(change)) {}
    void Start() override {
        if (hook_ == Hook::Start) {
            change_(node());
        }
        // Start only launches the routine here; the change itself waits for a later step of it.
        if (hook_ == Hook::RoutineStep) {
            StartRoutine(ChangeNextFrame());
        }
    }
    void OnDisable() override { Run(Hook::Disable); }
    void OnEnable() override { Run(Hook::Enable); }
    void OnDestroy() override { Run(Hook::Destroy); }

private:
    // Each of the three hooks above passes its own name, so only the one chosen at construction
    // makes the change. It does so every time that hook fires, not just the first.
    void Run(Hook hook) {
        if (hook == hook_) {
            change_(node());
        }
    }
    Routine ChangeNextFrame() {
        co_await NextFrame{};
        change_(node());
    }
    Hook hook_;
    std::function<void(Node&)> change_;
};

// Enough new nodes and behaviours to make every vector they go into grow.
constexpr int kMany = 40;

// The new nodes go into the child list that holds this node itself: after one call the parent
// built below has 3 + 40 = 43 children.
void AddSiblings(Node& self) {
    for (int i = 0; i < kMany; ++i) {
        self.Parent()->CreateChild("added");
    }
}

void AddBehavioursBeside(Node& self) {
    // Static because the added Counters keep a reference to it after this function returns. Its
    // counts pile up over the cases and are not checked.
    static Hooks ignored;
    for (int i = 0; i < kMany; ++i) {
        self.AddBehaviour<Counter>(ignored);
    }
}

class TreeChangeTest : public testing_support::SceneFixture {
protected:
    // parent > [first, changer, last], each sibling with a Counter; the changer also carries one
    // Counter before and after its Changer.
    void Build(Hook hook, std::function<void(Node&)> change) {
        // Creation order matters: in child order, first comes ahead of the changer and last behind
        // it, so both sides of the change are covered.
        parent = &scene.CreateNode("parent");
        first = &parent->CreateChild("first");
        first->AddBehaviour<Counter>(firstHooks);
        changer = &parent->CreateChild("changer");
        changer->AddBehaviour<Counter>(beforeHooks);
        // Placed between two Counters so that the node's own behaviour list also has an entry on
        // either side of the change.
        changer->AddBehaviour<Changer>(hook, std::move(change));
        changer->AddBehaviour<Counter>(afterHooks);
        last = &parent->CreateChild("last");
        last->AddBehaviour<Counter>(lastHooks);
    }

    Node* parent = nullptr;
    Node* first = nullptr;
    Node* changer = nullptr;
    Node* last = nullptr;
    Hooks firstHooks, beforeHooks, afterHooks, lastHooks;
};

struct GrowCase {
    const char* name;
    void (*change)(Node&);
};

// Each test of this suite runs twice: once adding nodes beside the changer, once adding behaviours
// to it.
class HookGrowsTheTree : public TreeChangeTest, public testing::WithParamInterface<GrowCase> {};

TEST_P(HookGrowsTheTree, OnDisableStillReachesEverySiblingOnce) {
    Build(Hook::Disable, GetParam().change);
    Frames(1);
    parent->SetActive(false);
    for (const Hooks* hooks : {&firstHooks, &beforeHooks, &afterHooks, &lastHooks}) {
        EXPECT_EQ(hooks->disable, 1);
    }
    // ChildCount is read after the walk, so nodes the hook created are checked too: they must come
    // out inactive like the rest.
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        EXPECT_FALSE(parent->Child(i).ActiveInHierarchy()) << parent->Child(i).Name();
    }
}

TEST_P(HookGrowsTheTree, OnEnableStillReachesEverySiblingOnce) {
    Build(Hook::Enable, GetParam().change);
    Frames(1);
    parent->SetActive(false);
    // The tree grows during this second call. The expected count of 1 belongs to it alone, so
    // being created active must not count as an OnEnable.
    parent->SetActive(true);
    for (const Hooks* hooks : {&firstHooks, &beforeHooks, &afterHooks, &lastHooks}) {
        EXPECT_EQ(hooks->enable, 1);
    }
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        EXPECT_TRUE(parent->Child(i).ActiveInHierarchy()) << parent->Child(i).Name();
    }
}

TEST_P(HookGrowsTheTree, StartStillStartsEverySiblingOnce) {
    Build(Hook::Start, GetParam().change);
    // The extra frames would expose a Start that is delivered a second time.
    Frames(3);
    for (const Hooks* hooks : {&firstHooks, &beforeHooks, &afterHooks, &lastHooks}) {
        EXPECT_EQ(hooks->start, 1);
    }
}

TEST_P(HookGrowsTheTree, ARoutineStepCanGrowTheTree) {
    Build(Hook::RoutineStep, GetParam().change);
    Frames(3);
    // Build leaves three children and three behaviours on the changer, 6 together. Adding 40 of
    // either kind gives 46, so one sum serves both cases.
    EXPECT_GT(parent->ChildCount() + changer->Behaviours().size(), 3u + 3u);
}

TEST_P(HookGrowsTheTree, OnDestroyStillReachesEverySiblingOnce) {
    Build(Hook::Destroy, GetParam().change);
    Frames(1);
    parent->Destroy();
    Frames(1);
    for (const Hooks* hooks : {&firstHooks, &beforeHooks, &afterHooks, &lastHooks}) {
        EXPECT_EQ(hooks->destroy, 1);
    }
    EXPECT_EQ(scene.Root().Find("parent"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Changes, HookGrowsTheTree,
                         testing::Values(GrowCase{"AddsSiblingNodes", AddSiblings},
                                         GrowCase{"AddsBehavioursBesideItself",
                                                  AddBehavioursBeside}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TreeChangeTest, ASiblingMovedAwayDuringOnDisableKeepsItsNewParentsState) {
    Build(Hook::Disable, [this](Node&) { last->SetParent(scene.Root()); });
    Frames(1);
    parent->SetActive(false);
    EXPECT_EQ(firstHooks.disable, 1);
    // last leaves before the walk gets to it and its new parent is active, so it is at no point
    // switched off.
    EXPECT_EQ(lastHooks.disable, 0);
    EXPECT_TRUE(last->ActiveInHierarchy());
    EXPECT_EQ(parent->ChildCount(), 2u);
}

TEST_F(TreeChangeTest, ASiblingMovedInDuringOnDisableIsDisabledOnceByTheMove) {
    Hooks strangerHooks;
    Node& stranger = scene.CreateNode("stranger");
    stranger.AddBehaviour<Counter>(strangerHooks);
    // The parent is already off when the stranger joins, so the move must disable it. The walk may
    // then meet it in the child list and must not disable it again.
    Build(Hook::Disable, [&stranger, this](Node&) { stranger.SetParent(*parent); });
    Frames(1);
    parent->SetActive(false);
    EXPECT_EQ(strangerHooks.disable, 1);
    EXPECT_FALSE(stranger.ActiveInHierarchy());
}

TEST_F(TreeChangeTest, AHookThatTurnsItsParentBackOnLeavesEveryNodeActive) {
    // This call runs inside the outer SetActive(false), and the inner, later request has to win.
    Build(Hook::Disable, [this](Node&) { parent->SetActive(true); });
    Frames(1);
    parent->SetActive(false);
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        EXPECT_TRUE(parent->Child(i).ActiveInHierarchy()) << parent->Child(i).Name();
    }
    // Every behaviour that was told it is off has been told it is on again.
    for (const Hooks* hooks : {&firstHooks, &beforeHooks, &afterHooks, &lastHooks}) {
        // Compares the two counts instead of expecting a fixed number, because a node the walk had
        // not reached may get neither hook: 0 and 0 is as good as 1 and 1.
        EXPECT_EQ(hooks->disable, hooks->enable);
    }
}

TEST_F(TreeChangeTest, ASiblingDestroyedByARoutineStepGoesAtTheEndOfThatFrame) {
    Build(Hook::RoutineStep, [this](Node&) { first->Destroy(); });
    // The first frame starts the nodes and the second resumes the routine, so the destroy is both
    // asked for and carried out within frame two.
    Frames(2);
    EXPECT_EQ(firstHooks.destroy, 1);
    EXPECT_EQ(parent->ChildCount(), 2u);
}

}  // namespace
}  // namespace engine
