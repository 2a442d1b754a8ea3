#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/rendering/sprite_source.h"

namespace game {

class GradePalette;

// The interface's pictures, painted at start-up instead of loaded. Shapes are white so that an
// Image's colour tints them; icons carry their own colours. All are drawn at twice the reference
// resolution. Names (the interface's defaults, see UiSprites):
//
//   "panel", "button"   rounded rectangles, nine-sliced; a button has a darker lip below;
//   "button/locked"     a grey button (a level not yet open)
//   "bar"               a pill, nine-sliced (progress bars)
//   "goal/back"         a goal's slot;  "goal/finish": the slot of a goal that is met
//   "star", "coin", "gasoline", "point", "tick", "cross", "strike", "plus", "glow", "lock"
//   "digit/0" … "digit/9", "digit/small/0" … "digit/small/9", "infinity"
//                       white glyphs with a dark outline (step counter)
//   "grade/1" … "grade/N"   a badge in the grade's colour with its number; "grade/alt/1" …
//                       the same in the colour-blind palette's colour, which "grade/N" stands
//                       for while that palette is in use (Alias)
//   "hand", "hand/press"    the tutorial hand, open and pressing; "arrow/down", "arrow/across"
//
// Numbers need letters: `letters` renders a text at a pixel height into white RGBA (the desktop
// game passes the text renderer's). Without it the digit and grade pictures are unknown names.
class SpritePainter : public engine::SpriteSource {
public:
    using Letters = std::function<engine::SpriteImage(const std::string& text, int pixels)>;

    // gradeColours: the vehicles' colours, lowest grade first (RGBA, 0 … 1).
    SpritePainter(std::vector<glm::vec4> gradeColours, Letters letters);
    // The grades' colours of both palettes, and the one in use followed; the palette must
    // outlive the painter.
    SpritePainter(const GradePalette& palette, Letters letters);

    std::optional<engine::SpriteImage> Paint(const std::string& name) const override;
    // "grade/N" is "grade/alt/N" while the colour-blind palette is in use.
    const std::string& Alias(const std::string& name) const override;

private:
    std::vector<glm::vec4> gradeColours_;
    std::vector<glm::vec4> altColours_;
    std::vector<std::string> altNames_;  // "grade/alt/1" …
    const GradePalette* palette_ = nullptr;
    Letters letters_;
};

}  // namespace game
