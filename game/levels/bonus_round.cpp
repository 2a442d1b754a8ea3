#include "game/levels/bonus_round.h"

#include <algorithm>

namespace game {
namespace {

constexpr int CODE_GOLD = 4;    // gold pickups: won when the steps are used up
constexpr int CODE_GOLDER = 7;  // the gold carrier: the same

}  // namespace

bool IsBonusRound(const Level& row) {
    if (!row.Mechanism) {
        return false;
    }
    const std::vector<int>& codes = *row.Mechanism;
    return std::find(codes.begin(), codes.end(), CODE_GOLD) != codes.end() ||
           std::find(codes.begin(), codes.end(), CODE_GOLDER) != codes.end();
}

}  // namespace game
