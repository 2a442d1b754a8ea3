/*
 * Pins down how a scene runs its nodes and behaviours: the order of Start and Update, what a pause
 * does to clocks and routines, when destroyed nodes are freed, and how transforms follow their
 * parents. The tests build small trees on the fixture's scene, step it with Frames and compare
 * counters, node state or a shared log. Log entries come from two sides, some at once from a call
 * such as SetActive and others from inside a frame, so comparing the whole log also fixes the
 * order between the two.
 */
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "tests/support/scene_fixture.h"

namespace engine {
namespace {

using SceneTest = testing_support::SceneFixture;

// Writes what happens to it into a shared log.
class Recorder : public Behaviour {
public:
    // Reads node() while still being constructed, so a behaviour must already know its node before
    // its constructor body runs.
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {
        log_.push_back(name_ + ".construct:" + node().Name());
    }
    void Start() override { log_.push_back(name_ + ".start"); }
    void Update() override { log_.push_back(name_ + ".update"); }
    void OnDisable() override { log_.push_back(name_ + ".disable"); }
    void OnEnable() override { log_.push_back(name_ + ".enable"); }
    void OnDestroy() override { log_.push_back(name_ + ".destroy"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// The frame starts every waiting behaviour before it updates one, so "second.start" comes ahead of
// "first.update". The second frame adds updates only.
TEST_F(SceneTest, BehavioursStartOnceThenUpdateInCreationOrder) {
    std::vector<std::string> log;
    Node& a = scene.CreateNode("a");
    a.AddBehaviour<Recorder>(log, "first");
    scene.CreateNode("b").AddBehaviour<Recorder>(log, "second");
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first.construct:a", "second.construct:b",
                                             "first.start", "second.start", "first.update",
                                             "second.update", "first.update", "second.update"}));
}

// Counts its updates and wakes from a wait of one second of real time.
class Waiter : public Behaviour {
public:
    void Start() override { StartRoutine(WaitASecond()); }
    void Update() override { ++updates; }
    // The wait is measured on the scene's real time, which stands still during a pause, so the
    // tests below can compare the moment of waking with RealTime().
    Routine WaitASecond() {
        co_await WaitRealSeconds{1.0};
        woke = true;
    }
    int updates = 0;
    bool woke = false;
};

TEST_F(SceneTest, APausedSceneCountsFramesButItsClocksUpdatesAndRoutinesStandStill) {
    Waiter& waiter = scene.CreateNode("waiter").AddBehaviour<Waiter>();
    Frames(30);  // half a second
    const double realTime = scene.RealTime();
    const double gameTime = scene.GameTime();
    const int updates = waiter.updates;
    const auto frame = scene.FrameCount();
    PauseHold pause(scene);
    Frames(120);  // two seconds pass while paused
    // Frames are still counted while paused, so the frame count cannot stand in for elapsed time.
    EXPECT_EQ(scene.FrameCount(), frame + 120);
    EXPECT_EQ(scene.RealTime(), realTime);
    EXPECT_EQ(scene.GameTime(), gameTime);
    EXPECT_EQ(scene.DeltaTime(), 0.0f);
    EXPECT_EQ(waiter.updates, updates);
    EXPECT_FALSE(waiter.woke) << "the paused seconds do not count toward the wait";
    pause.Release();
    // 30 frames before the pause and 25 after make 55, or about 0.92 seconds: still short of the
    // one second waited for.
    Frames(25);
    EXPECT_FALSE(waiter.woke);
    EXPECT_NEAR(scene.RealTime(), realTime + 25 * kFrame, 1e-6);
    FramesUntil([&] { return waiter.woke; }, 10);
    // It woke one second of unpaused real time after it began, as if no pause had been.
    EXPECT_GE(scene.RealTime(), 1.0);
    // The wait begins inside the first frame rather than at time zero, so waking may come a little
    // after 1.0; three frames of slack cover that.
    EXPECT_LT(scene.RealTime(), 1.0 + 3 * kFrame);
}

// The window away: a pause taken and let go between two frames, with no frame in between.
TEST_F(SceneTest, TimeAwayWithoutFramesCountsForNothing) {
    Waiter& waiter = scene.CreateNode("waiter").AddBehaviour<Waiter>();
    Frames(30);  // half a second
    const double realTime = scene.RealTime();
    {
        // The hold ends with this block, before the next frame runs, so no frame ever sees the
        // scene paused. The scene must still notice that a pause took place.
        const PauseHold away(scene);
        realTime_ += 60.0;  // a minute away, no frames
    }
    Frames(1);
    // The first frame after the hold adds nothing to the clock, not even its own length; with the
    // minute counted, the wait would have ended here.
    EXPECT_NEAR(scene.RealTime(), realTime, 1e-9) << "the minute away is left out";
    EXPECT_FALSE(waiter.woke);
    FramesUntil([&] { return waiter.woke; }, 40);
    EXPECT_GE(scene.RealTime(), 1.0);
    EXPECT_LT(scene.RealTime(), 1.0 + 3 * kFrame);
}

// Each holder lets go of its own pause only: the scene runs once no hold is left.
TEST_F(SceneTest, TheScenePausesWhileAnyHoldLives) {
    Waiter& waiter = scene.CreateNode("waiter").AddBehaviour<Waiter>();
    Frames(1);
    PauseHold menu(scene);
    PauseHold away(scene);
    // Moving hands the pause over: the scene keeps the same number of holds, and `away` is left
    // with nothing to release.
    PauseHold moved = std::move(away);
    EXPECT_FALSE(away.Holds());
    away.Release();  // holds nothing: changes nothing
    EXPECT_TRUE(scene.Paused());
    moved.Release();
    moved.Release();  // a second release of the same hold changes nothing either
    EXPECT_TRUE(scene.Paused()) << "the menu still holds its pause";
    const int updates = waiter.updates;
    Frames(10);
    EXPECT_EQ(waiter.updates, updates);
    // Assigning over a hold must release the pause it had, or the scene would stay paused with no
    // holder left to free it.
    menu = PauseHold();  // letting go by assignment
    EXPECT_FALSE(scene.Paused());
    Frames(1);
    EXPECT_EQ(waiter.updates, updates + 1);
}

TEST_F(SceneTest, ABehaviourAddedDuringUpdateStartsNextFrame) {
    std::vector<std::string> log;
    struct Spawner : Behaviour {
        explicit Spawner(std::vector<std::string>& l) : log(l) {}
        void Update() override {
            // Without this flag a new child would be added in each frame and the log would never
            // settle.
            if (!spawned) {
                spawned = true;
                node().CreateChild("late").AddBehaviour<Recorder>(log, "late");
            }
        }
        std::vector<std::string>& log;
        bool spawned = false;
    };
    scene.CreateNode("spawner").AddBehaviour<Spawner>(log);
    Frames(1);
    // The new behaviour is constructed at once, but the frame that created it neither starts nor
    // updates it.
    EXPECT_EQ(log, (std::vector<std::string>{"late.construct:late"}));
    Frames(1);
    EXPECT_EQ(log.back(), "late.update");
}

// The frame loop calls Update on every class that has one of its own, however it is written.
TEST_F(SceneTest, EveryClassWithItsOwnUpdateIsUpdated) {
    struct CallsTheBase : Behaviour {
        void Update() override {
            Behaviour::Update();
            ++updates;
        }
        int updates = 0;
    };
    struct Updating : Behaviour {
        void Update() override { ++updates; }
        int updates = 0;
    };
    // Has no Update of its own but inherits one, so looking only at the most derived class would
    // miss it.
    struct InheritsItsUpdate : Updating {};
    struct NoUpdate : Behaviour {};
    Node& node = scene.CreateNode("node");
    auto& callsTheBase = node.AddBehaviour<CallsTheBase>();
    auto& inherits = node.AddBehaviour<InheritsItsUpdate>();
    node.AddBehaviour<NoUpdate>();
    Frames(3);
    // Exactly 3 also rules out a second call in the same frame.
    EXPECT_EQ(callsTheBase.updates, 3);
    EXPECT_EQ(inherits.updates, 3);
}

// Start and Update keep creation order however the behaviours came to take part: started late,
// switched off and on, or beside classes without an Update of their own.
TEST_F(SceneTest, StartAndUpdateFollowCreationOrderWhateverTheBehavioursWentThrough) {
    struct NoUpdate : Behaviour {};
    std::vector<std::string> log;
    Node& a = scene.CreateNode("a");
    auto& first = a.AddBehaviour<Recorder>(log, "a");
    scene.CreateNode("plain").AddBehaviour<NoUpdate>();
    Node& b = scene.CreateNode("b");
    b.SetActive(false);
    b.AddBehaviour<Recorder>(log, "b");
    auto& third = scene.CreateNode("c").AddBehaviour<Recorder>(log, "c");
    // `enabled` belongs to the behaviour alone: changing it logs no enable or disable here, unlike
    // SetActive on the node.
    third.enabled = false;
    Node& d = scene.CreateNode("d");
    d.AddBehaviour<Recorder>(log, "d");
    Frames(1);
    log.clear();
    // Logs "b.enable" right away, before the frame, so OnEnable can come ahead of the first Start.
    b.SetActive(true);
    third.enabled = true;
    Frames(1);
    // The late starters b and c start first, then all four update in creation order, with b and c
    // between a and d rather than at the end.
    EXPECT_EQ(log, (std::vector<std::string>{"b.enable", "b.start", "c.start", "a.update",
                                             "b.update", "c.update", "d.update"}));
    log.clear();
    first.enabled = false;
    b.SetActive(false);
    Frames(1);
    first.enabled = true;
    b.SetActive(true);
    // A destroyed node still takes part in the frame under way: "d.update" is logged once more
    // before "d.destroy" ends it.
    d.Destroy();
    Frames(1);
    // Neither a nor b logs a second start: switching off and on again resumes the updates only.
    EXPECT_EQ(log,
              (std::vector<std::string>{"b.disable", "c.update", "d.update", "b.enable", "a.update",
                                        "b.update", "c.update", "d.update", "d.destroy"}));
    log.clear();
    // Added after d was freed, e joins at the end and the order of the others stays as it was.
    scene.CreateNode("e").AddBehaviour<Recorder>(log, "e");
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"e.construct:e", "e.start", "a.update", "b.update",
                                             "c.update", "e.update"}));
}

