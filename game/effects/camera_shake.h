#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace engine {
class Camera;
}

namespace game {

// One shake of the view: how far the picture moves at its start, in halves of the screen's
// width, and how long it takes to die down (seconds of frame time).
struct ShakeKick {
    float strength = 0.0f;
    float seconds = 0.0f;
};

// The shake of a merge that made `grade` (0-based): the higher the grade, the harder and the
// longer, up to a limit; the level's best grade so far shakes harder still.
ShakeKick MergeShake(int grade, bool levelBest);

// Shakes the main camera's picture (Camera::pictureShake) and never the camera itself: what the
// player touches and aims at stays where it is. A kick dies down over its time, smoothly, without
// drawing from any random generator; a kick harder than what is left of the last takes over.
// Under reduced motion there is no shake at all.
class CameraShake : public engine::Behaviour {
public:
    engine::Handle<engine::Camera> camera;

    void Kick(ShakeKick kick);
    // Halves of the screen's width the picture may move now; 0 at rest.
    float Strength() const;
    void SetReducedMotion(bool reduced);
    bool ReducedMotion() const { return reducedMotion_; }

    void Update() override;

private:
    void Rest();

    ShakeKick kick_;
    float age_ = 0.0f;  // seconds of frame time into the kick
    bool reducedMotion_ = false;
};

}  // namespace game
