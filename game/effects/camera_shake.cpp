#include "game/effects/camera_shake.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/rendering/camera.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

// Halves of the screen's width: a grade 2 merge nudges the picture by a few pixels of a phone,
// and no merge but the level's best moves it by more than a fiftieth of the screen.
constexpr float FIRST_STRENGTH = 0.006f;
constexpr float STRENGTH_PER_GRADE = 0.0035f;
constexpr float MOST_STRENGTH = 0.04f;
constexpr float BEST_FACTOR = 1.6f;
// Seconds.
constexpr float FIRST_SECONDS = 0.18f;
constexpr float SECONDS_PER_GRADE = 0.025f;
constexpr float MOST_SECONDS = 0.45f;
constexpr float BEST_EXTRA_SECONDS = 0.15f;
// Hertz of the two sways: near enough to feel like one rattle, apart enough never to repeat.
constexpr float SWAY_X = 23.0f;
constexpr float SWAY_Y = 29.0f;

}  // namespace

ShakeKick MergeShake(int grade, bool levelBest) {
    const float steps = static_cast<float>(std::max(grade, 0));
    ShakeKick kick{std::min(FIRST_STRENGTH + STRENGTH_PER_GRADE * steps, MOST_STRENGTH),
                   std::min(FIRST_SECONDS + SECONDS_PER_GRADE * steps, MOST_SECONDS)};
    if (levelBest) {
        kick.strength *= BEST_FACTOR;
        kick.seconds += BEST_EXTRA_SECONDS;
    }
    return kick;
}

void CameraShake::Kick(ShakeKick kick) {
    if (reducedMotion_ || kick.strength <= 0.0f || kick.seconds <= 0.0f ||
        kick.strength < Strength()) {
        return;
    }
    kick_ = kick;
    age_ = 0.0f;
}

float CameraShake::Strength() const {
    if (reducedMotion_ || age_ >= kick_.seconds) {
        return 0.0f;
    }
    const float left = 1.0f - age_ / kick_.seconds;
    return kick_.strength * left * left;
}

void CameraShake::SetReducedMotion(bool reduced) {
    reducedMotion_ = reduced;
    if (reduced) {
        kick_ = {};
        Rest();
    }
}

void CameraShake::Update() {
    engine::Camera* view = camera.Get();
    if (view == nullptr) {
        return;
    }
    const float strength = Strength();
    if (strength <= 0.0f) {
        Rest();
        return;
    }
    const float turn = glm::two_pi<float>() * age_;
    // The picture's y runs over the screen's height: the same pixels as x on a tall screen.
    view->pictureShake = {strength * std::sin(turn * SWAY_X),
                          strength * view->Aspect() * std::cos(turn * SWAY_Y)};
    age_ += scene().DeltaTime();
}

void CameraShake::Rest() {
    if (engine::Camera* view = camera.Get()) {
        view->pictureShake = {0.0f, 0.0f};
    }
}

}  // namespace game
