#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/rendering/font_family.h"
#include "engine/rendering/gl/gl_fragment_counter.h"
#include "engine/rendering/gl/gl_mesh_batch.h"
#include "engine/rendering/gl/gl_mesh_cache.h"
#include "engine/rendering/gl/gl_program.h"
#include "engine/rendering/gl/gl_quad_batch.h"
#include "engine/rendering/gl/gl_still_meshes.h"
#include "engine/rendering/gl/gl_text_cache.h"
#include "engine/rendering/gl/gl_texture_atlas.h"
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
//
// DrawScene and DrawCanvas note what to draw; End gathers every quad of the frame (blob shadows,
// labels, particles, interface images and texts, all pictures on one atlas), sends them to the
// GPU in one upload and draws the passes in the order they were asked for, each quad pass one draw.
// What the calls name must stay unchanged until End.
class GlRenderer : public Renderer {
public:
    // fonts: the typeface of texts and labels, by weight (labels take the heavy one). sprites:
    // pictures of the interface's images by name (may be null: every image is then a plain
    // rectangle); it must outlive this.
    GlRenderer(const FontFamily& fonts, const SpriteSource* sprites);
    ~GlRenderer() override;

    // Making the renderer only asks for its shader programs: a driver that compiles them aside
    // goes on while the caller makes the rest of the game. This waits for them, and throws
    // std::runtime_error with the log when one does not build. The first Begin calls it if no one
    // has.
    void FinishPrograms();

    Lighting lighting;

    void Begin(glm::ivec2 pixels, glm::vec4 clearColour) override;
    void DrawScene(Scene& scene, const Camera& camera) override;
    void DrawCanvas(const Canvas& canvas, const Camera& camera) override;
    void End() override;

    // Where images get their pictures; may be set after construction (a painter that uses the
    // renderer's letters); must outlive this.
    void SetSprites(const SpriteSource* sprites) { sprites_ = sprites; }
    // The renderer's text rasteriser, for pictures painted with letters.
    TextCache& Texts() { return texts_; }

    // Draw calls of the frame so far, since Begin: all of them, and those of them that drew
    // quads (the others drew meshes).
    int DrawCalls();
    int QuadDrawCalls();
    // Triangles of the frame's meshes so far, since Begin, every copy counted (the quads of
    // shadows, labels, particles and interfaces not among them).
    long long MeshTriangles();
    // Counts the fragments of each pass of the frames drawn while on (for benchmarks: waiting
    // for the counts costs a frame its time), where the context can count.
    void CountFragments(bool on) { countFragments_ = on; }
    // The passes counted since the last call, in drawing order; call after End.
    std::vector<PassFragments> FragmentCounts() { return fragments_.Take(); }

    // The frame drawn as RGBA rows from the top (for screenshots); call after End, before
    // presenting.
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
    // What one DrawScene or DrawCanvas call asked for, drawn at End.
    struct Step {
        Scene* scene = nullptr;          // a scene seen through `view`, or else
        const Canvas* canvas = nullptr;  // a canvas seen through view.viewProjection
        View view;
        std::vector<MeshRenderer*> meshes;  // the scene's, as gathered at End
        // The step's quads, a range of the frame's upload for each quad pass.
        QuadBatch::Range shadows;
        QuadBatch::Range badges;
        QuadBatch::Range labelTexts;
        QuadBatch::Range particles;
        QuadBatch::Range graphics;  // a canvas's images and texts, in its drawing order
    };
    Step& NextStep();
    // What the scene has to draw, kept from frame to frame; made anew for another scene.
    struct SceneLists;
    SceneLists& ListsOf(Scene& scene);

    // The quads of a step, into the quad batch.
    void BatchScene(Step& step);
    void BatchBlobShadows(Step& step);
    void BatchLabels(Step& step);
    void BatchParticles(Step& step);
    void BatchCanvas(Step& step);
    void BatchImage(const Image& image, float alpha);
    void BatchText(const Text& text, float scale, float alpha);

    // The passes of a scene, in their order: opaque meshes write depth; the rest only test it.
    void DrawSceneStep(const Step& step);
    void DrawOpaqueMeshes(const View& view);
    void DrawBlobShadows(const Step& step);
    void DrawSeeThroughMeshes(const View& view);
    void DrawLabels(const Step& step);
    void DrawParticles(const Step& step);
    void DrawCanvasStep(const Step& step);
    // Draws one pass, its fragments counted while counting.
    template <typename Draw>
    void Counted(const char* pass, Draw draw) {
        if (countFragments_) {
            fragments_.Begin(pass);
        }
        draw();
        if (countFragments_) {
            fragments_.End();
        }
    }
    // The enabled meshes of the scene into the mesh batch's two passes, opaque still ones as
    // their merge, and their one upload.
    void BatchMeshes(const Step& step);

    // A label's text quad, kept while the badges go first.
    struct LabelText {
        std::array<glm::vec3, 4> corners{};
        AtlasPicture picture;
        glm::vec4 colour{1.0f};
    };

    // The picture of a sprite by name; the plain white one for no name or an unknown one.
    AtlasPicture Sprite(const std::string& name);
    // Takes the draw counts of the batches.
    void CountDraws();

    glm::ivec2 pixels_{0};
    int meshDrawCalls_ = 0;
    int quadDrawCalls_ = 0;
    long long meshTriangles_ = 0;
    MeshCache meshes_;
    bool programsFinished_ = false;
    MeshBatch meshBatch_;
    FragmentCounter fragments_;
    bool countFragments_ = false;
    StillMeshes stills_;
    std::unique_ptr<SceneLists> lists_;
    std::vector<ParticleSystem*> particleSystems_;  // of the scene being drawn; kept for storage
    std::vector<LabelText> labelTexts_;             // the same
    std::vector<Step> steps_;                       // the frame's first stepCount_ are its own
    std::size_t stepCount_ = 0;
    QuadBatch quads_;
    TextureAtlas atlas_;
    TextCache texts_;
    const SpriteSource* sprites_;
    std::map<std::string, std::optional<int>> spritePictures_;  // nothing: an unknown name
    std::map<std::string, SpriteImage> spriteImages_;           // borders of the above
    // Pictures on the atlas for as long as the renderer lives.
    int white_ = 0;   // plain white, for images without a sprite
    int disc_ = 0;    // a white disc with a crisp, smooth edge (badges)
    int blob_ = 0;    // a soft white spot (particles)
    int shadow_ = 0;  // a spot with a solid middle (blob shadows)
};

}  // namespace engine::gl
