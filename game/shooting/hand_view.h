#pragma once

#include "engine/animation/curve.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace game {

// One tutorial hand's press-and-release motion. The hand starts its routine each time it is shown
// and, being hidden, ends it (a hidden node runs no routines) and hides its arrow and trail,
// which stand beside it rather than under it; shown again, it starts over from the delay. The
// angle hand also sweeps its pull from side to side along an arc around the point it pressed,
// as a player turns the aim, over a trail of that arc.
//
// The image is a node shown or hidden; the two sprites are nodes below it, of which the one the
// image shows is active.
class HandView : public engine::Behaviour {
public:
    // From the scene.
    float delay = 1.0f;           // seconds of real time before the hand appears
    engine::Curve curveMoveDown;  // local height (world units) by seconds of frame time, pressing
    engine::Curve curveMoveUp;    // the same while letting go
    engine::Handle<engine::Node> image;            // the hand picture
    engine::Handle<engine::Node> spriteClickDown;  // the pressing hand
    engine::Handle<engine::Node> spriteClickUp;    // the open hand
    engine::Handle<engine::Node> arrow;            // shown together with the hand
    float swingAngle = 0.0f;  // degrees to each side of straight the pull sweeps; 0: no sweep
    float swingTime = 1.6f;   // seconds of frame time of one sweep, out to both sides and back
    // The arc the sweep follows: shown with the picture, it stands still; hidden with the hand.
    engine::Handle<engine::Node> trail;

    // The routine: after the delay, presses and lets go along the curves, over and over, moving
    // only the node's local height; with a swing angle, between the two it sweeps the pull
    // along the arc around the pressed point (local height 0) at the pull's depth. Each phase
    // lasts at least one frame, so curves whose last key lies at 0 still wait a frame per phase.
    engine::Routine MoveLine();
    // Stops the routine, hides the picture and the arrow.
    void Clear();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowImage(bool shown);
    void ShowSprite(bool pressing);
};

}  // namespace game
