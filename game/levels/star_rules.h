#pragma once

#include "game/levels/level.h"

namespace game {

// How a won level earns its stars, from the shots it took against its par: three at or under
// par + the three-star margin, two at or under par + the two-star margin, one for any other win.
// Each margin is a number of shots plus a share of par (rounded down), so that long levels allow
// more slack than short ones. Values come from the scene data's "stars" object.
struct StarRules {
    static constexpr int MOST = 3;  // stars of a perfect win

    int threeStarShots = 1;       // shots over par that still earn three stars
    float threeStarShare = 0.2f;  // and this share of par on top
    int twoStarShots = 3;         // shots over par that still earn two stars
    float twoStarShare = 0.6f;    // and this share of par on top
    // The par of a row without "Par": this share of its step limit, rounded up; a level won by
    // using up its steps (gold levels) takes them all, so its par is the whole limit; a row
    // without a step limit (StepLimit 0 or less) has parWithoutSteps.
    float parShareOfSteps = 0.3f;
    int parWithoutSteps = 10;

    // The row's par, at least 1. wonByUsingSteps: the level is won when its steps run out.
    int ParOf(const Level& row, bool wonByUsingSteps) const;
    // The most shots that still earn `stars` (2 or 3) at this par.
    int MostShots(int par, int stars) const;
    // Stars (1 to 3) of a win in `shots` shots at this par.
    int StarsFor(int shots, int par) const;
};

}  // namespace game