// A Start that switches on a behaviour already passed over starts it in the next frame.
TEST_F(SceneTest, ABehaviourSwitchedOnByAStartStartsNextFrame) {
    struct SwitchesOn : Behaviour {
        explicit SwitchesOn(Behaviour& target) : other(target) {}
        void Start() override { other.enabled = true; }
        Behaviour& other;
    };
    std::vector<std::string> log;
    auto& early = scene.CreateNode("early").AddBehaviour<Recorder>(log, "early");
    early.enabled = false;
    // Created after `early`, so its Start runs when the frame has already passed `early` over.
    scene.CreateNode("switch").AddBehaviour<SwitchesOn>(early);
    Frames(1);
    // Enabled but not yet started, `early` gets no update in this frame either: Update waits for
    // Start.
    EXPECT_EQ(log, (std::vector<std::string>{"early.construct:early"}));
    Frames(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"early.construct:early", "early.start", "early.update"}));
}

TEST_F(SceneTest, InactiveParentHidesTheSubtree) {
    std::vector<std::string> log;
    Node& parent = scene.CreateNode("parent");
    Node& child = parent.CreateChild("child");
    child.AddBehaviour<Recorder>(log, "child");
    Frames(1);
    log.clear();
    parent.SetActive(false);
    // The child keeps its own flag; only the combined state changes. That is how it comes back by
    // itself once the parent is active again.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    Frames(2);
    // Two inactive frames give a single disable: it marks the change, not each frame spent hidden.
    EXPECT_EQ(log, (std::vector<std::string>{"child.disable"}));
    parent.SetActive(true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"child.disable", "child.enable", "child.update"}));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
    std::vector<std::string> log;
    Node& parent = scene.CreateNode("parent");
    for (int i = 0; i < 3; ++i) {
        parent.CreateChild("c" + std::to_string(i))
            .AddBehaviour<Recorder>(log, "c" + std::to_string(i));
    }
    // The handle follows the middle child and turns false once that node is freed, where a plain
    // reference would dangle.
    auto handle = HandleTo(parent.Child(1));
    // Walking by index while destroying works because the count does not shrink until the end.
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        parent.Child(i).Destroy();
    }
    EXPECT_EQ(parent.ChildCount(), 3u);
    EXPECT_TRUE(handle);
    Frames(1);
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_FALSE(handle);
    EXPECT_NE(std::find(log.begin(), log.end(), "c2.destroy"), log.end());
}

