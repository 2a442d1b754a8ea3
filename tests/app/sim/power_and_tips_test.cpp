// Power checks and purchases, the one-time tips, and what survives pauses and quits.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/time/local_date_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/player/reward_date.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/ui_manager.h"
#include "tests/app/sim/flow_driver.h"

namespace {

using Params = engine::AnalyticsParams;

class PowerAndTips : public testing_support::FlowDriver, public ::testing::Test {
protected:
    // A save whose refill of today is already taken, with this power and gold.
    void SavedToday(int power, int gold) {
        Saved("power", power);
        Saved("gold", gold);
        std::ostringstream notices;
        engine::SqliteKeyValueStore(options.save, notices)
            .SetString("reward", game::FormatRewardDate(options.today->AddDays(1)));
    }
    game::PopupView& Popup() { return session->GameRun().Ui().popup; }
};

TEST_F(PowerAndTips, TooLittlePowerAndGoldShowsTheRefillTipCountingDown) {
    SavedToday(3, 0);  // the level costs 4, and one unit costs 1 gold
    Open("flow_limited_unwinnable.json");
    engine::FixedLocalDate& clock = session->LocalDate();
    clock.SetSecondsIntoDay(22 * 3600 + 48 * 60);  // 22:48, the refill due at midnight
    Frames(1);
    Press("play");
    EXPECT_EQ(Last("noFood"), (Params{{"chapter", "0"}}));
    EXPECT_EQ(Count("gameStart"), 0);
    EXPECT_FALSE(Controller().IsLevelRunning());
    EXPECT_EQ(Popup().tipTitleText.text, "NO GASOLINE");
    EXPECT_EQ(Popup().tipContentText.text, "Refill in 1 h 12 min");
    Until([&] { return PopupOpened("tip"); }, 60);
    EXPECT_EQ(Player().Power(), 3);

    // A minute on, the open tip says so.
    clock.SetSecondsIntoDay(22 * 3600 + 49 * 60);
    Frames(70);
    EXPECT_EQ(Popup().tipContentText.text, "Refill in 1 h 11 min");
    // Midnight passes with the game open: the refill comes and the tip goes.
    clock.Set(options.today->AddDays(1));
    clock.SetSecondsIntoDay(5);
    Frames(70);
    EXPECT_EQ(Player().Power(), Player().PowerLimit());
    Until([&] { return Popup().CurrentShow() == nullptr; }, 60);
    Press("play");
    EXPECT_EQ(Count("gameStart"), 1);
}

TEST_F(PowerAndTips, BuyLooksOffWithTooLittleGoldAndAPressOnItSaysWhy) {
    SavedToday(5, 0);
    Open("flow_limited_unwinnable.json");
    Frames(1);
    Press("buyPower");  // power 5 of 10 and no gold: one unit offered, not affordable
    Until([&] { return PopupOpened("buyPower"); }, 60);
    Until([&] { return Popup().TakesPresses(); }, 60);
    const engine::Button& buy = Popup().buyPowerSureBtn;
    EXPECT_FALSE(buy.IsInteractable());
    EXPECT_EQ(buy.node().GetBehaviour<engine::Image>()->sprite, Popup().buttonOffSprite);
    EXPECT_NE(Popup().buttonOffSprite, Popup().buttonSprite) << "greyed, not the usable face";
    EXPECT_EQ(Popup().buyPowerBalanceText.text, "You have 0");
    EXPECT_FALSE(session->CanPress("buyPowerSure"));
    session->Press("buyPowerSure");  // as a finger would, whatever the look
    Frames(2);
    EXPECT_EQ(Popup().buyPowerBalanceText.text, "Not enough gold: you have 0");
    EXPECT_EQ(Count("buyFood"), 0);
    EXPECT_EQ(Popup().CurrentShow(), &Popup().buyPower) << "the offer stays up";

    // With the gold for it, buy is usable and looks it.
    Press("buyPowerClose");
    Player().IncreaseGold(5);
    session->GameRun().Ui().SetGold(Player().Gold());
    Frames(30);
    Press("buyPower");
    Until([&] { return PopupOpened("buyPower") && session->CanPress("buyPowerSure"); }, 120);
    EXPECT_EQ(buy.node().GetBehaviour<engine::Image>()->sprite, Popup().buttonSprite);
    EXPECT_EQ(Popup().buyPowerBalanceText.text, "You have 5");
}

TEST_F(PowerAndTips, EnoughGoldOffersPowerAndTheFailPopupComesBackAfterTheConfirmation) {
    SavedToday(5, 3);
    Saved("step help", 1);
    Open("flow_limited_unwinnable.json");
    Frames(1);
    Press("play");  // power 5 - 4 = 1
    BotUntilResult();
    Until([&] { return PopupOpened("fail"); }, 120);
    EXPECT_EQ(Popup().failCostText.text, "RETRY costs 4 gasoline") << "what the can means";
    Frames(60);

    Press("retry");  // 1 power of 4: 3 missing, 3 gold buys them all, up to the limit of 10
    EXPECT_EQ(Last("noFood"), (Params{{"chapter", "0"}}));
    Until([&] { return PopupOpened("buyPower"); }, 60);
    EXPECT_EQ(Popup().buyPowerText.text, "+3");
    EXPECT_EQ(Popup().buyPowerGoldText.text, "-3");
    EXPECT_EQ(Popup().buyPowerBalanceText.text, "You have 3") << "the gold, while the offer is up";
    Frames(60);
    Press("buyPowerSure");
    EXPECT_EQ(Count("buyFood"), 1);
    EXPECT_EQ(Last("buyFood"), (Params{{"chapter", "0"}}));
    EXPECT_EQ(Player().Power(), 4);
    EXPECT_EQ(Player().Gold(), 0);
    Until([&] { return PopupOpened("powerGet"); }, 60);
    Frames(60);
    const std::size_t opened = Log().Popups().size();
    Press("powerGetSure");
    Until([&] { return Log().Popups().size() > opened; }, 120);
    EXPECT_EQ(Log().Popups().back(), "fail");
    Frames(60);
    Press("retry");
    EXPECT_EQ(Count("gameStart"), 2);
    EXPECT_EQ(Player().Power(), 0);
}

TEST_F(PowerAndTips, ALevelWithColumnsAndGoldShowsOnlyTheColumnTipTheFirstTime) {
    Open("flow_column_gold.json");
    Frames(1);
    Press("play");
    Until([&] { return PopupOpened("columnTip"); }, 600);
    EXPECT_EQ(SavedInt("column help"), 1);
    EXPECT_EQ(SavedInt("gold help"), -1);                           // never written
    EXPECT_EQ(Controller().CurrentState(), game::TurnState::None);  // no turn while the tip is open
    Press("columnTipSure");
    Frames(1);
    EXPECT_NE(Controller().CurrentState(), game::TurnState::None);
    BotUntilResult();
    Until([&] { return PopupOpened("win"); }, 120);
    Frames(60);
    Press("next");  // a gold level: now its tip
    Until([&] { return PopupOpened("goldTip"); }, 600);
    EXPECT_EQ(SavedInt("gold help"), 1);
    const auto& popups = Log().Popups();
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "columnTip"), 1);
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "stepTip"), 0);
}

