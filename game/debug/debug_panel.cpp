/*
 * Lets a developer switch stage, add gold or power and reset the player data while the game runs.
 * A chapter choice refills the stage list, and the stage choice that follows updates the level
 * table, the player and the home display, so a jump takes effect in the stage listener.
 */
#include "game/debug/debug_panel.h"

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "game/levels/level_manager.h"
#include "game/player/player_manager.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

std::vector<std::string> Entries(const char* prefix, int count) {
    std::vector<std::string> entries;
    for (int k = 1; k <= count; ++k) {
        // Labels count from 1 but list indices from 0: "C" with 3 gives C1, C2, C3 at indices 0 to
        // 2.
        entries.push_back(prefix + std::to_string(k));
    }
    return entries;
}

}  // namespace

void DebugPanel::Start() {
    StartRoutine(StartUp());
}

engine::Routine DebugPanel::StartUp() {
    co_await engine::NextFrame{};
    // Both listeners must be attached before the chapter is set below, since that change is what
    // fills the stage list.
    cdd.AddListener([this](int idx) { OnChapterChanged(idx); });
    sdd.AddListener([this](int idx) { OnStageChanged(idx); });
    int chapter = 0;
    levels.GetChapterStage(player.Level(), chapter, stage_);
    cdd.ClearOptions();
    cdd.AddOptions(Entries("C", levels.ChapterCount()));
    // The list starts on its first entry, so either value reports a change and fills the stages.
    cdd.SetValue(chapter >= 1 ? chapter : -1);
    // The player's stage preselects the first fill only; later chapter changes pass -1.
    stage_ = -1;
}

void DebugPanel::ResetData() {
    player.ResetData();
    player.CheckReward();
    ui.SetHomeLevel(0);
    ui.SetGold(player.Gold());
    ui.SetPower(player.Power());
    levels.SetLevel(0, 0);
    cdd.SetValue(0);
    sdd.SetValue(0);
}

void DebugPanel::AddGold(int gold) {
    player.IncreaseGold(gold);
    ui.SetGold(player.Gold());
}

void DebugPanel::AddPower(int power) {
    player.IncreasePower(power);
    ui.SetPower(player.Power());
}

void DebugPanel::OnChapterChanged(int idx) {
    sdd.ClearOptions();
    sdd.AddOptions(Entries("S", levels.GetStageCount(idx)));
    sdd.SetValue(stage_);
}

void DebugPanel::OnStageChanged(int idx) {
    // When the level table refuses the pair, the player and the home display keep their level.
    if (!levels.SetLevel(cdd.Value(), idx)) {
        return;
    }
    int level = 0;
    levels.GetLevel(cdd.Value(), idx, level);
    player.SetLevel(level);
    ui.SetHomeLevel(level);
}

}  // namespace game
