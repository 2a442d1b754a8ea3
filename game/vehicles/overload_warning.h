#pragma once

#include "engine/scene/behaviour.h"

namespace game {

class EffectManager;
class VehicleLook;

// Seconds before an overloading vehicle explodes during which it warns.
constexpr float OVERLOAD_WARNING_SECONDS = 1.0f;

// What an overloading vehicle shows `secondsLeft` before it explodes: in its last
// OVERLOAD_WARNING_SECONDS, ticks that come faster and faster (`ticks` of them so far, each
// heard once) and a blink with each, brighter toward the end (`flash`, 0 … 1 of the blink
// colour over the body). Nothing before.
struct OverloadCue {
    int ticks = 0;
    float flash = 0.0f;
};
OverloadCue OverloadCueAt(float secondsLeft);
// The pitch (playback speed) of tick `tick` (from 1): a whole tone above the one before.
float OverloadTickPitch(int tick);

// The warning of one vehicle, on its visual child: from Begin it counts down the overload's
// time (seconds of frame time, as the overload clip runs), blinking the look and ticking through
// the effect manager; Stop (or the explosion taking the vehicle) ends it. It sleeps otherwise.
class OverloadWarning : public engine::Behaviour {
public:
    OverloadWarning(VehicleLook& look, EffectManager& effects);

    // The overload began; it explodes `seconds` from now.
    void Begin(float seconds);
    void Stop();
    int Ticks() const { return ticks_; }

    void Update() override;

private:
    void Show(const OverloadCue& cue);

    VehicleLook& look_;
    EffectManager& effects_;
    float left_ = 0.0f;
    int ticks_ = 0;
};

}  // namespace game
