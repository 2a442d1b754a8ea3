#pragma once

// engine/ui/: The interface toolkit: canvases, rect transforms, graphics, images, text, buttons,
// drop-downs and the pointer input that reaches them.

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// A control that runs its listeners when tapped: pressed and released over it. Its node needs a
// raycast-target graphic (or one below it) for taps to find it. A tap belongs to what the button
// was when the finger went down: one that came while it could not be used (a popup still
// opening under the finger, a button switched on meanwhile) does nothing when it is lifted.
class Button : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
public:
    bool interactable = true;

    // Listeners run in the order added. One added while the listeners run takes part from the
    // next click on.
    void AddListener(std::function<void()> listener);
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    // Whether a tap would click it now: shown, enabled, interactable, and no canvas group above
    // forbids interaction.
    bool IsInteractable() const;

    // Run instead of the listeners when a tap reaches the button while it is shown but its own
    // interactable flag is off: the place to say why it does nothing. A button locked by a
    // canvas group above (a closing popup) refuses in silence.
    void AddRefusedListener(std::function<void()> listener);

    // Notes what the button was at the press: usable, refusing, or locked.
    void OnPointerDown(const PointerEventData& event) override;
    // Runs the listeners if the button is interactable and was at the press, the refused
    // listeners if only its own flag stops it (now or at the press).
    void OnPointerClick(const PointerEventData& event) override;

private:
    // Shown, enabled and not locked by a canvas group, whatever its own flag says.
    bool Reachable() const;

    std::vector<std::function<void()>> listeners_;
    std::vector<std::function<void()>> refusedListeners_;
    bool pressReachable_ = false;     // at the last press
    bool pressInteractable_ = false;  // its own flag at the last press
};

}  // namespace engine
