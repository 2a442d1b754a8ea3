#include "game/player/power_shop.h"

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/analytics.h"
#include "game/player/player_manager.h"
#include "game/player/refill_countdown.h"
#include "game/ui/popup_renderer.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

constexpr double COUNTDOWN_PERIOD = 1.0;  // seconds of real time between refill countdown lines
constexpr const char* NO_GASOLINE = "NO GASOLINE";

}  // namespace

PowerShop::PowerShop(const Parts& parts)
    : player_(parts.player),
      ui_(parts.ui),
      analytics_(parts.analytics),
      buyButton_(parts.buyButton),
      confirmButton_(parts.confirmButton),
      host_(parts.host) {}

PowerOffer PowerShop::FullOffer(const PlayerManager& player) {
    PowerOffer offer;
    offer.power = player.PowerLimit() - player.Power();
    offer.gold = offer.power * player.PowerPrice();
    if (player.Gold() < offer.gold) {
        offer.power = player.Gold() / player.PowerPrice();
        offer.gold = offer.power * player.PowerPrice();
    }
    return offer;
}

void PowerShop::Listen() {
    buyButton_.AddListener([this] { OnBuyClick(); });
    confirmButton_.AddListener([this] { OnConfirmClick(); });
}

void PowerShop::ApplyDueRefill() {
    if (player_.SecondsToRefill() == 0) {
        player_.CheckReward();
        ui_.SetPower(player_.Power());
    }
}

bool PowerShop::CoverLevelStart(int cost) {
    // A game left open past the refill's day gets it now, not only at the next start-up.
    ApplyDueRefill();
    if (player_.Power() >= cost) {
        return true;
    }
    if (player_.Gold() < player_.PowerPrice() * (cost - player_.Power())) {
        ui_.ShowHome(true);
        ui_.ShowTip(NO_GASOLINE, RefillCountdownText(player_.SecondsToRefill()));
        if (!countingDown_) {
            host_.StartRoutine(CountDownToRefill());
        }
    } else {
        Offer(FullOffer(player_), true);
    }
    return false;
}

void PowerShop::OnBuyClick() {
    if (player_.Power() >= player_.PowerLimit()) {
        ui_.ShowTip("GASOLINE FULL", "gasoline full");
        return;
    }
    const PowerOffer full = FullOffer(player_);
    if (full.power <= 0) {
        Offer({1, player_.PowerPrice()}, false);
    } else {
        Offer(full, true);
    }
}

void PowerShop::Offer(const PowerOffer& offer, bool canBuy) {
    ui_.ShowBuyPower(offer.power, offer.gold, canBuy);
    if (canBuy) {
        offered_ = offer;
    }
}

void PowerShop::OnConfirmClick() {
    ui_.ShowPowerGet(offered_.power);
    player_.BuyPower(offered_.power, offered_.gold);
    ui_.SetPower(player_.Power());
    ui_.SetGold(player_.Gold());
    analytics_.Send("buyFood", "chapter", std::to_string(player_.Level()));
}

engine::Routine PowerShop::CountDownToRefill() {
    const PopupRenderer& popup = ui_.popup;
    countingDown_ = true;
    for (;;) {
        co_await engine::WaitRealSeconds{COUNTDOWN_PERIOD};
        // It ends with the tip.
        if (popup.CurtShow() != &popup.tip || popup.tipTitleText.text != NO_GASOLINE) {
            break;
        }
        if (player_.SecondsToRefill() == 0) {
            // The refill has come: the tip has nothing left to say.
            ApplyDueRefill();
            ui_.popup.Hide();
            break;
        }
        popup.tipContentText.text = RefillCountdownText(player_.SecondsToRefill());
    }
    countingDown_ = false;
}

}  // namespace game
