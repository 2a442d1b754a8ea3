/*
 * Checks three small interface widgets by building their nodes in a bare scene, calling one setter
 * and reading back positions, sprites, texts and active flags. The level bar makes its markers
 * from node templates, so its checks read the children of two containers, while the other two
 * widgets work on nodes created up front. No frame is run, so each result has to be there as soon
 * as the call returns.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/hud/level_view.h"
#include "game/ui/level_map/level_lock.h"
#include "game/ui/level_map/level_map.h"
#include "game/ui/shared/group_adjust.h"

namespace game {
namespace {

// Keeps the child order, so a result compares place by place with the expected list. Children
// already marked destroyed are left out, and the rest must carry a RectTransform because the
// pointer is followed unchecked.
std::vector<float> MarkerXs(const engine::Node& container) {
    std::vector<float> xs;
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
        if (!container.Child(i).IsDestroyed()) {
            xs.push_back(
                container.Child(i).GetBehaviour<engine::RectTransform>()->AnchoredPosition().x);
        }
    }
    return xs;
}

class LevelViewTest : public ::testing::Test {
protected:
    LevelViewTest() {
        // Gives each marker the RectTransform that MarkerXs reads. The templates are set after the
        // bar is built but before the first Set.
        auto marker = [](engine::Node& node) { node.AddBehaviour<engine::RectTransform>(); };
        bar.starTemplate = engine::NodeTemplate("star", marker);
        bar.pointTemplate = engine::NodeTemplate("point", marker);
    }

    engine::Scene scene;
    // Member order matters: the scene comes first, then the node made in it, then the bar added to
    // that node.
    engine::Node& root = scene.CreateNode("level");
    LevelView& bar = root.AddBehaviour<LevelView>(LevelBarWidgets{
        .levelText = root.CreateChild("text").AddBehaviour<engine::Text>(),
        .progressImage = root.CreateChild("fill").AddBehaviour<engine::Image>(),
        .starContainer = root.CreateChild("stars"),
        .pointContainer = root.CreateChild("points"),
    });
};

TEST_F(LevelViewTest, StarsUpToTheStagePointsAfterItAndTheFill) {
    struct Case {
        int stage, count;
        std::vector<float> stars, points;
        float fill;
    };
    // The markers are spread over 0 to 100. For 2 of 5 the step is 100 / 4 = 25, the stars include
    // the stage itself (0, 25, 50) and the fill is 2 / 4. A count of 1 has no step to divide by,
    // so its single star sits at 0 with no fill.
    for (const Case& c : {Case{2, 5, {0, 25, 50}, {75, 100}, 0.5f}, Case{0, 1, {0}, {}, 0.0f},
                          Case{1, 3, {0, 50}, {100}, 0.5f}}) {
        bar.Set(0, c.stage, c.count);
        // The same bar serves all cases, so markers left from the case before must be gone before
        // the containers are read.
        scene.FlushDestroyed();
        EXPECT_EQ(MarkerXs(bar.starContainer), c.stars) << c.stage << " of " << c.count;
        EXPECT_EQ(MarkerXs(bar.pointContainer), c.points) << c.stage << " of " << c.count;
        EXPECT_FLOAT_EQ(bar.progressImage.FillAmount(), c.fill);
    }
    // Levels count from 0 in code and from 1 on screen, so 4 reads as 5.
    bar.Set(4, 0, 2);
    EXPECT_EQ(bar.levelText.text, "LEVEL 5");
}

TEST(LevelMap, MarkersUpToTheCurrentAreOpenAndOnlyTheCurrentShowsTheVehicle) {
    engine::Scene scene;
    engine::Node& map = scene.CreateNode("map");
    LevelMap& levels = map.AddBehaviour<LevelMap>();
    std::vector<LevelLock*> locks;
    for (int k = 0; k < 5; ++k) {
        engine::Node& node = map.CreateChild("lock" + std::to_string(k));
        engine::Node& tip = node.CreateChild("tip");
        LevelLock& lock = node.AddBehaviour<LevelLock>(LevelLockWidgets{
            .lockImage = node.CreateChild("image").AddBehaviour<engine::Image>(),
            .levelText = node.CreateChild("text").AddBehaviour<engine::Text>(),
            .vehicle = node.CreateChild("vehicle"),
            .tip = tip,
            .tipText = tip.CreateChild("text").AddBehaviour<engine::Text>(),
        });
        lock.no = "lock/no";
        lock.ok = "lock/ok";
        locks.push_back(&lock);
    }
    levels.Set(2);
    for (int k = 0; k < 5; ++k) {
        const LevelLock& lock = *locks[static_cast<std::size_t>(k)];
        EXPECT_EQ(lock.levelText.text, std::to_string(k + 1));
        EXPECT_EQ(lock.lockImage.sprite, k <= 2 ? "lock/ok" : "lock/no");
        EXPECT_EQ(lock.levelText.node().ActiveSelf(), k <= 2);
        EXPECT_EQ(lock.vehicle.ActiveSelf(), k == 2);
        EXPECT_EQ(lock.tip.ActiveSelf(), k == 2);
    }
    EXPECT_EQ(locks[2]->tipText.text, "3");
}

TEST(GroupAdjust, TakesTheOffsetOfTheNumberOfShownChildren) {
    engine::Scene scene;
    engine::Node& group = scene.CreateNode("goals");
    auto& rect = group.AddBehaviour<engine::RectTransform>();
    // A position found in none of the offsets, so a wrongly applied offset would be noticed.
    rect.SetAnchoredPosition({7.0f, 7.0f});
    GroupAdjust& adjust = group.AddBehaviour<GroupAdjust>();
    adjust.offsets = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}};
    std::vector<engine::Node*> slots;
    for (int i = 0; i < 5; ++i) {
        slots.push_back(&group.CreateChild("slot"));
        slots.back()->SetActive(false);
    }
    adjust.Adjust();
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(7.0f, 7.0f));  // none shown: left alone
    // The shown slots have gaps on purpose. Three are shown, which picks offsets[2], (0, 3); going
    // by the last shown index, 4, would give (0, 5).
    for (int i : {0, 2, 4}) {
        slots[static_cast<std::size_t>(i)]->SetActive(true);
    }
    adjust.Adjust();
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0.0f, 3.0f));
}

}  // namespace
}  // namespace game
