/*
 * Chooses at release which listeners a tap runs, from the button's state at both press and
 * release. A lock at either moment silences the tap; otherwise the button's own flag, which must
 * be on at both, picks between the two lists.
 */
#include "engine/ui/button.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void Button::AddListener(std::function<void()> listener) {
    listeners_.push_back(std::move(listener));
}

bool Button::Reachable() const {
    return IsActiveAndEnabled() && GroupsAllowInteraction(node());
}

bool Button::IsInteractable() const {
    return interactable && Reachable();
}

void Button::AddRefusedListener(std::function<void()> listener) {
    refusedListeners_.push_back(std::move(listener));
}

void Button::OnPointerDown(const PointerEventData& /*event*/) {
    pressReachable_ = Reachable();
    pressInteractable_ = interactable;
}

void Button::OnPointerClick(const PointerEventData& /*event*/) {
    const bool reachable = pressReachable_ && Reachable();
    // Uses up the press: a further click without a new press finds it false and runs nothing.
    pressReachable_ = false;
    if (!reachable) {
        return;
    }
    // A copy: a listener may add listeners or clear them.
    const auto listeners = interactable && pressInteractable_ ? listeners_ : refusedListeners_;
    for (const auto& listener : listeners) {
        listener();
    }
}

}  // namespace engine
