// The first minutes of the real game through the runner: how soon a player can shoot after PLAY,
// taps that skip the start animation and the stars' reveal, how soon a win shows.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/assembly/game_setup.h"
#include "game/flow/game_controller.h"
#include "game/ui/hud/goal.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/popups/win_stars.h"
#include "game/ui/ui_manager.h"
#include "tests/app/sim/flow_driver.h"

namespace {

constexpr int SECOND = 60;  // frames

class FirstMinutes : public testing_support::FlowDriver, public ::testing::Test {
protected:
    // The game over the real level table, on a fresh save, on the home screen.
    void OpenTheGame() {
        options.levels.clear();
        session = std::make_unique<sim::Session>(options, nullptr);
        Frames(1);
    }
    game::UIManager& Ui() { return session->GameRun().Ui(); }
    bool Finding() { return Controller().CurrentState() == game::TurnState::Find; }
    // A tap where the board is, away from every control.
    void TapTheBoard() {
        session->TouchDown({270.0f, 600.0f});
        Frames(1);
        session->TouchUp({270.0f, 600.0f});
        Frames(1);
    }
    game::WinStars& WinStars() { return *Ui().popup.win.GetBehaviour<game::WinStars>(); }
};

TEST_F(FirstMinutes, APlayerCanShootWithinASecondOfPlay) {
    OpenTheGame();
    Press("play");
    const long long pressed = session->FrameCount();
    Until([&] { return Finding(); }, 10 * SECOND);
    EXPECT_LE(session->FrameCount() - pressed, SECOND);
}

TEST_F(FirstMinutes, ATapOnTheBoardSkipsTheStartAnimation) {
    OpenTheGame();
    Press("play");
    Frames(3);
    ASSERT_EQ(Controller().CurrentState(), game::TurnState::None) << "the goals come in";
    TapTheBoard();
    Until([&] { return Finding(); }, 3);
    EXPECT_FALSE(Ui().goalBanner.node().ActiveInHierarchy()) << "the banner has nothing to show";
    game::Goal& goal = *Ui().hudGoals.front();
    EXPECT_TRUE(goal.node().ActiveInHierarchy());
    EXPECT_TRUE(goal.goalImage.node().ActiveSelf()) << "the heads-up goal shows its icon";
    // The level plays on as if the animation had run: the skipping tap shot nothing.
    EXPECT_EQ(Controller().Shots(), 0);
    Shoot(0.0f, 0.6f);
    EXPECT_EQ(Controller().Shots(), 1);
}

TEST_F(FirstMinutes, TheWinPopupComesWellWithinASecondOfTheWinningMerge) {
    OpenTheGame();
    Press("play");
    BotUntilResult();
    ASSERT_EQ(Log().Victories(), 1);
    Until([&] { return PopupOpened("win"); }, SECOND * 7 / 10);
}

TEST_F(FirstMinutes, ATapLightsEveryEarnedStarAtOnce) {
    OpenTheGame();
    Press("play");
    BotUntilResult();
    Until([&] { return PopupOpened("win"); });
    Frames(2);
    ASSERT_GT(WinStars().Earned(), 0);
    ASSERT_LT(WinStars().Lit(), WinStars().Earned()) << "the stars have not all lit yet";
    TapTheBoard();
    EXPECT_EQ(WinStars().Lit(), WinStars().Earned());
    EXPECT_TRUE(Ui().popup.win.ActiveSelf()) << "the tap leaves the popup open";
}

}  // namespace
