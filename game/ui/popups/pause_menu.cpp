/*
 * Opens and closes the pause menu and holds the scene's pause in between. Init wires the buttons
 * once; restart and home go through Close first, so the pause is released before the flow's
 * callback runs.
 */
#include "game/ui/popups/pause_menu.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

void PauseMenu::Init() {
    pauseBtn.AddListener([this] { Open(); });
    resumeBtn.AddListener([this] { Close(); });
    restartBtn.AddListener([this] {
        Close();
        if (onRestart) {
            onRestart();
        }
    });
    homeBtn.AddListener([this] {
        Close();
        if (onHome) {
            onHome();
        }
    });
    pauseBtn.interactable = false;
    menu.SetActive(false);
}

void PauseMenu::Open() {
    ShowCosts();
    menu.SetActive(true);
    // Opening an open menu keeps the hold it has.
    if (!pause_.Holds()) {
        pause_ = engine::PauseHold(scene());
    }
}

void PauseMenu::Close() {
    menu.SetActive(false);
    pause_.Release();
}

void PauseMenu::ShowCosts() {
    // Without a levelCost callback the texts name 0 gasoline.
    const int cost = levelCost ? levelCost() : 0;
    const std::string gasoline = std::to_string(cost) + " gasoline";
    restartCostText.text = "Costs " + gasoline + " again";
    homeCostText.text = "The " + gasoline + " paid stays spent";
}

bool PauseMenu::IsOpen() const {
    return menu.ActiveSelf();
}

}  // namespace game
