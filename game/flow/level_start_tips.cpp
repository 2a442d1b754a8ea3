/*
 * Picks at most one tip when a level starts and opens play once it is confirmed. ShowDue walks a
 * fixed priority chain against the flags in the save. When it returns false no OK press will
 * follow, so the caller has to open play itself.
 */
#include "game/flow/level_start_tips.h"

#include <utility>

#include "engine/ui/button.h"
#include "game/levels/level_plan.h"
#include "game/player/player_manager.h"
#include "game/shooting/help_view.h"
#include "game/shooting/shooter.h"
#include "game/ui/ui_manager.h"

namespace game {

LevelStartTips::LevelStartTips(Parts parts)
    : player_(parts.player),
      ui_(parts.ui),
      help_(parts.help),
      shooter_(parts.shooter),
      buttons_(parts.buttons),
      openPlay_(std::move(parts.openPlay)) {}

void LevelStartTips::Listen() {
    // The launch point is read at the press, not when the handler is added.
    buttons_.drag.AddListener([this] {
        help_.ShowDragHelp(shooter_.GetSpawnPosition());
        openPlay_();
    });
    buttons_.angle.AddListener([this] {
        help_.ShowAngleHelp(shooter_.GetSpawnPosition());
        openPlay_();
    });
    for (engine::Button* ok :
         {&buttons_.step, &buttons_.column, &buttons_.gold, &buttons_.golder}) {
        ok->AddListener([this] { openPlay_(); });
    }
}

// A tip already seen falls through to the next test. With columns and gold both unseen, the column
// tip shows now and the gold tip waits for a later level with gold.
bool LevelStartTips::ShowDue(const LevelPlan& plan) {
    if (plan.hasColumns && !player_.CheckColumnHelp()) {
        player_.SaveColumnHelp(true);
        ui_.ShowColumnTip();
    } else if (plan.hasGold && !player_.CheckGoldHelp()) {
        player_.SaveGoldHelp(true);
        ui_.ShowGoldTip();
    } else if (plan.hasGolder && !player_.CheckGolderHelp()) {
        player_.SaveGolderHelp(true);
        // Gold or the gold carrier rules out the step tip even when their own tips were seen;
        // columns already explained do not.
        ui_.ShowGolderTip();
    } else if (plan.stepLimit <= 0 || plan.hasGold || plan.hasGolder || player_.CheckStepHelp()) {
        return false;
    } else {
        ui_.ShowStepTip(plan.stepLimit);
        player_.SaveStepHelp(true);
    }
    return true;
}

}  // namespace game
