#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// The side from which a filled image grows as its fill amount rises.
enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A sprite drawn over its rectangle, tinted by `color`. A filled image shows only the part of
// the rectangle given by its fill amount (a progress bar). Clips animate "alpha" and
// "fillAmount".
class Image : public Graphic {
public:
    std::string sprite;  // the sprite's name; empty draws a plain rectangle in `color`
    bool filled = false;
    FillDirection fillDirection = FillDirection::LeftToRight;

    float FillAmount() const { return fillAmount_; }
    // Clamped to 0 … 1.
    void SetFillAmount(float amount);

    // The part of the local rectangle that is drawn: all of it unless the image is filled.
    UiRect ShownRect() const;

    bool HasFloatProperty(std::string_view name) const override;
    void SetFloatProperty(std::string_view name, float value) override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
