#include "engine/scene/behaviour_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/scene_fixture.h"

namespace engine {
namespace {

using BehaviourListTest = testing_support::SceneFixture;

class Listed : public Behaviour {};
class ListedToo : public Listed {};
class Other : public Behaviour {};

// What a search of the whole tree finds, inactive nodes too: the list must always agree.
std::vector<Listed*> Searched(Scene& scene) {
    return scene.Root().GetBehavioursInChildren<Listed>(true);
}

// A tree with listed behaviours at several depths, among others:
//   a [Listed]  { a1 [Other, Listed]  { a11 [ListedToo] } }   b { b1 [Listed] }   c [Other]
struct Tree {
    explicit Tree(Scene& scene)
        : a(scene.CreateNode("a")),
          a1(a.CreateChild("a1")),
          a11(a1.CreateChild("a11")),
          b(scene.CreateNode("b")),
          b1(b.CreateChild("b1")),
          c(scene.CreateNode("c")) {
        a.AddBehaviour<Listed>();
        a1.AddBehaviour<Other>();
        a1.AddBehaviour<Listed>();
        a11.AddBehaviour<ListedToo>();
        b1.AddBehaviour<Listed>();
        c.AddBehaviour<Other>();
    }
    Node& a;
    Node& a1;
    Node& a11;
    Node& b;
    Node& b1;
    Node& c;
};

TEST_F(BehaviourListTest, KeepsTheTreesOrderThroughEveryKindOfChange) {
    struct Change {
        const char* what;
        std::function<void(Scene&, Tree&)> make;
    };
    const std::vector<Change> changes{
        {"a behaviour added early in the tree",
         [](Scene&, Tree& t) { t.a.AddBehaviour<Listed>(); }},
        {"a node's second listed behaviour, after its first",
         [](Scene&, Tree& t) { t.b1.AddBehaviour<ListedToo>(); }},
        {"a new node between others",
         [](Scene&, Tree& t) { t.a.CreateChild("a2").AddBehaviour<Listed>(); }},
        {"one under an inactive node",
         [](Scene&, Tree& t) {
             t.c.SetActive(false);
             t.c.CreateChild("c1").AddBehaviour<Listed>();
         }},
        {"a subtree destroyed",
         [](Scene& where, Tree& t) {
             t.a1.Destroy();
             where.FlushDestroyed();
         }},
        {"a subtree moved behind the others", [](Scene&, Tree& t) { t.a1.SetParent(t.c); }},
        {"a node moved behind a later one", [](Scene&, Tree& t) { t.a11.SetParent(t.b); }},
        {"other behaviours only", [](Scene&, Tree& t) { t.b.AddBehaviour<Other>(); }},
    };
    for (const Change& change : changes) {
        Scene own;
        Tree tree(own);
        BehaviourList<Listed> list(own);
        ASSERT_EQ(list.InTreeOrder(), Searched(own)) << "as made";
        change.make(own, tree);
        EXPECT_EQ(list.InTreeOrder(), Searched(own)) << change.what;
    }
}

TEST_F(BehaviourListTest, FollowsChangesOverFramesAndDropsWhatIsFreed) {
    Tree tree(scene);
    BehaviourList<Listed> list(scene);
    auto& late = tree.b.CreateChild("late").AddBehaviour<Listed>();
    Frames(1);
    EXPECT_EQ(list.InTreeOrder(), Searched(scene));
    tree.b.Destroy();  // the late one goes with it, at the end of the frame
    EXPECT_EQ(list.InTreeOrder().size(), 5u) << "listed until freed";
    Frames(1);
    EXPECT_EQ(list.InTreeOrder(), Searched(scene));
    for (Listed* member : list.InTreeOrder()) {
        EXPECT_NE(member, &late);
    }
}

TEST_F(BehaviourListTest, AWatchOutlivingItsSceneHearsNoMoreOfIt) {
    auto own = std::make_unique<Scene>();
    Tree tree(*own);
    auto list = std::make_unique<BehaviourList<Listed>>(*own);
    EXPECT_TRUE(list->Watches(*own));
    own.reset();  // frees every listed behaviour: the list is told nothing
    const Scene next;
    EXPECT_FALSE(list->Watches(next));
    list.reset();  // and its end touches no freed scene
}

}  // namespace
}  // namespace engine
