/*
 * Answers a run's questions from a plan's own fields and the counts handed in: are the goals met,
 * what does a victory pay, which grade is launched next. None of it changes the plan, so the
 * caller keeps the running counts. DrawLaunchGrade passes a random draw through LaunchGrade, which
 * can also be called with a fixed draw.
 */
#include "game/levels/level_plan.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace game {
namespace {

void RequireOnePerGrade(std::span<const int> counts, std::size_t grades, const char* what) {
    if (counts.size() != grades) {
        throw std::invalid_argument(
            std::string("LevelGoals::Met: ") + what + " has " + std::to_string(counts.size()) +
            " entries; it should have one per vehicle grade (" + std::to_string(grades) + ")");
    }
}

}  // namespace

bool LevelGoals::MakeMet(std::span<const int> composes) const {
    // Without counts no goal is known to be met.
    if (composes.size() < make.size()) {
        return false;
    }
    for (std::size_t grade = 0; grade < make.size(); ++grade) {
        // A target of 0 or less passes with a count of 0, so grades without a goal never hold the
        // level back.
        if (composes[grade] < make[grade]) {
            return false;
        }
    }
    return true;
}

bool LevelGoals::ClearMet(std::span<const int> remains) const {
    if (remains.size() < clear.size()) {
        return false;
    }
    for (std::size_t grade = 0; grade < clear.size(); ++grade) {
        if (clear[grade] > 0 && remains[grade] > 0) {
            return false;
        }
    }
    return true;
}

bool LevelGoals::Met(std::span<const int> composes, std::span<const int> remains) const {
    RequireOnePerGrade(composes, make.size(), "composes");
    RequireOnePerGrade(remains, make.size(), "remains");
    // std::all_of is true for an empty range, so without this a level with no checks would be won
    // at once.
    if (checks.empty()) {
        return false;
    }
    return std::all_of(checks.begin(), checks.end(), [&](GoalCheck check) {
        return check == GoalCheck::Make ? MakeMet(composes) : ClearMet(remains);
    });
}

int LevelPlan::StartingVehicleCount() const {
    int count = 0;
    for (const StartingVehicles& vehicles : startingVehicles) {
        count += vehicles.count;
    }
    return std::max(count, 0);
}

int LevelPlan::RewardFor(int goldCount, int golderCount) const {
    return gold + golderCount * golderPrice + goldCount * goldPrice;
}

int LevelPlan::LaunchGrade(int draw) const {
    if (launchWeights.empty()) {
        throw std::logic_error(
            "the level plan has no launch grades: LevelManager::Build sets them");
    }
    for (const LaunchWeight& weight : launchWeights) {
        // Weights 30 and 70 are stored as 30 and 100: draw 29 takes the first grade (30 >= 30),
        // draw 30 the second.
        if (weight.cumulativeWeight >= draw + 1) {
            return weight.grade;
        }
    }
    // Reached when the weights sum to less than draw + 1: with a total of 90, draws 90 to 99 land
    // here.
    return launchWeights[0].grade;
}

int LevelPlan::DrawLaunchGrade(engine::Random& random) const {
    return LaunchGrade(random.Range(0, 100));
}

}  // namespace game
