#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/gl/gl_mesh_batch.h"
#include "engine/rendering/gl/gl_mesh_cache.h"
#include "engine/rendering/gl/gl_program.h"
#include "engine/rendering/gl/gl_quad_batch.h"
#include "engine/rendering/gl/gl_still_meshes.h"
#include "engine/rendering/gl/gl_text_cache.h"
#include "engine/rendering/gl/gl_texture.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/sprite_source.h"

namespace engine {
class Image;
class MeshRenderer;
class ParticleSystem;
class Text;
}  // namespace engine

namespace engine::gl {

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

    // Draw calls of the frame so far, since Begin.
    int DrawCalls();
    // Triangles of the frame's meshes so far, since Begin, every copy counted (the quads of
    // shadows, labels, particles and interfaces not among them).
    long long MeshTriangles();

    // The frame drawn so far as RGBA rows from the top (for screenshots); call before presenting.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    // What the passes of DrawScene need of the camera.
    struct View {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 right{1.0f, 0.0f, 0.0f};  // world direction of the screen's x
        glm::vec3 up{0.0f, 1.0f, 0.0f};     // world direction of the screen's y
        glm::vec3 position{0.0f};
        float pixelsPerUnitAtOne = 1.0f;  // screen pixels per world unit at one unit away
    };
    // The passes of DrawScene, in their order: opaque meshes write depth; the rest only test it.
    void DrawOpaqueMeshes(const View& view);
    void DrawBlobShadows(const View& view);
    void DrawSeeThroughMeshes(const View& view);
    void DrawLabels(const View& view);
    void DrawParticles(Scene& scene, const View& view);
    // The enabled meshes of the frame, opaque or see-through, into the mesh batch; opaque still
    // ones as their merge.
    void BatchMeshes(const View& view, bool opaque);

    // One label's two quads, gathered so that the pass can draw them grouped by texture.
    struct LabelQuads {
        std::array<glm::vec3, 4> badge{};
        glm::vec4 badgeColour{1.0f};
        GLuint text = 0;  // no text quad when 0
        std::array<glm::vec3, 4> textCorners{};
        glm::vec4 textColour{1.0f};
    };

    void DrawImage(const Image& image, float alpha);
    void DrawText(const Text& text, float scale, float alpha);
    const Texture* Sprite(const std::string& name);

    glm::ivec2 pixels_{0};
    int drawCalls_ = 0;
    long long meshTriangles_ = 0;
    MeshCache meshes_;
    MeshBatch meshBatch_;
    StillMeshes stills_;
    std::vector<MeshRenderer*> meshRenderers_;      // of this frame; kept for its storage
    std::vector<ParticleSystem*> particleSystems_;  // the same
    std::vector<LabelQuads> labels_;                // the same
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
