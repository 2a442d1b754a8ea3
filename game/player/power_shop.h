#pragma once

#include "engine/routines/routine.h"

namespace engine {
class Behaviour;
class Button;
}  // namespace engine

namespace game {

class Analytics;
class PlayerManager;
class UIManager;

// Gasoline (the player's power) offered for gold.
struct PowerOffer {
    int power = 0;
    int gold = 0;

    bool operator==(const PowerOffer&) const = default;
};

// Sells gasoline for gold: on the home screen's buy button, and when a level start lacks
// gasoline. The shop keeps the offer on screen that can be bought and charges it when the player
// confirms. Without the gold for what a level start lacks, the home screen says when the daily
// refill comes and counts down to it while that tip is up (a line every second of real time).
class PowerShop {
public:
    struct Parts {
        PlayerManager& player;
        UIManager& ui;
        const Analytics& analytics;
        engine::Button& buyButton;      // the home screen's
        engine::Button& confirmButton;  // the offer's BUY
        engine::Behaviour& host;        // runs the countdown
    };

    explicit PowerShop(const Parts& parts);

    // The largest purchase the player's gold pays for, up to the power limit.
    static PowerOffer FullOffer(const PlayerManager& player);

    // Adds the button handlers: once, at start-up, after the interface has added its own.
    void Listen();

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
    // Keeps the no-gasoline tip's countdown to the refill current while the tip is up; when the
    // refill comes, applies it and closes the tip.
    engine::Routine CountDownToRefill();

    PlayerManager& player_;
    UIManager& ui_;
    const Analytics& analytics_;
    engine::Button& buyButton_;
    engine::Button& confirmButton_;
    engine::Behaviour& host_;
    PowerOffer offered_;
    bool countingDown_ = false;  // the no-gasoline tip's countdown runs
};

}  // namespace game
