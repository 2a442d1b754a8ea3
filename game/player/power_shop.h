#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/routines/routine.h"

namespace engine {
class Behaviour;
class Button;
}  // namespace engine

namespace game {

class PlayerManager;

// Gasoline (the player's power) offered for gold.
struct PowerOffer {
    int power = 0;
    int gold = 0;

    bool operator==(const PowerOffer&) const = default;
};

// What the shop shows the player; the game's interface is one (InterfaceShopScreen).
class ShopScreen {
public:
    virtual ~ShopScreen() = default;
    // The player's power and gold as they are now.
    virtual void ShowPower(int power) = 0;
    // Whether the power shows now (not during play): the shop's clock rests while it does not.
    virtual bool PowerShown() const = 0;
    virtual void ShowGold(int gold) = 0;
    // The offer, its BUY usable only if canBuy.
    virtual void ShowOffer(const PowerOffer& offer, bool canBuy) = 0;
    // The confirmation of a purchase, with the power received.
    virtual void ShowBought(int power) = 0;
    // The tip that the power is full already.
    virtual void ShowFull() = 0;
    // The home screen with the no-gasoline tip, which says how long the refill takes.
    virtual void ShowNoGasoline(const std::string& countdown) = 0;
    // Whether the no-gasoline tip is still up; its countdown line; closing it.
    virtual bool NoGasolineShown() const = 0;
    virtual void SetNoGasolineCountdown(const std::string& countdown) = 0;
    virtual void CloseNoGasoline() = 0;
    // The home screen's line that counts down to the refill; empty: no line (the tank is full).
    virtual void ShowRefillCountdown(const std::string& countdown) = 0;
};

// Sells gasoline for gold: on the home screen's buy button, and when a level start lacks
// gasoline. The shop keeps the offer on screen that can be bought and charges it when the player
// confirms. Without the gold for what a level start lacks, the home screen says when the daily
// refill comes. The shop's clock keeps the time to the refill on the home screen whenever the
// tank is not full, and in that tip while it is up (a line every second of real time), and gives
// the refill when it falls due with the game open.
class PowerShop {
public:
    struct Parts {
        PlayerManager& player;
        ShopScreen& screen;
        engine::Button& buyButton;         // the home screen's
        engine::Button& confirmButton;     // the offer's BUY
        engine::Behaviour& host;           // runs the countdown
        std::function<void()> onPurchase;  // told after each purchase
    };

    explicit PowerShop(Parts parts);

    // The largest purchase the player's gold pays for, up to the power limit.
    static PowerOffer FullOffer(const PlayerManager& player);

    // Adds the button handlers and starts the clock: once, at start-up, after the interface has
    // added its own handlers.
    void Listen();
    // The home screen's countdown as the power now stands: the time to the refill while the tank
    // is not full, no line while it is. The clock keeps it current; a change of power shows at
    // once when its maker calls this.
    void ShowRefillCountdown();

    // The daily refill, if it has fallen due since start-up, with the power shown.
    void ApplyDueRefill();
    // A level start that costs `cost`: a refill fallen due comes first. True when the power then
    // covers the cost; false when it does not, with the offer of what is missing shown, or,
    // without the gold for all of it, the home screen with the refill tip counting down.
    bool CoverLevelStart(int cost);

    // What a confirmation buys: the last offer shown that could be bought.
    const PowerOffer& Offered() const { return offered_; }

private:
    void OnBuyClick();
    void OnConfirmClick();
    // Shows the offer; only one that can be bought becomes the one a confirmation charges.
    void Offer(const PowerOffer& offer, bool canBuy);
    // Once a second of real time while the power shows: a refill fallen due is given (and closes
    // the no-gasoline tip, which has nothing left to say); the countdowns are refreshed. During
    // play it rests, reading nothing: a refill due then comes when the power shows again, or
    // with the next level start.
    engine::Routine RunClock();

    PlayerManager& player_;
    ShopScreen& screen_;
    engine::Button& buyButton_;
    engine::Button& confirmButton_;
    engine::Behaviour& host_;
    std::function<void()> onPurchase_;
    PowerOffer offered_;
    // The minutes of the home screen's countdown as last shown, -1 for no line; none at first.
    std::optional<int> shownMinutes_;
};

}  // namespace game
