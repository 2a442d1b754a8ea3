#pragma once

#include <glm/vec4.hpp>
#include <string_view>

#include "engine/animation/float_property_target.h"
#include "engine/scene/behaviour.h"

namespace engine {

class RectTransform;

// Something the interface draws in its node's rectangle (an image, a text). The node gets a
// RectTransform if it has none. Clips animate "alpha", the alpha of `color`.
class Graphic : public Behaviour, public FloatPropertyTarget {
public:
    Graphic();

    glm::vec4 color{1.0f};  // red, green, blue, alpha; each 0 … 1
    // Whether a press on the rectangle lands here (and so stays away from the game).
    bool raycastTarget = true;

    RectTransform& Rect() const { return *rect_; }
    // The alpha to draw with: the colour's, faded by the canvas groups above.
    float EffectiveAlpha() const;

    bool HasFloatProperty(std::string_view name) const override;
    void SetFloatProperty(std::string_view name, float value) override;

private:
    RectTransform* rect_;
};

}  // namespace engine