TEST_F(SceneTest, DestroyingAParentAndItsChildInOneFrameFreesBothOnce) {
    std::vector<std::string> log;
    struct DestroysChildOnDestroy : Behaviour {
        // Relies on the child still hanging under the parent when the parent's OnDestroy runs.
        void OnDestroy() override { node().Child(0).Destroy(); }
    };
    Node& parent = scene.CreateNode("parent");
    parent.AddBehaviour<DestroysChildOnDestroy>();
    Node& child = parent.CreateChild("child");
    child.AddBehaviour<Recorder>(log, "child");
    // The child is asked to go three times: here, with its parent below, and from the parent's
    // OnDestroy. Its own OnDestroy must run only once.
    child.Destroy();
    parent.Destroy();
    Frames(1);
    EXPECT_EQ(scene.Root().ChildCount(), 0u);
    EXPECT_EQ(std::count(log.begin(), log.end(), "child.destroy"), 1);
}

TEST_F(SceneTest, WorldTransformComposesParents) {
    Node& parent = scene.CreateNode("parent");
    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    parent.SetLocalScale({2, 2, 2});
    Node& child = parent.CreateChild("child");
    child.SetLocalPosition({0, 0, 1});
    // Scale, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), turns about y to (2, 0,
    // 0) and shifts by the parent's (1, 0, 0) to (3, 0, 0).
    const glm::vec3 world = child.WorldPosition();
    EXPECT_NEAR(world.x, 3.0f, 1e-5f);
    EXPECT_NEAR(world.z, 0.0f, 1e-5f);
    // Needs the parents undone in reverse: less (1, 0, 0) is (4, 1, -2), turned back is (2, 1, 4),
    // halved is a local position of (1, 0.5, 2).
    child.SetWorldPosition({5, 1, -2});
    const glm::vec3 back = child.WorldPosition();
    EXPECT_NEAR(back.x, 5.0f, 1e-5f);
    EXPECT_NEAR(back.y, 1.0f, 1e-5f);
    EXPECT_NEAR(back.z, -2.0f, 1e-5f);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPosition) {
    Node& a = scene.CreateNode("a");
    a.SetLocalPosition({3, 0, 0});
    Node& b = scene.CreateNode("b");
    b.SetLocalPosition({0, 4, 0});
    Node& item = a.CreateChild("item");
    item.SetLocalPosition({1, 1, 1});
    // The item stands at (3, 0, 0) + (1, 1, 1) = (4, 1, 1). To stay there under b, its local
    // position has to become (4, -3, 1).
    item.SetParent(b);
    EXPECT_EQ(item.Parent(), &b);
    const glm::vec3 world = item.WorldPosition();
    EXPECT_NEAR(world.x, 4.0f, 1e-5f);
    EXPECT_NEAR(world.y, 1.0f, 1e-5f);
    // The item is now under b, so this would close a loop in the tree.
    EXPECT_THROW(b.SetParent(item), std::logic_error);
}

