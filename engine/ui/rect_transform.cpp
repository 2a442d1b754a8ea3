/*
 * Derives a rectangle from its parent's on every call: sizes are worked out recursively up the
 * chain of parents and nothing derived is cached. The anchored position is the node's local
 * position minus a reference point, which depends on the parent's size and pivot and on this
 * rectangle's anchors and pivot. A layout setter can therefore shift that point here or further
 * down, so they all go through one routine that records the positions, applies the change and
 * writes the positions back.
 */
#include "engine/ui/rect_transform.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Every rectangle from `node` down, inactive ones too, with its anchored position.
void CollectAnchoredPositions(const Node& node,
                              std::vector<std::pair<RectTransform*, glm::vec2>>& out) {
    if (auto* rect = node.GetBehaviour<RectTransform>()) {
        out.emplace_back(rect, rect->AnchoredPosition());
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        CollectAnchoredPositions(node.Child(i), out);
    }
}

}  // namespace

RectTransform* RectTransform::ParentRect() const {
    Node* parent = node().Parent();
    return parent == nullptr ? nullptr : parent->GetBehaviour<RectTransform>();
}

glm::vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = parent == nullptr ? glm::vec2(0.0f) : parent->Size();
    // A parent width of 400 with anchors 0.25 and 0.75 and a sizeDelta of -20 gives 400 * 0.5 - 20
    // = 180.
    return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

UiRect RectTransform::Rect() const {
    const glm::vec2 size = Size();
    return {-pivot_ * size, size};
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) {
        return glm::vec2(0.0f);
    }
    const UiRect parentRect = parent->Rect();
    // With anchors 0 and 1 and a pivot of 0.25 the reference lies a quarter of the way across the
    // parent.
    const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.min + parentRect.size * anchor;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    return glm::vec2(node().LocalPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    const glm::vec2 local = AnchorReference() + position;
    node().SetLocalPosition({local, node().LocalPosition().z});
}

template <typename Change>
void RectTransform::KeepingAnchoredPositions(Change change) {
    std::vector<std::pair<RectTransform*, glm::vec2>> kept;
    // Must run before the change: the nodes' local positions stay as they are, so read afterwards
    // they would give different anchored positions.
    CollectAnchoredPositions(node(), kept);
    change();
    // The order of restoring does not matter, since a reference point uses the parent's size and
    // pivot but not its position.
    for (const auto& [rect, position] : kept) {
        rect->SetAnchoredPosition(position);
    }
}

void RectTransform::SetAnchorMin(const glm::vec2& anchor) {
    KeepingAnchoredPositions([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(const glm::vec2& anchor) {
    KeepingAnchoredPositions([&] { anchorMax_ = anchor; });
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    KeepingAnchoredPositions([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(const glm::vec2& pivot) {
    KeepingAnchoredPositions([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(const glm::vec2& sizeDelta) {
    KeepingAnchoredPositions([&] { sizeDelta_ = sizeDelta; });
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const UiRect rect = Rect();
    const glm::vec2 max = rect.Max();
    const glm::mat4 world = node().WorldMatrix();
    const auto corner = [&world](float x, float y) {
        // The w of 1 makes the matrix's translation apply.
        return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f));
    };
    return {corner(rect.min.x, rect.min.y), corner(rect.min.x, max.y), corner(max.x, max.y),
            corner(max.x, rect.min.y)};
}

glm::vec3 RectTransform::WorldCenter() const {
    const glm::vec2 center = Rect().Center();
    return glm::vec3(node().WorldMatrix() * glm::vec4(center, 0.0f, 1.0f));
}

}  // namespace engine
