#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/gl/gl_mesh_cache.h"
#include "engine/rendering/gl/gl_program.h"
#include "engine/rendering/gl/gl_quad_batch.h"
#include "engine/rendering/gl/gl_text_cache.h"
#include "engine/rendering/gl/gl_texture.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/sprite_source.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace engine::gl {

// How the scene is lit: one directional light, a sky-to-ground ambient, and the plane blob
// shadows lie on.
struct Lighting {
    glm::vec3 direction{0.35f, -1.0f, 0.55f};  // the way the light travels, world space
    glm::vec3 light{0.72f, 0.68f, 0.62f};
    glm::vec3 sky{0.52f, 0.56f, 0.64f};     // ambient from above
    glm::vec3 ground{0.30f, 0.28f, 0.30f};  // ambient from below
    float shadowPlaneY = 0.0f;              // world units
};

// The OpenGL renderer: desktop GL 3.3 core, within what GLES 3 also has. A current context must
// exist from construction to destruction; entry points come from gl_api.h (libepoxy, or WebGL2).
class GlRenderer : public Renderer {
public:
    // fontPath: the TrueType font of texts and labels. sprites: pictures of the interface's
    // images by name (may be null: every image is then a plain rectangle); it must outlive this.
    GlRenderer(const std::string& fontPath, const SpriteSource* sprites);
    ~GlRenderer() override;

    Lighting lighting;

    void Begin(glm::ivec2 pixels, glm::vec4 clearColour) override;
    void DrawScene(Scene& scene, const Camera& camera) override;
    void DrawCanvas(const Canvas& canvas, const Camera& camera) override;

    // Where images get their pictures; may be set after construction (a painter that uses the
    // renderer's letters); must outlive this.
    void SetSprites(const SpriteSource* sprites) { sprites_ = sprites; }
    // The renderer's text rasteriser, for pictures painted with letters.
    TextCache& Texts() { return texts_; }

    // The frame drawn so far as RGBA rows from the top (for screenshots); call before presenting.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    void DrawImage(const Image& image, float alpha);
    void DrawText(const Text& text, float scale, float alpha);
    const Texture* Sprite(const std::string& name);

    glm::ivec2 pixels_{0};
    Program lit_;
    MeshCache meshes_;
    QuadBatch quads_;
    TextCache texts_;
    const SpriteSource* sprites_;
    std::map<std::string, std::unique_ptr<Texture>> spriteTextures_;  // null: unknown name
    std::map<std::string, SpriteImage> spriteImages_;                 // borders of the above
    std::unique_ptr<Texture> white_;
    std::unique_ptr<Texture> disc_;    // a white disc with a crisp, smooth edge (badges)
    std::unique_ptr<Texture> blob_;    // a soft white spot (particles)
    std::unique_ptr<Texture> shadow_;  // a spot with a solid middle (blob shadows)
};

}  // namespace engine::gl
