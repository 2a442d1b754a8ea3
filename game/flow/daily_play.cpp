/*
 * Ties the home screen's daily button, the result popups' buttons and the level map to the
 * controller's choice between daily run and level table. The constructor wires the handlers, and
 * Update compares the date and its best result with what was last shown.
 */
#include "game/flow/daily_play.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_select.h"
#include "game/player/player_manager.h"
#include "game/ui/home/daily_texts.h"
#include "game/ui/ui_manager.h"

namespace game {

DailyPlay::DailyPlay(Parts parts)
    : calendar_(std::move(parts.calendar)),
      date_(parts.date),
      player_(parts.player),
      controller_(parts.controller),
      levelSelect_(parts.levelSelect),
      dailyBtn_(parts.dailyBtn),
      dailyText_(parts.dailyText) {
    dailyBtn_.AddListener([this] { PlayToday(); });
    levelSelect_.onTablePlay = [this] { controller_.PlayTable(); };
    // Outside a daily run this does nothing. After a daily win the run has to end first, so that
    // the level reached is selected for the table.
    parts.ui.nextBtn.AddListener([this] {
        if (controller_.Daily() != nullptr) {
            controller_.PlayTable();
            levelSelect_.SelectLevelReached();
        }
    });
    for (engine::Button* home : {&parts.ui.winHomeBtn, &parts.ui.failHomeBtn}) {
        home->AddListener([this] { controller_.PlayTable(); });
    }
}

bool DailyPlay::PlayToday() {
    const DailyDay* day = calendar_.Day(date_.Today());
    return day != nullptr && controller_.PlayDaily(*day);
}

void DailyPlay::Update() {
    const engine::CalendarDate today = date_.Today();
    const std::optional<DailyResult> best = player_.Dailies().Best(today);
    // shownDate_ starts empty, so the first call always gets past this check.
    if (shownDate_ == today && shownBest_ == best) {
        return;
    }
    shownDate_ = today;
    shownBest_ = best;
    const bool shipped = calendar_.Day(today) != nullptr;
    dailyBtn_.interactable = shipped;
    dailyText_.text = DailyStateText(today, shipped, best);
}

}  // namespace game
