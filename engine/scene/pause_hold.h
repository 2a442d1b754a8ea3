#pragma once

namespace engine {

class Scene;

// One holder's pause of a scene: the scene stands still while any hold on it lives, so the pause
// menu and the window going away each pause it and each ends only its own pause. A default hold
// holds nothing; a moved-from hold holds nothing. The scene must outlive its holds.
class PauseHold {
public:
    PauseHold() = default;
    // Pauses the scene until Release or the end of the hold.
    explicit PauseHold(Scene& scene);
    ~PauseHold() { Release(); }
    PauseHold(PauseHold&& other) noexcept : scene_(other.scene_) { other.scene_ = nullptr; }
    PauseHold& operator=(PauseHold&& other) noexcept;
    PauseHold(const PauseHold&) = delete;
    PauseHold& operator=(const PauseHold&) = delete;

    bool Holds() const { return scene_ != nullptr; }
    // Ends this hold; the scene runs again once no other hold is left. Nothing when none is held.
    void Release();

private:
    Scene* scene_ = nullptr;
};

}  // namespace engine
