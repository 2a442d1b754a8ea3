// The level map's tiles show the gasoline each level's start costs, open or locked.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/assembly/game_assembly.h"
#include "game/levels/level_manager.h"
#include "game/ui/build_ui.h"
#include "game/ui/level_map/level_map_screen.h"
#include "tests/app/sim/flow_driver.h"

namespace {

class LevelMapCost : public testing_support::FlowDriver, public ::testing::Test {
protected:
    game::LevelMapScreen& Map() { return session->GameRun().Assembly().Interface().levelMap; }
    // The figure of every tile of the page shown, against the table's cost of its level.
    void ExpectPageCosts(int firstLevel, int count) {
        const game::LevelManager& levels = session->GameRun().Levels();
        for (int i = 0; i < count; ++i) {
            const auto& slot = Map().slots[static_cast<std::size_t>(i)];
            const int level = firstLevel + i;
            EXPECT_EQ(slot.cost.text, std::to_string(levels.Row(level).Food)) << "level " << level;
            EXPECT_TRUE(slot.cost.node().ActiveInHierarchy()) << "level " << level;
        }
    }
};

TEST_F(LevelMapCost, EveryTileShowsItsLevelsCostOpenOrLocked) {
    // The shipped table: chapter 3 holds levels 17 to 24 (numbers 16 to 23 from 0).
    Saved("level", 18);
    RefillTakenToday();
    session = std::make_unique<sim::Session>(options, nullptr);
    Frames(1);
    Press("map");
    ASSERT_EQ(Map().Chapter(), 2);
    ExpectPageCosts(16, 8);
    EXPECT_NE(Map().slots[0].cost.text, "") << "open";
    EXPECT_NE(Map().slots[7].cost.text, "") << "locked";
    Press("mapPrev");
    ExpectPageCosts(8, 8);
}

}  // namespace