TEST_F(SceneTest, ThePoseStampMovesWithEveryChangeAlongTheParentsAndOnlyThen) {
    Node& a = scene.CreateNode("a");
    Node& b = a.CreateChild("b");
    Node& c = b.CreateChild("c");
    Node& other = scene.CreateNode("other");
    // The cases share one tree and run in order, each on what the last one left. The last needs
    // the reparenting before it: only then is b no longer above c.
    const struct {
        const char* change;
        std::function<void()> make;
        bool moves;
    } cases[] = {
        {"nothing", [] {}, false},
        {"a sibling tree moves",
         [&] {
             other.SetLocalPosition({1, 0, 0});
         },
         false},
        {"its own position",
         [&] {
             c.SetLocalPosition({0, 1, 0});
         },
         true},
        {"a grandparent's rotation",
         [&] {
             a.SetLocalRotation({0, 0, 1, 0});
         },
         true},
        {"a parent's scale",
         [&] {
             b.SetLocalScale({2, 2, 2});
         },
         true},
        {"its world position",
         [&] {
             c.SetWorldPosition({4, 0, 0});
         },
         true},
        {"its world rotation",
         [&] {
             c.SetWorldRotation({0, 1, 0, 0});
         },
         true},
        {"a new parent", [&] { c.SetParent(other); }, true},
        {"the old parent moves",
         [&] {
             b.SetLocalPosition({0, 0, 9});
         },
         false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.change);
        const std::uint64_t before = c.PoseStamp();
        test.make();
        // Only a difference is tested, not by how much the stamp grows. A new parent moves it even
        // though reparenting keeps the world position.
        EXPECT_EQ(c.PoseStamp() != before, test.moves);
    }
}

TEST_F(SceneTest, BehaviourOutsideAddBehaviourFailsWithAHint) {
    struct Plain : Behaviour {};
    try {
        // Built directly, it has no node to belong to, so the constructor throws and FAIL is not
        // reached.
        Plain plain;
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("AddBehaviour"), std::string::npos);
    }
}

TEST_F(SceneTest, FindsBehavioursOnAndUnderANode) {
    struct Marker : Behaviour {};
    Node& top = scene.CreateNode("top");
    Node& hidden = top.CreateChild("hidden");
    hidden.AddBehaviour<Marker>();
    hidden.SetActive(false);
    top.CreateChild("shown").AddBehaviour<Marker>();
    EXPECT_EQ(top.GetBehavioursInChildren<Marker>().size(), 1u);
    EXPECT_EQ(top.GetBehavioursInChildren<Marker>(true).size(), 2u);
    // The hidden child comes first in the tree, yet the search without `true` passes it over and
    // finds the shown one.
    EXPECT_EQ(top.Find("shown")->GetBehaviour<Marker>(), top.GetBehaviourInChildren<Marker>());
}

}  // namespace
}  // namespace engine
