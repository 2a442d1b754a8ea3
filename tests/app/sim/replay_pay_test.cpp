// What replays pay, through the whole game: a won level played again pays only the stars it adds,
// so a won level cannot be farmed for the gold that buys its gasoline.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/levels/level_manager.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/ui_manager.h"
#include "tests/app/sim/flow_driver.h"

namespace {

// Three levels (two in chapter 1, one in chapter 2) that pay 10, 20 and 30 gold and cost 2
// power each; at 1 gold a unit, the first pays back five times its gasoline.
class ReplayPay : public testing_support::FlowDriver, public ::testing::Test {
protected:
    // A save that reached `level`, with today's refill taken, this much power and gold, and these
    // best stars (a digit per level).
    void Reached(int level, int power, int gold, const std::string& stars) {
        Saved("level", level);
        Saved("power", power);
        Saved("gold", gold);
        RefillTakenToday();
        std::ostringstream notices;
        engine::SqliteKeyValueStore(options.save, notices).SetString("stars", stars);
        Open("map_three_levels.json");
        Frames(1);
    }
    // Level `shown` (1 or 2, on the page before the level reached's) started from the map; false
    // when the start was refused.
    bool PlayFromMap(int shown) {
        Press("map");
        Press("mapPrev");
        Press("level-" + std::to_string(shown));
        return Controller().IsLevelRunning();
    }
    // What the player holds, counted in gold.
    int Wealth() { return Player().Gold() + Player().Power() * Player().PowerPrice(); }
    game::PopupView& Popup() { return session->GameRun().Ui().popup; }
};

TEST_F(ReplayPay, AReplayWithoutNewStarsPaysNothingAndOneWithThemPaysALittle) {
    Reached(2, 10, 0, "31");
    ASSERT_TRUE(PlayFromMap(1));
    BotUntilResult();
    ASSERT_EQ(Log().Victories(), 1);
    EXPECT_EQ(Log().LastReward(), 0) << "level 1 held three stars already";
    EXPECT_EQ(Player().Gold(), 0);

    Press("winHome");
    ASSERT_TRUE(PlayFromMap(2));
    BotUntilResult();
    ASSERT_EQ(Log().Victories(), 2);
    const int stars = Log().Stars().back().stars;
    EXPECT_EQ(Log().LastReward(), stars - 1) << "a gold a star above the one it had";
    EXPECT_EQ(Player().Gold(), stars - 1);
    EXPECT_EQ(Player().Level(), 2);
}

TEST_F(ReplayPay, TheLastLevelPlayedAgainAfterItsWinIsAReplay) {
    Reached(2, 10, 0, "33");
    Press("play");
    BotUntilResult();
    ASSERT_EQ(Log().Victories(), 1);
    EXPECT_EQ(Log().LastReward(), 30) << "its first win pays in full";
    const int afterFirst = Player().Gold();
    Press("finish");
    Press("play");
    BotUntilResult();
    ASSERT_EQ(Log().Victories(), 2) << "the bot wins this level";
    EXPECT_LE(Log().LastReward(), game::WinReward::MOST_NEW_STARS);
    EXPECT_EQ(Player().Gold(), afterFirst + Log().LastReward());
}

TEST_F(ReplayPay, FarmingAWonLevelRunsTheGasolineDry) {
    // Before, each replay of the first level paid 10 gold for its 2 gasoline: the tank never
    // emptied. Now every round of a replay and a purchase leaves the player poorer.
    Reached(2, 10, 0, "33");
    int wealth = Wealth();
    int replays = 0;
    while (PlayFromMap(1)) {
        ++replays;
        BotUntilResult();
        EXPECT_LT(Wealth(), wealth) << "replay " << replays;
        wealth = Wealth();
        Until([&] { return session->CanPress("winHome") || session->CanPress("failHome"); });
        session->Press(session->CanPress("winHome") ? "winHome" : "failHome");
        ASSERT_LE(replays, 10) << "the gasoline should have run out";
    }
    EXPECT_EQ(replays, 5) << "10 gasoline at 2 a start, and no gold earned to buy more";
    EXPECT_EQ(Popup().tipTitleText.text, "NO GASOLINE");
    EXPECT_EQ(Count("buyFood"), 0);
}

TEST_F(ReplayPay, NoLevelOfTheTableEarnsOnAReplayMoreThanTheGasolineItCosts) {
    // A level pays its reward once and each star once; what a replay can pay at most is its new
    // stars. If that stays within the gasoline the replay burns, at the shop's price, no round of
    // play and purchase can come out with more gasoline than it began with.
    options.levels.clear();
    session = std::make_unique<sim::Session>(options, nullptr);
    Frames(1);
    game::LevelManager& levels = session->GameRun().Levels();
    const int mostPaid = Controller().Rewards().MostForReplay();
    EXPECT_GT(mostPaid, 0) << "a better star count pays a little";
    for (int level = 0; level < levels.LevelCount(); ++level) {
        int chapter = 0;
        int stage = 0;
        ASSERT_TRUE(levels.GetChapterStage(level, chapter, stage));
        levels.SetLevel(chapter, stage);
        const long long cost = levels.CurrentLevel().Food * Player().PowerPrice();
        EXPECT_LE(mostPaid, cost) << "level " << level + 1 << " costs " << cost << " gold";
    }
}

}  // namespace
