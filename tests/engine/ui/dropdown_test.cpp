/*
 * Drives dropdowns both from code, through SetValue, and by simulated taps, recording what their
 * listeners are told. The cases settle which index ends up selected, whether a selection is
 * reported, and that the report arrives before SetValue returns. The fixture supplies the scene,
 * canvas and input; AddDropdown places a filled list on that canvas.
 */
#include "engine/ui/dropdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class DropdownTest : public UiFixture {
protected:
    Dropdown& AddDropdown(const std::string& name, std::size_t entries, glm::vec2 center) {
        // Both anchors are the canvas's lower left corner, so center is in canvas units from
        // there: {270, 480} is pixel {540, 960} on the fixture's 1080 x 1920 screen.
        auto& rect = AddRect(canvasNode, name, {0, 0}, {200, 40}, center);
        rect.node().AddBehaviour<Image>();
        Dropdown& list = rect.node().AddBehaviour<Dropdown>();
        std::vector<std::string> options;
        for (std::size_t i = 1; i <= entries; ++i) {
            options.push_back(name + std::to_string(i));
        }
        list.AddOptions(options);
        return list;
    }
};

// The requested index is compared with the current one before it is clamped. With 3 entries and
// entry 0 selected, SetValue(-1) differs from 0, so 0 is reported although the selection stays
// put; SetValue(1) while 1 is selected reports nothing. An empty list stays at 0 and is silent.
TEST_F(DropdownTest, SelectionRules) {
    struct Case {
        const char* what;
        std::size_t entries;
        int current;
        int select;
        int value;
        std::vector<int> reported;
    };
    const Case cases[] = {
        {"another entry", 3, 0, 2, 2, {2}},
        {"the current entry", 3, 1, 1, 1, {}},
        {"-1 from the first entry", 3, 0, -1, 0, {0}},
        {"-1 from a later entry", 3, 2, -1, 0, {0}},
        {"past the end", 3, 1, 7, 2, {2}},
        {"past the end from the last entry", 3, 2, 7, 2, {2}},
        {"a list without entries", 0, 0, 1, 0, {}},
    };
    for (const Case& c : cases) {
        Dropdown& list = AddDropdown("S", c.entries, {270, 480});
        // The starting selection is made before the listener is added, so it does not show up in
        // reported.
        list.SetValue(c.current);
        std::vector<int> reported;
        list.AddListener([&](int index) {
            EXPECT_EQ(list.Value(), index) << c.what << ": reported before it was selected";
            reported.push_back(index);
        });
        list.SetValue(c.select);
        EXPECT_EQ(reported, c.reported) << c.what;
        EXPECT_EQ(list.Value(), c.value) << c.what;
        // The listener refers to locals of this loop pass, so the list is destroyed and flushed
        // before the next case puts another at the same place.
        list.node().Destroy();
        scene.FlushDestroyed();
    }
}

TEST_F(DropdownTest, RefillingAListFromAnotherListsHandlerReportsAtOnce) {
    // The debug panel's chapter list refills the stage list and selects -1 in it.
    Dropdown& chapters = AddDropdown("C", 3, {270, 600});
    Dropdown& stages = AddDropdown("S", 5, {270, 400});
    stages.SetValue(3);
    std::vector<std::string> log;
    stages.AddListener([&](int index) { log.push_back("stage " + std::to_string(index)); });
    chapters.AddListener([&](int index) {
        log.push_back("chapter " + std::to_string(index));
        stages.ClearOptions();
        stages.AddOptions({"S1", "S2"});
        // -1 matches no entry, so this reports stage 0 whatever was selected before. The log shows
        // the report nested inside the chapter handler, ahead of "refilled", and nothing from
        // clearing or adding options.
        stages.SetValue(-1);
        log.push_back("refilled");
    });
    chapters.SetValue(1);
    EXPECT_EQ(log, (std::vector<std::string>{"chapter 1", "stage 0", "refilled"}));
    EXPECT_EQ(stages.SelectedText(), "S1");
}

TEST_F(DropdownTest, TappingOpensTheListAndTappingAnEntrySelectsItAndClosesIt) {
    Dropdown& list = AddDropdown("C", 3, {270, 480});
    auto& caption = AddRect(list.node(), "Caption", {0.5f, 0.5f}, {200, 40});
    // The dropdown reaches its caption through this handle and writes the chosen entry's text
    // there.
    list.captionText = HandleTo(caption.node().AddBehaviour<Text>());
    std::vector<int> reported;
    list.AddListener([&](int index) { reported.push_back(index); });

    Tap({540, 960});  // the control's centre, 2 pixels a unit
    ASSERT_TRUE(list.IsExpanded());
    // Entries hang below the control, 40 units each: the third is centred 100 units lower.
    Tap({540, 2 * (480 - 100)});
    EXPECT_FALSE(list.IsExpanded());
    EXPECT_EQ(reported, (std::vector<int>{2}));
    EXPECT_EQ(caption.node().GetBehaviour<Text>()->text, "C3");

    Tap({540, 960});
    Tap({540, 960});  // closes it again without a choice
    EXPECT_FALSE(list.IsExpanded());
    EXPECT_EQ(reported.size(), 1u);
}

}  // namespace
}  // namespace engine
