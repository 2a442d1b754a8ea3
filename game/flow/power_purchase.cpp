// The power purchase and the tip confirmations of GameController.
#include <string>

#include "game/flow/analytics.h"
#include "game/flow/game_controller.h"
#include "game/player/player_manager.h"
#include "game/shooting/help_renderer.h"
#include "game/shooting/shooter.h"
#include "game/ui/ui_manager.h"

namespace game {

// Fills the tank or buys as many whole units as the gold allows. With limit 10, power 4 and price
// 20, the full 6 cost 120; with 70 gold it becomes 3 for 60. Power must not exceed the limit, or
// the amounts turn negative.
void GameController::BuyFull(int& power, int& gold) const {
    power = pm->PowerLimit() - pm->Power();
    gold = power * pm->PowerPrice();
    if (pm->Gold() < gold) {
        power = pm->Gold() / pm->PowerPrice();
        gold = power * pm->PowerPrice();
    }
}

void GameController::OnBuyPowerBtnClick() {
    if (pm->Power() >= pm->PowerLimit()) {
        um->ShowTip("GASOLINE FULL", "gasoline full");
        return;
    }
    int power = 0;
    int gold = 0;
    BuyFull(power, gold);
    // The tank has room here, so zero means the gold does not cover one unit; the offer then shows
    // the price of one with buying disabled.
    if (power <= 0) {
        um->ShowBuyPower(1, pm->PowerPrice(), false);
    } else {
        um->ShowBuyPower(power, gold, true);
    }
}

void GameController::OnBuyPowerSureBtnClick() {
    // The amounts come from the interface, not from a new BuyFull. The bar is refreshed
    // afterwards, so it shows the balance the purchase left.
    pm->BuyPower(um->Power(), um->Gold());
    um->SetPower(pm->Power());
    um->SetGold(pm->Gold());
    analytics_.Send("buyFood", "chapter", std::to_string(pm->Level()));
}

void GameController::OnStepTipSureBtnClick() {
    BeginTurns();
}
void GameController::OnColumnTipSureBtnClick() {
    BeginTurns();
}
void GameController::OnGoldTipSureBtnClick() {
    BeginTurns();
}
void GameController::OnGolderTipSureBtnClick() {
    BeginTurns();
}

void GameController::OnDragTipSureBtnClick() {
    help->ShowDragHelp(shooter->GetSpawnPosition());
    BeginTurns();
}

void GameController::OnAngleTipSureBtnClick() {
    help->ShowAngleHelp(shooter->GetSpawnPosition());
    BeginTurns();
}

}  // namespace game
