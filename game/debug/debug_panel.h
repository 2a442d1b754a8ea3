#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Dropdown;
}

namespace game {

class LevelManager;
class PlayerManager;
class UIManager;

// What the developer panel changes: the player's saved data and the level table's position. The
// game flow owns both; they outlive the scene.
struct DebugPanelTargets {
    PlayerManager& player;
    LevelManager& levels;
};

// The developer panel's parts: what it changes, the interface it refreshes and its two lists.
struct DebugPanelParts {
    UIManager& ui;
    PlayerManager& player;
    LevelManager& levels;
    engine::Dropdown& cdd;  // chapters
    engine::Dropdown& sdd;  // stages of the chosen chapter
};

// The developer panel `DebugPanel`: wipes the saved data, adds gold or power, and jumps to any
// chapter and stage of the level table through two drop-down lists (entries "C1", "C2", ... and
// "S1", "S2", ...). Every change goes through the player data and is saved at once.
//
// The panel starts in the routine phase of its first frame, after every behaviour's Start, so the
// game's start-up has read the saved level and the level table by then, whatever the order in
// which the objects were created.
class DebugPanel : public engine::Behaviour, public DebugPanelParts {
public:
    explicit DebugPanel(const DebugPanelParts& parts) : DebugPanelParts(parts) {}

    void Start() override;

    // Fresh saved data, the home screen on the first level, both lists on their first entries.
    void ResetData();
    void AddGold(int gold);
    // Power stops at its limit.
    void AddPower(int power);
    // Refills the stage list for the chapter and jumps to its first stage.
    void OnChapterChanged(int idx);
    // Makes the stage of the chosen chapter current, saves it and shows its number on the home
    // screen; a stage the table refuses changes nothing.
    void OnStageChanged(int idx);

private:
    engine::Routine StartUp();

    // The stage to select when the stage list is refilled: the saved stage during start-up,
    // -1 (the first stage, reported) afterwards.
    int stage_ = -1;
};

}  // namespace game
