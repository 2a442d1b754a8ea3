#pragma once

#include "engine/rendering/sprite_source.h"

namespace engine::gl {

// A text's picture with its drop shadow baked in, so that one quad draws both: alpha keeps the
// text's coverage, red holds the shadow's (the text's coverage moved `drop` pixels down, a
// fraction of a pixel shared between two rows), green and blue are white. The picture grows by
// ShadowRows(drop) rows at the bottom, where the shadow of the lowest row falls.
SpriteImage WithDropShadow(const SpriteImage& text, float drop);

// Rows a shadow `drop` pixels down adds below its text.
int ShadowRows(float drop);

}  // namespace engine::gl
