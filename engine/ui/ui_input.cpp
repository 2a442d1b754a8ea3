/*
 * Turns one frame of pointer state into calls on handler behaviours. Process finds the graphic
 * under a press with HitTest, climbs from it to the press target and keeps that node in
 * pressTarget_ until Release uses it up, which may be frames later. Canvas, camera and target are
 * held as handles and looked up again on each use, so one that is gone ends the work early. Press
 * sends the same events straight to a button's node and leaves the stored press alone.
 */
#include "engine/ui/ui_input.h"

#include <vector>

#include "engine/input/pointer.h"
#include "engine/rendering/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_conversions.h"

namespace engine {
namespace {

// The node's enabled behaviours that implement the handler interface. Collected before any is
// called, so a handler that adds behaviours does not disturb the walk.
template <typename Handler>
std::vector<Handler*> HandlersOn(const Node& node) {
    std::vector<Handler*> handlers;
    // SendTo comes through here for each kind of event, so a node that a pointer-up handler has
    // just hidden gets no click.
    if (!node.ActiveInHierarchy()) {
        return handlers;
    }
    for (const auto& behaviour : node.Behaviours()) {
        // The handler interfaces are not derived from Behaviour, so this casts sideways and gives
        // null for a behaviour that lacks the interface.
        auto* handler = dynamic_cast<Handler*>(behaviour.get());
        if (handler != nullptr && behaviour->enabled) {
            handlers.push_back(handler);
        }
    }
    return handlers;
}

bool HasAnyHandler(const Node& node) {
    return !HandlersOn<IPointerDownHandler>(node).empty() ||
           !HandlersOn<IPointerUpHandler>(node).empty() ||
           !HandlersOn<IPointerClickHandler>(node).empty();
}

// The nearest node from `hit` up to the canvas's node that handles pointer events, or nullptr.
Node* PressTargetOf(Node& hit, const Node& canvasNode) {
    for (Node* at = &hit; at != nullptr; at = at->Parent()) {
        if (HasAnyHandler(*at)) {
            return at;
        }
        // Tested after the handlers, so the canvas's own node can still be the press target but
        // nothing above it can.
        if (at == &canvasNode) {
            break;
        }
    }
    return nullptr;
}

template <typename Handler, typename Send>
void SendTo(const Node& target, Send send) {
    for (Handler* handler : HandlersOn<Handler>(target)) {
        send(*handler);
    }
}

Button* FindButtonBelow(const Node& node, const std::string& name) {
    // A node with the right name but no button does not end the search; its children and later
    // siblings are still tried.
    if (node.Name() == name) {
        if (auto* button = node.GetBehaviour<Button>()) {
            return button;
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (Button* found = FindButtonBelow(node.Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

UiInput::UiInput(Canvas& canvas, const Camera& camera)
    : canvas_(HandleTo(canvas)), camera_(HandleTo(camera)) {}

Graphic* UiInput::HitTest(const glm::vec2& screenPoint) const {
    const Canvas* canvas = canvas_.Get();
    const Camera* camera = camera_.Get();
    if (canvas == nullptr || camera == nullptr) {
        return nullptr;
    }
    const auto& graphics = canvas->GraphicsInDrawingOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic& graphic = **it;
        if (graphic.raycastTarget && GroupsBlockRaycasts(graphic.node()) &&
            RectangleContainsScreenPoint(graphic.Rect(), screenPoint, *camera)) {
            return &graphic;
        }
    }
    return nullptr;
}

void UiInput::Process(Pointer& pointer) {
    const Canvas* canvas = canvas_.Get();
    if (canvas == nullptr) {
        return;
    }
    // A release that ends an earlier press comes before this frame's press; one that ends this
    // frame's press comes after it.
    if (pointer.released && !pointer.pressReleased) {
        Release(pointer, true);
    } else if (pointer.cancelled) {
        Release(pointer, false);
    }
    if (pointer.wentDown) {
        // Cleared first, so a press that hits nothing leaves no target and its release sends
        // nothing.
        pressTarget_ = {};
        pressPosition_ = pointer.position;
        if (Graphic* hit = HitTest(pointer.position)) {
            pointer.claimedByUi = true;
            if (Node* target = PressTargetOf(hit->node(), canvas->node())) {
                pressTarget_ = HandleTo(*target);
                const PointerEventData event{pointer.position, pressPosition_};
                SendTo<IPointerDownHandler>(
                    *target, [&event](IPointerDownHandler& h) { h.OnPointerDown(event); });
            }
        }
    }
    if (pointer.pressReleased) {
        Release(pointer, true);
    }
}

void UiInput::Release(const Pointer& pointer, bool mayClick) {
    const Canvas* canvas = canvas_.Get();
    Node* target = pressTarget_.Get();
    // Forgotten before any handler runs, so one press is released at most once.
    pressTarget_ = {};
    if (canvas == nullptr || target == nullptr) {
        return;
    }
    const PointerEventData event{pointer.position, pressPosition_};
    SendTo<IPointerUpHandler>(*target, [&event](IPointerUpHandler& h) { h.OnPointerUp(event); });
    // Tested after the pointer-up handlers, so it sees what they changed. Press targets are
    // compared, not graphics: going down on one child graphic and up on another still clicks if
    // both lead to the same node.
    Graphic* hit = mayClick ? HitTest(pointer.position) : nullptr;
    if (hit != nullptr && PressTargetOf(hit->node(), canvas->node()) == target) {
        SendTo<IPointerClickHandler>(
            *target, [&event](IPointerClickHandler& h) { h.OnPointerClick(event); });
    }
}

Button* UiInput::FindButton(const std::string& nodeName) const {
    const Canvas* canvas = canvas_.Get();
    return canvas == nullptr ? nullptr : FindButtonBelow(canvas->node(), nodeName);
}

bool UiInput::Press(Button& button) {
    Node& target = button.node();
    if (!target.ActiveInHierarchy() || !GroupsBlockRaycasts(target)) {
        return false;
    }
    // Without a camera or a RectTransform the events still go out, with position (0, 0).
    glm::vec2 center(0.0f);
    if (const Camera* camera = camera_.Get()) {
        if (const auto* rect = target.GetBehaviour<RectTransform>()) {
            center = WorldToScreenPoint(*camera, rect->WorldCenter());
        }
    }
    const PointerEventData event{center, center};
    SendTo<IPointerDownHandler>(target,
                                [&event](IPointerDownHandler& h) { h.OnPointerDown(event); });
    SendTo<IPointerUpHandler>(target, [&event](IPointerUpHandler& h) { h.OnPointerUp(event); });
    // Read between pointer-up and click, so a click handler that disables the button does not
    // change the result.
    const bool clicks = button.IsInteractable();
    SendTo<IPointerClickHandler>(target,
                                 [&event](IPointerClickHandler& h) { h.OnPointerClick(event); });
    return clicks;
}

}  // namespace engine