TEST_F(PowerAndTips, TheStepTipShowsOnceInTheLifeOfTheSave) {
    Open("flow_limited_unwinnable.json");
    Frames(1);
    Press("play");
    Until([&] { return PopupOpened("stepTip"); }, 600);
    EXPECT_EQ(SavedInt("step help"), 1);  // saved as it opens, before any confirmation
    Close();

    Open("flow_limited_unwinnable.json");  // the game closed with the tip open, and started again
    Frames(1);
    Press("play");
    Until([&] { return Controller().CurrentState() != game::TurnState::None; }, 600);
    EXPECT_FALSE(PopupOpened("stepTip"));
}

TEST_F(PowerAndTips, PauseResumeAndQuitLoseNothing) {
    Open("flow_two_levels.json");
    Frames(1);
    Press("play");
    BotUntilResult();
    Until([&] { return PopupOpened("win"); }, 120);
    Frames(60);
    Press("next");
    Frames(200);
    const int level = Player().Level();
    const int power = Player().Power();
    const int gold = Player().Gold();

    Controller().OnApplicationPause(true);
    EXPECT_EQ(Last("gameClose"), (Params{{"playTime", std::to_string(Controller().PlayTime())}}));
    Controller().OnApplicationPause(false);
    EXPECT_EQ(Controller().PlayTime(), 0);
    Frames(125);  // two more seconds of play since the resume
    // The counter ticks every second from start-up, so two seconds hold two or three ticks.
    const int played = Controller().PlayTime();
    EXPECT_GE(played, 2);
    EXPECT_LE(played, 3);
    Controller().OnApplicationQuit();
    EXPECT_EQ(Last("gameClose"), (Params{{"playTime", std::to_string(played)}}));
    Close();

    Open("flow_two_levels.json");
    Frames(1);
    EXPECT_EQ(Player().Level(), level);
    EXPECT_EQ(Player().Power(), power);  // same day: no second refill
    EXPECT_EQ(Player().Gold(), gold);
    EXPECT_EQ(SavedInt("level"), 1);
}

}  // namespace
