#include "game/levels/star_rules.h"

#include <algorithm>
#include <cmath>

namespace game {

int StarRules::ParOf(const Level& row, bool wonByUsingSteps) const {
    if (row.Par) {
        return std::max(*row.Par, 1);
    }
    if (row.StepLimit <= 0) {
        return std::max(parWithoutSteps, 1);
    }
    if (wonByUsingSteps) {
        return row.StepLimit;
    }
    // A share such as 0.3 is not exact in binary: a thousandth of a shot is forgiven before
    // rounding up, so that 30 % of 20 steps is 6, not 7.
    const double share = std::ceil(static_cast<double>(row.StepLimit) * parShareOfSteps - 0.001);
    return std::clamp(static_cast<int>(share), 1, row.StepLimit);
}

int StarRules::MostShots(int par, int stars) const {
    const bool three = stars >= MOST;
    const int shots = three ? threeStarShots : twoStarShots;
    const float share = three ? threeStarShare : twoStarShare;
    return par + shots + static_cast<int>(std::floor(static_cast<float>(par) * share));
}

int StarRules::StarsFor(int shots, int par) const {
    if (shots <= MostShots(par, 3)) {
        return 3;
    }
    if (shots <= MostShots(par, 2)) {
        return 2;
    }
    return 1;
}

}  // namespace game
