/*
 * Turns a click into calls of one of two listener lists, chosen by the button's own interactable
 * flag.
 */
#include "engine/ui/button.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void Button::AddListener(std::function<void()> listener) {
    listeners_.push_back(std::move(listener));
}

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(node());
}

void Button::AddRefusedListener(std::function<void()> listener) {
    refusedListeners_.push_back(std::move(listener));
}

void Button::OnPointerClick(const PointerEventData& /*event*/) {
    // The button's own flag is left out of this test: with it off, the click still goes on to the
    // refused listeners.
    const bool usable = IsActiveAndEnabled() && GroupsAllowInteraction(node());
    if (!usable) {
        return;
    }
    // A copy: a listener may add listeners or clear them.
    const auto listeners = interactable ? listeners_ : refusedListeners_;
    for (const auto& listener : listeners) {
        listener();
    }
}

}  // namespace engine
