#include "game/ui/popups/pause_menu.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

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
    menu.SetActive(true);
    if (!pause_.Holds()) {
        pause_ = engine::PauseHold(scene());
    }
}

void PauseMenu::Close() {
    menu.SetActive(false);
    pause_.Release();
}

bool PauseMenu::IsOpen() const {
    return menu.ActiveSelf();
}

}  // namespace game
