// The gasoline shop over the game's interface: what the buy button and a short level start
// offer, and what a confirmation charges.
#include "game/player/power_shop.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/memory_key_value_store.h"
#include "engine/time/local_date_source.h"
#include "game/flow/interface_shop_screen.h"
#include "game/player/player_manager.h"
#include "game/ui/build_ui.h"
#include "tests/game/ui/game_ui_fixture.h"

namespace game {
namespace {

// The game's interface, a player with 10 units of power at most and one unit for 1 gold, and
// the shop between them, started as the game starts them.
class PowerShopTest : public GameUiFixture {
protected:
    // A save with this power and gold whose refill is due tomorrow, or today with refillDue.
    void Open(int power, int gold, bool refillDue = false) {
        store.SetInt("power", power);
        store.SetInt("gold", gold);
        store.SetString("reward", refillDue ? "2021,3,5" : "2021,3,6");
        player.Init();
        ui.Init(
            0, player.Gold(), player.Power(), GRADES, [] { return false; }, [] {});
        shop.Listen();
    }
    void AnimationsDone() {
        FramesUntil([this] { return popup.TakesPresses(); });
    }

    engine::MemoryKeyValueStore store;
    engine::FixedLocalDate today{{2021, 3, 5}};
    PlayerManager player{store, today};
    InterfaceShopScreen screen{ui};
    int purchases = 0;
    PowerShop shop{{player, screen, game.Interface().buyPowerBtn, popup.buyPowerSureBtn, ui,
                    [this] { ++purchases; }}};
};

struct BuyButtonCase {
    const char* name;
    int power;
    int gold;
    const char* offered;  // the offer's "+power" text; empty: the tip shows instead
    const char* price;    // its "-gold" text
    bool usable;          // its BUY
};

class PowerShopBuyButton : public PowerShopTest,
                           public ::testing::WithParamInterface<BuyButtonCase> {};

TEST_P(PowerShopBuyButton, OffersWhatTheGoldPaysForUpToTheLimit) {
    const BuyButtonCase c = GetParam();
    Open(c.power, c.gold);
    ASSERT_TRUE(Press("buyPowerBtn"));
    if (std::string(c.offered).empty()) {
        EXPECT_EQ(popup.tipTitleText.text, "GASOLINE FULL");
        return;
    }
    EXPECT_EQ(popup.buyPowerText.text, c.offered);
    EXPECT_EQ(popup.buyPowerGoldText.text, c.price);
    EXPECT_EQ(popup.buyPowerSureBtn.interactable, c.usable);
}

INSTANTIATE_TEST_SUITE_P(Saves, PowerShopBuyButton,
                         ::testing::Values(BuyButtonCase{"Full", 10, 50, "", "", false},
                                           BuyButtonCase{"GoldForAll", 4, 50, "+6", "-6", true},
                                           BuyButtonCase{"GoldForSome", 4, 3, "+3", "-3", true},
                                           BuyButtonCase{"NoGold", 4, 0, "+1", "-1", false}),
                         [](const ::testing::TestParamInfo<BuyButtonCase>& c) {
                             return std::string(c.param.name);
                         });

struct LevelStartCase {
    const char* name;
    int power;
    int gold;
    bool refillDue;
    bool covered;         // the level may start
    const char* offered;  // the offer's "+power" text; empty: no offer
    bool refillTip;       // the home screen with the no-gasoline tip
};

class PowerShopLevelStart : public PowerShopTest,
                            public ::testing::WithParamInterface<LevelStartCase> {};

TEST_P(PowerShopLevelStart, ALevelOfFourGasolineStartsOrTheMissingPowerIsOffered) {
    const LevelStartCase c = GetParam();
    Open(c.power, c.gold, c.refillDue);
    ui.ShowHome(false);
    EXPECT_EQ(shop.CoverLevelStart(4), c.covered);
    Frames(30);
    const bool offer = !std::string(c.offered).empty();
    const engine::Node* shown = offer ? &popup.buyPower : c.refillTip ? &popup.tip : nullptr;
    EXPECT_EQ(popup.CurrentShow(), shown);
    if (offer) {
        EXPECT_EQ(popup.buyPowerText.text, c.offered);
        EXPECT_TRUE(popup.buyPowerSureBtn.interactable);
    }
    if (c.refillTip) {
        EXPECT_EQ(popup.tipTitleText.text, "NO GASOLINE");
    }
    EXPECT_EQ(Shown(ui.home), c.refillTip);
    if (c.refillDue) {
        EXPECT_EQ(player.Power(), 10);
        EXPECT_EQ(ui.infoPowerText.text, "10");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, PowerShopLevelStart,
    ::testing::Values(LevelStartCase{"Enough", 4, 0, false, true, "", false},
                      LevelStartCase{"RefillDue", 0, 0, true, true, "", false},
                      // The offer fills up to the limit, not only what the level lacks.
                      LevelStartCase{"GoldForAll", 1, 50, false, false, "+9", false},
                      LevelStartCase{"GoldForTheMissingOnly", 1, 3, false, false, "+3", false},
                      LevelStartCase{"GoldShort", 1, 2, false, false, "", true}),
    [](const ::testing::TestParamInfo<LevelStartCase>& c) { return std::string(c.param.name); });

// The scene may set a limit and a price of up to a million each: the full price, 10^12 gold, is
// beyond int, and what is offered is still what the gold pays for.
TEST(PowerShopPrice, ALimitAndPriceOfAMillionOfferWhatTheGoldPaysFor) {
    engine::MemoryKeyValueStore store;
    const engine::FixedLocalDate today{{2021, 3, 5}};
    PlayerManager player{store, today};
    player.powerLimit = 1'000'000;
    player.powerPrice = 1'000'000;
    store.SetInt("power", 0);
    store.SetInt("gold", 2'000'000'000);
    store.SetString("reward", "2021,3,6");
    player.Init();
    EXPECT_EQ(PowerShop::FullOffer(player), (PowerOffer{2'000, 2'000'000'000}));
}

TEST_F(PowerShopTest, BuyThenConfirmShowsThePowerAndThenThePopupBefore) {
    Open(4, 100);
    popup.ShowFail(4);
    AnimationsDone();
    ASSERT_FALSE(shop.CoverLevelStart(8));  // a retry short of 4
    FramesUntil([this] { return Shown(popup.buyPower) && popup.TakesPresses(); });
    ASSERT_TRUE(Press("buyPowerSureBtn"));
    // The offer vanishes at once and the confirmation opens with the power received.
    EXPECT_FALSE(Shown(popup.buyPower));
    EXPECT_TRUE(Shown(popup.powerGet));
    EXPECT_EQ(popup.powerGetText.text, "+6");
    EXPECT_EQ(player.Power(), 10);
    EXPECT_EQ(player.Gold(), 94);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(ui.infoPowerText.text, "10");
    EXPECT_EQ(ui.infoGoldText.text, "94");
    FramesUntil([this] { return popup.TakesPresses(); });
    ASSERT_TRUE(Press("powerGetSureBtn"));
    FramesUntil([this] { return Shown(popup.fail); });
    EXPECT_FALSE(Shown(popup.powerGet));
    EXPECT_TRUE(Shown(ui.infoPower));
}

TEST_F(PowerShopTest, AnOfferThatCannotBeBoughtKeepsTheLastOne) {
    Open(7, 3);
    ASSERT_TRUE(Press("buyPowerBtn"));
    EXPECT_EQ(shop.Offered(), (PowerOffer{3, 3}));
    AnimationsDone();
    ASSERT_TRUE(Press("buyPowerCloseBtn"));
    FramesUntil([this] { return popup.CurrentShow() == nullptr; });

    player.DecreaseGold(3);
    ASSERT_TRUE(Press("buyPowerBtn"));
    EXPECT_EQ(popup.buyPowerText.text, "+1");
    EXPECT_FALSE(popup.buyPowerSureBtn.interactable);
    EXPECT_EQ(shop.Offered(), (PowerOffer{3, 3}));
}

}  // namespace
}  // namespace game
