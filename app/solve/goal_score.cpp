#include "app/solve/goal_score.h"

#include <algorithm>
#include <cstddef>

namespace solve {
namespace {

constexpr double MERGE_MADE = 100.0;     // per merge a goal needed
constexpr double MERGE_IN_REACH = 30.0;  // per merge that the board's lower grades could make
constexpr double LEFT_TO_CLEAR = 40.0;   // per vehicle of a grade to clear
constexpr double GOLD = 5.0;             // per gold pickup or gold-carrier hit
constexpr double PAIR_GAP = 4.0;         // per world unit between two that should merge

// The closeness of the nearest pair of a grade, against its gap (0 without a pair).
double PairGap(const GoalCounts& counts, std::size_t grade) {
    if (grade >= counts.closestPair.size() || counts.closestPair[grade] < 0.0f) {
        return 0.0;
    }
    return PAIR_GAP * static_cast<double>(counts.closestPair[grade]);
}

int At(const std::vector<int>& counts, std::size_t grade) {
    return grade < counts.size() ? counts[grade] : 0;
}

}  // namespace

double GoalScore(const GoalCounts& counts) {
    double score = GOLD * counts.gold;
    for (std::size_t grade = 0; grade < counts.composeGoals.size(); ++grade) {
        const int need = counts.composeGoals[grade];
        if (need <= 0) {
            continue;
        }
        const int made = std::min(need, At(counts.composed, grade));
        score += MERGE_MADE * made;
        // Two vehicles of the grade below make one merge into it, four of two grades below...
        double inReach = 0.0;
        double share = 0.5;
        for (std::size_t below = grade; below-- > 0; share *= 0.5) {
            inReach += share * At(counts.remaining, below);
        }
        score += MERGE_IN_REACH * std::min<double>(need - made, inReach);
        if (made < need && grade > 0) {
            score -= PairGap(counts, grade - 1);
        }
    }
    for (std::size_t grade = 0; grade < counts.clearGoals.size(); ++grade) {
        if (counts.clearGoals[grade]) {
            score -= LEFT_TO_CLEAR * At(counts.remaining, grade) + PairGap(counts, grade);
        }
    }
    return score;
}

}  // namespace solve
