#include "game/player/power_shop.h"

#include <cstdint>
#include <utility>

#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "game/player/player_manager.h"
#include "game/player/refill_countdown.h"

namespace game {
namespace {

constexpr double COUNTDOWN_PERIOD = 1.0;  // seconds of real time between refill countdown lines
constexpr int NO_COUNTDOWN = -1;          // minutes shown on the home screen with the tank full

}  // namespace

PowerShop::PowerShop(Parts parts)
    : player_(parts.player),
      screen_(parts.screen),
      buyButton_(parts.buyButton),
      confirmButton_(parts.confirmButton),
      host_(parts.host),
      onPurchase_(std::move(parts.onPurchase)) {}

PowerOffer PowerShop::FullOffer(const PlayerManager& player) {
    // In 64 bits: a limit and a price of up to a million each make a price beyond int. What is
    // offered never costs more than the gold held, so it fits in int again.
    const std::int64_t price = player.PowerPrice();
    std::int64_t power = player.PowerLimit() - player.Power();
    if (player.Gold() < power * price) {
        power = player.Gold() / price;
    }
    return {static_cast<int>(power), static_cast<int>(power * price)};
}

void PowerShop::Listen() {
    buyButton_.AddListener([this] { OnBuyClick(); });
    confirmButton_.AddListener([this] { OnConfirmClick(); });
    ShowRefillCountdown();
    host_.StartRoutine(RunClock());
}

void PowerShop::ShowRefillCountdown() {
    const bool full = player_.Power() >= player_.PowerLimit();
    const int seconds = full ? 0 : player_.SecondsToRefill();
    const int minutes = full ? NO_COUNTDOWN : RefillCountdownMinutes(seconds);
    // The line changes once a minute: only then is it written again.
    if (minutes == shownMinutes_) {
        return;
    }
    shownMinutes_ = minutes;
    screen_.ShowRefillCountdown(minutes == NO_COUNTDOWN ? "" : RefillCountdownText(seconds));
}

void PowerShop::ApplyDueRefill() {
    if (player_.SecondsToRefill() == 0) {
        player_.CheckReward();
        screen_.ShowPower(player_.Power());
        ShowRefillCountdown();
    }
}

bool PowerShop::CoverLevelStart(int cost) {
    // A game left open past the refill's day gets it now, not only at the next start-up.
    ApplyDueRefill();
    if (player_.Power() >= cost) {
        return true;
    }
    if (player_.Gold() < std::int64_t{player_.PowerPrice()} * (cost - player_.Power())) {
        screen_.ShowNoGasoline(RefillCountdownText(player_.SecondsToRefill()));
    } else {
        Offer(FullOffer(player_), true);
    }
    return false;
}

void PowerShop::OnBuyClick() {
    if (player_.Power() >= player_.PowerLimit()) {
        screen_.ShowFull();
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
    screen_.ShowOffer(offer, canBuy);
    if (canBuy) {
        offered_ = offer;
    }
}

void PowerShop::OnConfirmClick() {
    screen_.ShowBought(offered_.power);
    player_.BuyPower(offered_.power, offered_.gold);
    screen_.ShowPower(player_.Power());
    screen_.ShowGold(player_.Gold());
    ShowRefillCountdown();
    onPurchase_();
}

engine::Routine PowerShop::RunClock() {
    for (;;) {
        co_await engine::WaitRealSeconds{COUNTDOWN_PERIOD};
        if (!screen_.PowerShown()) {
            continue;
        }
        if (player_.SecondsToRefill() == 0) {
            ApplyDueRefill();
            if (screen_.NoGasolineShown()) {
                screen_.CloseNoGasoline();
            }
        } else if (screen_.NoGasolineShown()) {
            screen_.SetNoGasolineCountdown(RefillCountdownText(player_.SecondsToRefill()));
        }
        ShowRefillCountdown();
    }
}

}  // namespace game
