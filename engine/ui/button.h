#pragma once

// engine/ui/: The interface toolkit: canvases, rect transforms, graphics, images, text, buttons,
// drop-downs and the pointer input that reaches them.

#include <functional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// A control that runs its listeners when tapped: pressed and released over it. Its node needs a
// raycast-target graphic (or one below it) for taps to find it.
class Button : public Behaviour, public IPointerClickHandler {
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

    // Runs the listeners if the button is interactable, the refused listeners if only its own
    // flag stops it.
    void OnPointerClick(const PointerEventData& event) override;

private:
    std::vector<std::function<void()>> listeners_;
    std::vector<std::function<void()>> refusedListeners_;
};

}  // namespace engine
