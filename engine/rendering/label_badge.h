#pragma once

namespace engine {

// The badge that carries a MeshRenderer's label. One whose labelPixels is set stands on the
// shape's roof facing the camera, a disc large enough that its text shows labelPixels tall.
namespace LabelBadge {

// The text's half height, as a part of a standing badge's radius.
constexpr float STANDING_TEXT_HALF_HEIGHT = 0.85f;
// The glyphs of a text fill about this part of its height.
constexpr float GLYPH_FILL = 0.62f;

// The least height on screen, in pixels, of the standing badge of a label labelPixels tall: a
// badge on a roof too small for it grows to this, one on a larger roof may be larger.
constexpr float StandingPixels(float labelPixels) {
    return labelPixels / (STANDING_TEXT_HALF_HEIGHT * GLYPH_FILL);
}

}  // namespace LabelBadge
}  // namespace engine
