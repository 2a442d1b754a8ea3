#pragma once

#include "game/player/power_shop.h"

namespace game {

class UIManager;

// The gasoline shop on the game's interface: the power and gold bar, the offer and its
// confirmation, and the popup layer's tip for a full tank or a level start without gasoline.
class InterfaceShopScreen final : public ShopScreen {
public:
    // ui must outlive the screen.
    explicit InterfaceShopScreen(UIManager& ui) : ui_(ui) {}

    void ShowPower(int power) override;
    bool PowerShown() const override;
    void ShowGold(int gold) override;
    void ShowOffer(const PowerOffer& offer, bool canBuy) override;
    void ShowBought(int power) override;
    void ShowFull() override;
    void ShowNoGasoline(const std::string& countdown) override;
    bool NoGasolineShown() const override;
    void SetNoGasolineCountdown(const std::string& countdown) override;
    void CloseNoGasoline() override;
    void ShowRefillCountdown(const std::string& countdown) override;

private:
    UIManager& ui_;
};

}  // namespace game
