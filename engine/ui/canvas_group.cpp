/*
 * Answers what the canvas groups on a node and its ancestors mean for it together. The three
 * queries share one upward walk and differ in how they combine groups: alphas are multiplied,
 * while for the two flags a single false decides. Nothing is cached, so a changed group counts
 * from the next query on.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

// Calls visit on each enabled group from the node up to the root; stops when visit says false.
template <typename Visit>
void ForGroupsAbove(const Node& node, Visit visit) {
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        for (const auto& behaviour : at->Behaviours()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(behaviour.get());
            if (group != nullptr && group->enabled && !visit(*group)) {
                return;
            }
        }
    }
}

}  // namespace

void CanvasGroup::SetFloatProperty(std::string_view name, float value) {
    if (name == "alpha") {
        alpha = value;
    }
}

float GroupAlpha(const Node& node) {
    float alpha = 1.0f;
    ForGroupsAbove(node, [&alpha](const CanvasGroup& group) {
        // Two nested groups at 0.5 give 0.25.
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool GroupsAllowInteraction(const Node& node) {
    bool allowed = true;
    ForGroupsAbove(node, [&allowed](const CanvasGroup& group) {
        allowed = group.interactable;
        // Returning the flag ends the walk at the first false; going on would let a higher group
        // overwrite it with true.
        return allowed;
    });
    return allowed;
}

bool GroupsBlockRaycasts(const Node& node) {
    bool blocks = true;
    ForGroupsAbove(node, [&blocks](const CanvasGroup& group) {
        blocks = group.blocksRaycasts;
        return blocks;
    });
    return blocks;
}

}  // namespace engine
