// The interface half of the GL renderer: images (sprites, nine-sliced panels, filled bars) and
// texts of a canvas, in its drawing order.
#include <algorithm>
#include <cmath>

#include "engine/rendering/camera.h"
#include "engine/rendering/gl/gl_renderer.h"
#include "engine/rendering/gl/text_shadow.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::gl {
namespace {

// A text's drop shadow: its colour, and its alpha under a fully opaque text.
constexpr glm::vec3 TEXT_SHADOW_COLOUR{0.05f, 0.07f, 0.15f};
constexpr float TEXT_SHADOW_ALPHA = 0.35f;

// The corners of a local rectangle of the node in world space.
std::array<glm::vec3, 4> Corners(const glm::mat4& world, glm::vec2 min, glm::vec2 max) {
    const auto at = [&](float x, float y) {
        return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f));
    };
    return {at(min.x, min.y), at(min.x, max.y), at(max.x, max.y), at(max.x, min.y)};
}

glm::vec2 AlignedOrigin(TextAlignment alignment, const UiRect& rect, glm::vec2 size) {
    const int index = static_cast<int>(alignment);
    const int column = index % 3;  // left, centre, right
    const int row = index / 3;     // upper, middle, lower
    const float x = column == 0   ? rect.min.x
                    : column == 1 ? rect.Center().x - size.x * 0.5f
                                  : rect.Max().x - size.x;
    const float y = row == 0   ? rect.Max().y - size.y
                    : row == 1 ? rect.Center().y - size.y * 0.5f
                               : rect.min.y;
    return {x, y};
}

}  // namespace

AtlasPicture GlRenderer::Sprite(const std::string& name) {
    if (name.empty()) {
        return atlas_.Picture(white_);
    }
    auto found = spritePictures_.find(name);
    if (found == spritePictures_.end()) {
        std::optional<int> picture;
        if (sprites_ != nullptr) {
            if (std::optional<SpriteImage> image = sprites_->Paint(name)) {
                picture = atlas_.Add(image->width, image->height, image->rgba.data());
                image->rgba.clear();
                spriteImages_[name] = std::move(*image);
            }
        }
        found = spritePictures_.emplace(name, picture).first;
    }
    return atlas_.Picture(found->second.value_or(white_));
}

void GlRenderer::DrawCanvas(const Canvas& canvas, const Camera& camera) {
    Step& step = NextStep();
    step.canvas = &canvas;
    step.view.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
}

void GlRenderer::BatchCanvas(Step& step) {
    for (const Graphic* graphic : step.canvas->GraphicsInDrawingOrder()) {
        const float alpha = graphic->EffectiveAlpha();
        if (alpha <= 0.0f) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            BatchImage(*image, alpha);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            BatchText(*text, step.canvas->ScaleFactor(), alpha);
        }
    }
    step.graphics = quads_.Cut();
}

void GlRenderer::DrawCanvasStep(const Step& step) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    quads_.Draw(step.graphics, step.view.viewProjection, atlas_.TextureId());
    glEnable(GL_DEPTH_TEST);
}

void GlRenderer::BatchImage(const Image& image, float alpha) {
    // The picture that stands for the image's sprite now (SpriteSource::Alias).
    const std::string& spriteName =
        sprites_ != nullptr ? sprites_->Alias(image.sprite) : image.sprite;
    const AtlasPicture picture = Sprite(spriteName);
    const glm::mat4 world = image.node().WorldMatrix();
    const glm::vec4 colour{image.color.r, image.color.g, image.color.b, alpha};
    const UiRect rect = image.Rect().Rect();
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) {
        return;
    }
    const auto sliced = spriteImages_.find(spriteName);
    const bool nineSlice =
        !image.filled && sliced != spriteImages_.end() && sliced->second.border > 0;
    if (!nineSlice) {
        const UiRect shown = image.ShownRect();
        const glm::vec2 from = (shown.min - rect.min) / rect.size;
        const glm::vec2 to = (shown.Max() - rect.min) / rect.size;
        quads_.Add(Corners(world, shown.min, shown.Max()), picture.Uv({from.x, 1.0f - to.y}),
                   picture.Uv({to.x, 1.0f - from.y}), colour);
        return;
    }
    const SpriteImage& sprite = sliced->second;
    const float edge = std::min({static_cast<float>(sprite.border) / sprite.pixelsPerUnit,
                                 rect.size.x * 0.5f, rect.size.y * 0.5f});
    const float xs[4] = {rect.min.x, rect.min.x + edge, rect.Max().x - edge, rect.Max().x};
    const float ys[4] = {rect.min.y, rect.min.y + edge, rect.Max().y - edge, rect.Max().y};
    const float bu = static_cast<float>(sprite.border) / static_cast<float>(sprite.width);
    const float bv = static_cast<float>(sprite.border) / static_cast<float>(sprite.height);
    const float us[4] = {0.0f, bu, 1.0f - bu, 1.0f};
    const float vs[4] = {1.0f, 1.0f - bv, bv, 0.0f};  // rows from the top
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            quads_.Add(Corners(world, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}),
                       picture.Uv({us[i], vs[j + 1]}), picture.Uv({us[i + 1], vs[j]}), colour);
        }
    }
}

void GlRenderer::BatchText(const Text& text, float scale, float alpha) {
    // A soft drop shadow keeps light texts readable over light parts of the board: `drop` canvas
    // units down, baked into the text's picture, so that one quad draws both.
    const float drop = std::max(1.0f, text.fontSize * 0.06f);
    const int pixels = static_cast<int>(std::lround(text.fontSize * scale));
    const std::optional<TextPicture> picture =
        texts_.Get(text.text, pixels, drop * scale, text.weight);
    if (!picture) {
        return;
    }
    const int textRows = picture->height - ShadowRows(drop * scale);
    const UiRect rect = text.Rect().Rect();
    glm::vec2 size = glm::vec2(picture->width, textRows) / scale;
    // A text wider than its rectangle shrinks to fit rather than spilling over its neighbours
    // (its shadow's offset with it).
    if (rect.size.x > 0.0f && size.x > rect.size.x) {
        size *= rect.size.x / size.x;
    }
    const glm::vec2 origin = AlignedOrigin(text.alignment, rect, size);
    // The whole picture stands on the text's place with the shadow's rows below it; the quad
    // covers the rows with ink.
    const float top = origin.y + size.y;
    const float height =
        size.y * static_cast<float>(picture->height) / static_cast<float>(textRows);
    const glm::vec2 inkMin{origin.x, top - height * picture->InkBottom()};
    const glm::vec2 inkMax{origin.x + size.x, top - height * picture->InkTop()};
    quads_.Add(Corners(text.node().WorldMatrix(), inkMin, inkMax), picture->ink.uvTopLeft,
               picture->ink.uvBottomRight, {text.color.r, text.color.g, text.color.b, alpha},
               {TEXT_SHADOW_COLOUR, TEXT_SHADOW_ALPHA * alpha});
}

}  // namespace engine::gl
