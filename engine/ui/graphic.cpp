/*
 * Makes sure the node has a rectangle, and lets clips write the same colour alpha that drawing
 * later multiplies by the groups' fade.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Graphic::Graphic() {
    rect_ = node().GetBehaviour<RectTransform>();
    if (rect_ == nullptr) {
        rect_ = &node().AddBehaviour<RectTransform>();
    }
}

float Graphic::EffectiveAlpha() const {
    return color.a * GroupAlpha(node());
}

bool Graphic::HasFloatProperty(std::string_view name) const {
    return name == "alpha";
}

// The value is stored unclamped; an unknown name is ignored.
void Graphic::SetFloatProperty(std::string_view name, float value) {
    if (name == "alpha") {
        color.a = value;
    }
}

}  // namespace engine
