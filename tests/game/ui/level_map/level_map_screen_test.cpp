/*
 * Checks the paged level map as a player meets it: Open gets the size of each chapter, the level
 * reached and the saved stars, and turns to the page holding that level. The tests then read the
 * slots' widgets, turn pages and press buttons through the interface's input. Levels count from 0
 * in the code and from 1 in the texts, and a page holds levels of one chapter only.
 */
#include "game/ui/level_map/level_map_screen.h"

#include <gtest/gtest.h>

#include "engine/storage/memory_key_value_store.h"
#include "engine/ui/image.h"
#include "game/player/level_stars.h"
#include "game/ui/build_ui.h"
#include "game/ui/level_map/level_lock.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game {
namespace {

// The level map as the scene builds it: 8 places a page. Levels 0 to 2 were won with 3, 1 and 2
// stars.
class LevelMapScreenTest : public GameUiFixture {
protected:
    LevelMapScreenTest() {
        // One digit per level, starting at level 0. It has to be in the store before Load reads
        // it.
        store.SetString("stars", "312");
        stars.Load();
        map.onSelect = [this](int level) { selected.push_back(level); };
    }

    const LevelMapScreen::Slot& Slot(std::size_t i) const { return map.slots.at(i); }
    int LitStars(std::size_t i) const {
        int lit = 0;
        for (const engine::Image* star : Slot(i).stars) {
            lit += star->color == map.litColour ? 1 : 0;
        }
        return lit;
    }
    int ShownSlots() const {
        int shown = 0;
        for (const auto& slot : map.slots) {
            shown += Shown(&slot.button.node()) ? 1 : 0;
        }
        return shown;
    }

    engine::MemoryKeyValueStore store;
    // Declared after the store it is built on, since members are initialised in order of
    // declaration.
    LevelStars stars{store};
    LevelMapScreen& map = game.Interface().levelMap;
    std::vector<int> selected;
};

TEST_F(LevelMapScreenTest, OpensAtTheLevelReachedWithOpenAndLockedMarkers) {
    ASSERT_EQ(map.slots.size(), 8u);
    EXPECT_FALSE(map.IsOpen());
    // Chapter 1 has 3 levels, chapter 2 has 10: two pages. Level 4 is chapter 2's second.
    map.Open({3, 10}, 4, stars);
    EXPECT_TRUE(map.IsOpen());
    // Chapter 1's 3 levels take one page and chapter 2's 10 take two, 8 and 2, which makes 3.
    // Chapter 2 starts at level 3, so level 4 is on page 1, in slot 1.
    EXPECT_EQ(map.PageCount(), 3);
    EXPECT_EQ(map.CurrentPage(), 1);
    EXPECT_EQ(map.Chapter(), 1);
    EXPECT_EQ(map.titleText.text, "CHAPTER 2 (1/2)");
    // Three stars for each of the chapter's 10 levels; none of them has saved stars yet.
    EXPECT_EQ(map.starsText.text, "0 / 30");
    EXPECT_EQ(ShownSlots(), 8);

    // Level 3 won (no stars saved yet), level 4 the level reached, level 5 on locked.
    EXPECT_EQ(Slot(0).marker.levelText.text, "4");
    EXPECT_TRUE(Slot(0).button.IsInteractable());
    EXPECT_FALSE(Shown(Slot(0).lock));
    EXPECT_FALSE(Shown(Slot(0).marker.vehicle));
    EXPECT_EQ(Slot(1).marker.levelText.text, "5");
    EXPECT_TRUE(Shown(Slot(1).marker.vehicle));
    EXPECT_EQ(Slot(1).marker.tipText.text, "5");
    EXPECT_TRUE(Slot(1).button.IsInteractable());
    for (std::size_t i = 2; i < 8; ++i) {
        EXPECT_FALSE(Slot(i).button.IsInteractable()) << i;
        EXPECT_TRUE(Shown(Slot(i).lock)) << i;
        EXPECT_FALSE(Shown(&Slot(i).marker.levelText.node())) << i;
        EXPECT_FALSE(Shown(&Slot(i).stars[0]->node())) << i;
        EXPECT_EQ(Slot(i).marker.lockImage.sprite, Slot(i).marker.no);
    }
    EXPECT_TRUE(Shown(&map.prevBtn.node()));
    EXPECT_TRUE(Shown(&map.nextBtn.node()));
}

TEST_F(LevelMapScreenTest, PagesShowTheirChaptersLevelsAndBestStars) {
    map.Open({3, 10}, 4, stars);
    EXPECT_TRUE(Press("mapPrevBtn"));
    EXPECT_EQ(map.CurrentPage(), 0);
    EXPECT_EQ(map.titleText.text, "CHAPTER 1");
    // 3 + 1 + 2 stars out of 3 levels times 3.
    EXPECT_EQ(map.starsText.text, "6 / 9");
    EXPECT_EQ(ShownSlots(), 3);
    EXPECT_EQ(LitStars(0), 3);
    EXPECT_EQ(LitStars(1), 1);
    EXPECT_EQ(LitStars(2), 2);
    EXPECT_FALSE(Shown(&map.prevBtn.node())) << "no page before the first";

    map.ShowPage(2);
    EXPECT_EQ(map.titleText.text, "CHAPTER 2 (2/2)");
    EXPECT_EQ(ShownSlots(), 2);
    // Page 2 starts at level 3 + 8 = 11, so slot 1 holds level 12, shown as 13.
    EXPECT_EQ(Slot(1).marker.levelText.text, "13");
    EXPECT_FALSE(Shown(&map.nextBtn.node()));
    EXPECT_EQ(map.LevelButton(12), &Slot(1).button);
    // A level that is not on the current page has no button, so a caller has to turn to its page
    // first.
    EXPECT_EQ(map.LevelButton(3), nullptr) << "on another page";

    map.Open({3, 10}, 40, stars);  // a level reached beyond the table: its last page
    EXPECT_EQ(map.CurrentPage(), 2);
}

TEST_F(LevelMapScreenTest, OnlyAnOpenLevelIsHandedOnAndBackCloses) {
    map.Open({3, 10}, 4, stars);
    // Buttons are named by their place on the page, not by level: on page 1 "level0" is level 3,
    // the number handed to onSelect.
    EXPECT_TRUE(Press("level0"));
    EXPECT_FALSE(Press("level2")) << "locked";
    input.Press(Slot(2).button);
    EXPECT_EQ(selected, std::vector<int>{3});
    EXPECT_TRUE(Press("mapBackBtn"));
    EXPECT_FALSE(map.IsOpen());
    // Neither the locked slot nor the back button may add a level to the list.
    EXPECT_EQ(selected, std::vector<int>{3});
}

}  // namespace
}  // namespace game
