// The result popups through the runner: none is a dead end, and a lost level shows how close it
// came.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/assembly/game_assembly.h"
#include "game/flow/game_controller.h"
#include "game/ui/popups/goals_left_view.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/vehicle_container.h"
#include "tests/app/sim/flow_driver.h"

namespace {

class ResultScreens : public testing_support::FlowDriver, public ::testing::Test {
protected:
    game::UIManager& Ui() { return session->GameRun().Ui(); }
    bool HomeShown() { return Ui().home.ActiveInHierarchy(); }
    // The level of the fixture played with the bot until it is lost, and its popup open.
    void LoseTheLevelOf(const std::string& table) {
        Open(table);
        Frames(1);
        Press("play");
        Press("stepTipSure");
        BotUntilResult();
        ASSERT_EQ(Log().Fails(), 1);
        Until([&] { return PopupOpened("fail"); }, 120);
    }
};

TEST_F(ResultScreens, TheWinPopupOffersNextAndHome) {
    Open("flow_two_levels.json");
    Frames(1);
    Press("play");
    BotUntilResult();
    Until([&] { return session->CanPress("next") && session->CanPress("winHome"); }, 120);
    Press("winHome");
    EXPECT_TRUE(HomeShown());
    Frames(30);
    EXPECT_EQ(Ui().popup.CurrentShow(), nullptr) << "the win popup has closed";
    EXPECT_FALSE(session->CanPress("next"));
    Press("play");
    EXPECT_EQ(Controller().Plan().gold, 20) << "PLAY goes on with the level reached";
}

TEST_F(ResultScreens, TheFailPopupOffersRetryWithItsCostAndHome) {
    LoseTheLevelOf("flow_limited_unwinnable.json");
    EXPECT_EQ(Ui().popup.failCostText.text, "RETRY costs 4 gasoline");
    Until([&] { return session->CanPress("retry"); }, 120);  // once the popup has been seen
    Press("failHome");
    EXPECT_TRUE(HomeShown());
    EXPECT_EQ(Count("gameStart"), 1) << "home starts nothing";
    Press("play");
    EXPECT_EQ(Count("gameStart"), 2);
}

TEST_F(ResultScreens, TheFailPopupShowsWhatWasLeftOfEachGoal) {
    LoseTheLevelOf("flow_limited_two_goals.json");
    const game::GoalsLeftView& left = Ui().popup.goalsLeft;
    const int carsLeft = session->GameRun().Assembly().Vehicles().RemainGrades()[0];
    // The clear goal first: the grade-1 cars still on the board; then the grade-9 car never made.
    EXPECT_EQ(left.Left(), (std::vector<int>{carsLeft, 1}));
    EXPECT_TRUE(Ui().popup.fail.Find("goalsLeftHeading")->ActiveSelf());
}

}  // namespace
