/*
 * Counts each hold into its scene once and out once: a null scene_ marks a hold that was released,
 * moved from or never taken.
 */
#include "engine/scene/pause_hold.h"

#include "engine/scene/scene.h"

namespace engine {

PauseHold::PauseHold(Scene& scene) : scene_(&scene) {
    scene_->AddPause();
}

PauseHold& PauseHold::operator=(PauseHold&& other) noexcept {
    if (this != &other) {
        Release();
        scene_ = other.scene_;
        other.scene_ = nullptr;
    }
    return *this;
}

void PauseHold::Release() {
    if (scene_ != nullptr) {
        scene_->RemovePause();
        scene_ = nullptr;
    }
}

}  // namespace engine
