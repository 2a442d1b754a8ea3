#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class EffectManager;

// The result panel's stars and level number, made by its builder.
struct WinStarsWidgets {
    std::vector<engine::Image*> stars;  // left to right, none null
    engine::Text& levelText;
};

// The stars a won level earned, on its result popup, with the level's own number. Set before the
// popup opens; each time the popup shows, the earned stars light up one after another, each
// popping in along popCurve with its sound (EffectManager::PlayStar), beside dim places for the
// stars not earned. A tap while they light up lights the rest at once.
class WinStars : public engine::Behaviour, public WinStarsWidgets {
public:
    // The first `earned` stars light up; each plays its sound through the effects.
    WinStars(WinStarsWidgets widgets, EffectManager& effects)
        : WinStarsWidgets(std::move(widgets)), effects_(effects) {}

    // From the scene.
    std::string levelLabel = "LEVEL ";  // before the number
    engine::Curve popCurve;             // scale of a star as it lights, over seconds of frame time
    float firstDelay = 0.3f;            // seconds of real time from the popup showing to star 1
    float starInterval = 0.15f;         // seconds of real time after one star's pop to the next
    glm::vec4 litColour{1.0f};
    glm::vec4 dimColour{0.18f, 0.2f, 0.34f, 0.85f};

    // level: the level won, from 0 (shown from 1); earned: stars lit, 0 up to stars.size().
    // Every star dims until the popup shows.
    void Set(int level, int earned);
    // The same with a title of its own in place of the level's number (the daily level's).
    void SetTitle(std::string title, int earned);
    int Earned() const { return earned_; }
    // Stars lit so far since the popup last showed.
    int Lit() const { return lit_; }

    void OnEnable() override;
    // Skips the rest of the reveal on a tap.
    void Update() override;

private:
    void Dim();
    // Every earned star lit at its full size; the sound of the last one if it had not played.
    void LightAll();
    engine::Routine LightUp();

    int earned_ = 0;
    int lit_ = 0;

    EffectManager& effects_;
};

}  // namespace game
