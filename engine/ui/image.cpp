/*
 * Turns a fill amount, set directly or by a clip, into the part of the rectangle to draw; property
 * names it does not know go on to Graphic.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // NaN needs its own test, because the comparisons inside clamp would let it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

UiRect Image::ShownRect() const {
    UiRect rect = Rect().Rect();
    if (!filled) {
        return rect;
    }
    const glm::vec2 full = rect.size;
    switch (fillDirection) {
        case FillDirection::LeftToRight:
            rect.size.x = full.x * fillAmount_;
            break;
        case FillDirection::RightToLeft:
            rect.size.x = full.x * fillAmount_;
            // Moving the corner by the width cut off keeps the right edge in place: width 100 from
            // x = -50 at fill 0.25 becomes width 25 from x = 25.
            rect.min.x += full.x - rect.size.x;
            break;
        case FillDirection::BottomToTop:
            rect.size.y = full.y * fillAmount_;
            break;
        case FillDirection::TopToBottom:
            rect.size.y = full.y * fillAmount_;
            rect.min.y += full.y - rect.size.y;
            break;
    }
    return rect;
}

bool Image::HasFloatProperty(std::string_view name) const {
    return name == "fillAmount" || Graphic::HasFloatProperty(name);
}

void Image::SetFloatProperty(std::string_view name, float value) {
    if (name == "fillAmount") {
        SetFillAmount(value);
    } else {
        Graphic::SetFloatProperty(name, value);
    }
}

}  // namespace engine
