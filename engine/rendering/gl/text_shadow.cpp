/*
 * Computes a text's drop shadow on the CPU, one output pixel at a time: the text's alpha is read
 * in place for alpha, and from two adjacent rows higher up, blended, for red.
 */
#include "engine/rendering/gl/text_shadow.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

int ShadowRows(float drop) {
    return static_cast<int>(std::ceil(std::max(0.0f, drop)));
}

SpriteImage WithDropShadow(const SpriteImage& text, float drop) {
    drop = std::max(0.0f, drop);
    const int whole = static_cast<int>(std::floor(drop));
    // A drop of 1.25 gives whole 1 and part 0.25, so row y takes 0.75 of row y - 1 and 0.25 of row
    // y - 2.
    const float part = drop - static_cast<float>(whole);
    SpriteImage shadowed = text;
    shadowed.height = text.height + ShadowRows(drop);
    shadowed.rgba.assign(static_cast<std::size_t>(shadowed.width) * shadowed.height * 4, 255);
    // The text's coverage at a pixel, none outside the text's picture.
    const auto coverage = [&](int x, int y) {
        // Only y needs a check, since x never leaves the width both pictures share.
        if (y < 0 || y >= text.height) {
            return 0.0f;
        }
        return static_cast<float>(
            text.rgba[(static_cast<std::size_t>(y) * text.width + x) * 4 + 3]);
    };
    for (int y = 0; y < shadowed.height; ++y) {
        for (int x = 0; x < shadowed.width; ++x) {
            std::uint8_t* pixel =
                &shadowed.rgba[(static_cast<std::size_t>(y) * shadowed.width + x) * 4];
            const float shadow =
                coverage(x, y - whole) * (1.0f - part) + coverage(x, y - whole - 1) * part;
            // The two weights sum to 1, so the result stays within 255.
            pixel[0] = static_cast<std::uint8_t>(std::lround(shadow));
            pixel[3] = static_cast<std::uint8_t>(coverage(x, y));
        }
    }
    return shadowed;
}

}  // namespace engine::gl
