/*
 * Shows teaching words over a running level without stopping it. OnPlayOpen reads whether the
 * explosion words are still due, and Update then waits for the first overload to show them.
 */
#include "game/flow/play_hints.h"

#include <vector>

#include "game/levels/level_plan.h"
#include "game/player/player_manager.h"
#include "game/ui/hud/hint_view.h"
#include "game/vehicles/vehicle_container.h"

namespace game {

PlayHints::PlayHints(const Parts& parts)
    : player_(parts.player), vehicles_(parts.vehicles), hint_(parts.hint) {}

void PlayHints::OnPlayOpen(bool firstLevel, const LevelPlan& plan) {
    explosionDue_ = !player_.CheckExplosionHelp();
    if (firstLevel) {
        hint_.Show("Two cars with the same number merge", GoalCardLine(plan));
    }
}

// Names the first grade with a positive count: make = {0, 0, 2} gives "Goal card: make 2 cars with
// a 3". Later goals are left out.
std::string PlayHints::GoalCardLine(const LevelPlan& plan) {
    const std::vector<int>& make = plan.goals.make;
    for (std::size_t grade = 0; grade < make.size(); ++grade) {
        if (make[grade] > 0) {
            // Vehicles show their grade counted from 1.
            const int count = make[grade];
            return "Goal card: make " + std::to_string(count) + (count == 1 ? " car" : " cars") +
                   " with a " + std::to_string(grade + 1);
        }
    }
    return "The goal card shows what the level asks";
}

void PlayHints::Update() {
    if (!explosionDue_ || vehicles_.OverloadCount() == 0) {
        return;
    }
    // Cleared before showing, or the words would be shown again in each frame while the overload
    // count stays above zero.
    explosionDue_ = false;
    player_.SaveExplosionHelp(true);
    hint_.Show("A car that stops on the red band explodes", "Shoot harder, or knock it out",
               explosionSeconds);
}

void PlayHints::Hide() {
    hint_.Hide();
}

}  // namespace game
