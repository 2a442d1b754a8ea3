/*
 * Forwards the shop's requests to the UIManager and keeps no state of its own. What is on screen
 * is read back from the widgets. The full-tank and no-gasoline messages share one tip popup, so
 * its title tells them apart.
 */
#include "game/flow/interface_shop_screen.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// Both the title shown and the mark NoGasolineShown compares with, so the two uses must stay the
// same text.
constexpr const char* NO_GASOLINE = "NO GASOLINE";

}  // namespace

void InterfaceShopScreen::ShowPower(int power) {
    ui_.SetPower(power);
}

bool InterfaceShopScreen::PowerShown() const {
    return ui_.infoPower.ActiveInHierarchy();
}

void InterfaceShopScreen::ShowGold(int gold) {
    ui_.SetGold(gold);
}

void InterfaceShopScreen::ShowOffer(const PowerOffer& offer, bool canBuy) {
    ui_.ShowBuyPower(offer.power, offer.gold, canBuy);
}

void InterfaceShopScreen::ShowBought(int power) {
    ui_.ShowPowerGet(power);
}

void InterfaceShopScreen::ShowFull() {
    ui_.ShowTip("GASOLINE FULL", "gasoline full");
}

void InterfaceShopScreen::ShowNoGasoline(const std::string& countdown) {
    ui_.ShowHome(true);
    ui_.ShowTip(NO_GASOLINE, countdown);
}

bool InterfaceShopScreen::NoGasolineShown() const {
    const PopupView& popup = ui_.popup;
    return popup.CurrentShow() == &popup.tip && popup.tipTitleText.text == NO_GASOLINE;
}

// Writes whatever tip is open; check NoGasolineShown first, or another tip's text is replaced.
void InterfaceShopScreen::SetNoGasolineCountdown(const std::string& countdown) {
    ui_.popup.tipContentText.text = countdown;
}

void InterfaceShopScreen::CloseNoGasoline() {
    ui_.popup.Hide();
}

void InterfaceShopScreen::ShowRefillCountdown(const std::string& countdown) {
    ui_.SetRefillCountdown(countdown);
}

}  // namespace game
