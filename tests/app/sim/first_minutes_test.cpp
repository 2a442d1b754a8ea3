// The first minutes of the real game through the runner: how soon a player can shoot after PLAY,
// taps that skip the start animation and the stars' reveal, how soon a win shows.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/common/animation_name.h"
#include "game/flow/game_controller.h"
#include "game/player/player_manager.h"
#include "game/ui/build_ui.h"
#include "game/ui/hud/goal.h"
#include "game/ui/hud/hint_view.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/popups/win_stars.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/vehicle_container.h"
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
    const game::HintView& Hint() { return session->GameRun().Assembly().Interface().hint; }
    int Overloads() { return session->GameRun().Assembly().Vehicles().OverloadCount(); }
    // The first level of the two-level table in play, and a shot at a weakest pull that stops on
    // the explosion area.
    void ShootIntoTheExplosionArea() {
        Open("flow_two_levels.json");
        WeakestShotStopsOnTheExplosionArea();
        Frames(1);
        Press("play");
        Shoot(0.0f, 0.0f);
        Until([&] { return Overloads() > 0 || Log().Victories() > 0; }, 10 * SECOND);
        ASSERT_GT(Overloads(), 0) << "the shot did not stop on the explosion area";
        Frames(1);
    }
};

constexpr const char* EXPLOSION_WORDS = "A car that stops on the red band explodes";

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

TEST_F(FirstMinutes, AGoalStillWobblingAsTheLevelEndedDoesNotHoldTheNextStart) {
    OpenTheGame();
    Press("play");
    BotUntilResult();
    Until([&] { return PopupOpened("win"); });
    // A merge's icon lands as the result shows, on the second of two goals: its slot wobbles on
    // the hidden display, and the next level, of one goal, keeps that slot hidden, where its
    // clip cannot run to its end.
    Ui().hudGoals.at(1)->anim.Play(game::AnimationName::JELLY);
    Frames(60);
    Press("next");
    Until([&] { return Finding(); }, 2 * SECOND);
}

TEST_F(FirstMinutes, ABannerGoalCutOffByLeavingTheStartDoesNotHoldTheNextStart) {
    OpenTheGame();
    Press("play");
    Frames(3);
    Press("pause");
    Press("home");
    // As if the left start had shown a second goal, its entrance cut off on the hidden banner,
    // and the next level, of one goal, keeps that slot hidden.
    Ui().bannerGoals.at(1)->anim.Play(game::AnimationName::GOAL_SHOW_T);
    Press("play");
    Until([&] { return Finding(); }, 2 * SECOND);
}

TEST_F(FirstMinutes, TheFirstLevelSaysWhatMergesAndWhatItsGoalCardAsks) {
    OpenTheGame();
    Press("play");
    Until([&] { return Finding(); }, 10 * SECOND);
    EXPECT_TRUE(Hint().IsShown());
    EXPECT_EQ(Hint().FirstLine(), "Two cars with the same number merge");
    EXPECT_EQ(Hint().SecondLine(), "Goal card: make 1 car with a 2");
    BotUntilResult();
    ASSERT_EQ(Log().Victories(), 1);
    EXPECT_FALSE(Hint().IsShown()) << "the words go with the level";
    Press("next");
    Until([&] { return Finding(); }, 10 * SECOND);
    EXPECT_FALSE(Hint().IsShown()) << "the second level has its hand, not these words";
}

TEST_F(FirstMinutes, TheFirstVehicleToStopOnTheExplosionAreaExplainsIt) {
    ShootIntoTheExplosionArea();
    EXPECT_TRUE(Hint().IsShown());
    EXPECT_EQ(Hint().FirstLine(), EXPLOSION_WORDS);
    EXPECT_EQ(SavedInt(game::PlayerManager::EXPLOSION_HELP_KEY), 1) << "saved as it shows";
    Frames(8 * SECOND);
    EXPECT_FALSE(Hint().IsShown()) << "the words stay a few seconds";
}

TEST_F(FirstMinutes, TheExplosionWordsShowOnceInTheLifeOfTheSave) {
    ShootIntoTheExplosionArea();
    Close();
    ShootIntoTheExplosionArea();
    EXPECT_FALSE(Hint().IsShown() && Hint().FirstLine() == EXPLOSION_WORDS);
}

TEST_F(FirstMinutes, ASaveFromBeforeTheExplosionWordsHasNotSeenThem) {
    // Every tip of the save seen, and no key for the new words.
    for (const std::string_view key :
         {game::PlayerManager::STEP_HELP_KEY, game::PlayerManager::COLUMN_HELP_KEY,
          game::PlayerManager::GOLD_HELP_KEY, game::PlayerManager::GOLDER_HELP_KEY}) {
        Saved(key, 1);
    }
    ASSERT_EQ(SavedInt(game::PlayerManager::EXPLOSION_HELP_KEY), -1);
    ShootIntoTheExplosionArea();
    EXPECT_EQ(Hint().FirstLine(), EXPLOSION_WORDS);
}

}  // namespace
