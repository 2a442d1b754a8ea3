#include "game/vehicles/overload_warning.h"

#include <array>
#include <cmath>

#include "engine/scene/scene.h"
#include "game/effects/effect_manager.h"
#include "game/vehicles/vehicle_look.h"

namespace game {
namespace {

// Seconds left at each tick: closer and closer together, the last just before the explosion.
constexpr std::array<float, 6> TICKS{1.0f, 0.75f, 0.52f, 0.33f, 0.17f, 0.06f};
constexpr float BLINK_SECONDS = 0.07f;  // each blink's time, fading
constexpr float FIRST_FLASH = 0.5f;     // the first blink's strength; the last is full
// Light bodies blink dark red, the others white: either way the blink shows.
constexpr glm::vec3 LIGHT_BLINK{0.55f, 0.05f, 0.05f};
constexpr glm::vec3 DARK_BLINK{1.0f, 1.0f, 1.0f};
constexpr float LIGHT_BODY = 0.62f;  // luminance from which a body counts as light

}  // namespace

OverloadCue OverloadCueAt(float secondsLeft) {
    OverloadCue cue;
    for (float at : TICKS) {
        if (secondsLeft <= at && at <= OVERLOAD_WARNING_SECONDS) {
            ++cue.ticks;
        }
    }
    if (cue.ticks == 0 || secondsLeft < 0.0f) {
        return {cue.ticks, 0.0f};
    }
    const float since = TICKS[static_cast<std::size_t>(cue.ticks - 1)] - secondsLeft;
    if (since < BLINK_SECONDS) {
        const float strength = FIRST_FLASH + (1.0f - FIRST_FLASH) *
                                                 static_cast<float>(cue.ticks - 1) /
                                                 static_cast<float>(TICKS.size() - 1);
        cue.flash = strength * (1.0f - since / BLINK_SECONDS);
    }
    return cue;
}

float OverloadTickPitch(int tick) {
    return std::exp2(2.0f * static_cast<float>(tick - 1) / 12.0f);
}

OverloadWarning::OverloadWarning(VehicleLook& look, EffectManager& effects)
    : look_(look), effects_(effects) {
    enabled = false;
}

void OverloadWarning::Begin(float seconds) {
    left_ = seconds;
    ticks_ = 0;
    enabled = true;
    Show(OverloadCueAt(left_));
}

void OverloadWarning::Stop() {
    enabled = false;
    ticks_ = 0;
    look_.flash.a = 0.0f;
}

void OverloadWarning::Update() {
    left_ -= scene().DeltaTime();
    Show(OverloadCueAt(left_));
}

void OverloadWarning::Show(const OverloadCue& cue) {
    while (ticks_ < cue.ticks) {
        ++ticks_;
        effects_.PlayOverloadTick(OverloadTickPitch(ticks_));
    }
    const glm::vec3 body(look_.colour);
    const float luminance = 0.2126f * body.r + 0.7152f * body.g + 0.0722f * body.b;
    look_.flash = glm::vec4(luminance >= LIGHT_BODY ? LIGHT_BLINK : DARK_BLINK, cue.flash);
}

}  // namespace game
