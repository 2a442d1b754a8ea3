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
        entries.push_back(prefix + std::to_string(k));
    }
    return entries;
}

}  // namespace

void Test::Start() {
    StartRoutine(StartUp());
}

engine::Routine Test::StartUp() {
    co_await engine::NextFrame{};
    cdd.AddListener([this](int idx) { OnChapterChanged(idx); });
    sdd.AddListener([this](int idx) { OnStageChanged(idx); });
    int chapter = 0;
    lm.GetChapterStage(pm.Level(), chapter, stage_);
    cdd.ClearOptions();
    cdd.AddOptions(Entries("C", lm.ChapterCount()));
    // The list starts on its first entry, so either value reports a change and fills the stages.
    cdd.SetValue(chapter >= 1 ? chapter : -1);
    stage_ = -1;
}

void Test::ResetData() {
    pm.ResetData();
    pm.CheckReward();
    um.SetHomeLevel(0);
    um.SetGold(pm.Gold());
    um.SetPower(pm.Power());
    lm.SetLevel(0, 0);
    cdd.SetValue(0);
    sdd.SetValue(0);
}

void Test::AddGold(int gold) {
    pm.IncreaseGold(gold);
    um.SetGold(pm.Gold());
}

void Test::AddPower(int power) {
    pm.IncreasePower(power);
    um.SetPower(pm.Power());
}

void Test::OnChapterChanged(int idx) {
    sdd.ClearOptions();
    sdd.AddOptions(Entries("S", lm.GetStageCount(idx)));
    sdd.SetValue(stage_);
    um.SetHomeLevel(idx);
}

void Test::OnStageChanged(int idx) {
    if (!lm.SetLevel(cdd.Value(), idx)) {
        return;
    }
    int level = 0;
    lm.GetLevel(cdd.Value(), idx, level);
    pm.SetLevel(level);
}

}  // namespace game
