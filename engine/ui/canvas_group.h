#pragma once

#include <string_view>

#include "engine/animation/float_property_target.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Node;

// Fades and locks a whole branch of the interface: every graphic on its node and below is drawn
// with its alpha multiplied by the group's (and by the groups above), buttons there are usable
// only when every group above allows interaction, and hits pass through the branch when a group
// does not block raycasts. Clips animate "alpha".
class CanvasGroup : public Behaviour, public FloatPropertyTarget {
public:
    float alpha = 1.0f;  // 0 … 1
    bool interactable = true;
    bool blocksRaycasts = true;

    bool HasFloatProperty(std::string_view name) const override { return name == "alpha"; }
    void SetFloatProperty(std::string_view name, float value) override;
};

// The product of the alphas of the enabled groups on the node and above it.
float GroupAlpha(const Node& node);
// False when an enabled group on the node or above it is not interactable.
bool GroupsAllowInteraction(const Node& node);
// False when an enabled group on the node or above it lets hits pass through.
bool GroupsBlockRaycasts(const Node& node);

}  // namespace engine
