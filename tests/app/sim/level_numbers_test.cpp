// A level has one number wherever it shows: the home screen, the level bar in play, the win popup
// and the level map all count the levels from 1 across the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/text.h"
#include "game/assembly/game_assembly.h"
#include "game/ui/hud/level_view.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/popups/win_stars.h"
#include "game/ui/ui_manager.h"
#include "tests/app/sim/flow_driver.h"

namespace {

class LevelNumbers : public testing_support::FlowDriver, public ::testing::Test {
protected:
    // The shipped table from `level` (counted from 0) on a fresh save.
    void OpenShipped(int level) {
        std::filesystem::remove(options.save);
        options.level = level;
        session = std::make_unique<sim::Session>(options, nullptr);
        Frames(1);
    }
    game::UIManager& Ui() { return session->GameRun().Ui(); }
};

TEST_F(LevelNumbers, TheHomeScreenAndTheLevelBarShowTheLevelsOwnNumber) {
    // The first chapter's first, fourth and last levels, then the second chapter's first.
    for (const int level : {0, 3, 7, 8}) {
        OpenShipped(level);
        const std::string number = std::to_string(level + 1);
        EXPECT_EQ(Ui().homeLevelText.text, number) << "home, level " << level;
        Press("play");
        Frames(2);
        EXPECT_EQ(Ui().levelView.levelText.text, "LEVEL " + number) << "level bar, " << level;
    }
}

TEST_F(LevelNumbers, AfterAWinTheHomeScreenShowsTheNextLevelsNumber) {
    OpenShipped(0);
    Press("play");
    Shoot(0.0f, 0.6f);
    Until([&] { return Log().Victories() == 1; });
    Until([&] { return Ui().popup.win.ActiveInHierarchy(); }, 600);
    EXPECT_EQ(Ui().popup.win.GetBehaviour<game::WinStars>()->levelText.text, "LEVEL 1");
    EXPECT_EQ(Ui().homeLevelText.text, "2");
    Press("next");
    Frames(2);
    EXPECT_EQ(Ui().levelView.levelText.text, "LEVEL 2");
}

}  // namespace
