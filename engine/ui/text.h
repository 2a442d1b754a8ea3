#pragma once

#include <string>

#include "engine/rendering/font_family.h"
#include "engine/ui/graphic.h"

namespace engine {

// Where a text sits in its rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A line of text drawn in its rectangle. Unlike an image, a text lets presses through by default,
// so a label over the board never keeps a touch from the game; a label on a button passes its
// press to the button either way (events go to the nearest handler above what was hit).
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 32.0f;  // canvas units; the renderer draws it at fontSize * canvas scale
    FontWeight weight = FontWeight::Bold;
    TextAlignment alignment = TextAlignment::MiddleCenter;
};

}  // namespace engine
