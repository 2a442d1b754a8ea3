#include "engine/rendering/gl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "engine/particles/particle_system.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/label_badge.h"
#include "engine/rendering/mesh_data.h"
#include "engine/scene/behaviour_list.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine::gl {
namespace {

// Blob shadows: a soft spot on the shadow plane under each shape that asks for one.
constexpr float SHADOW_FADE_HEIGHT = 2.5f;  // world units above the plane where a shadow is gone
constexpr float SHADOW_SPREAD = 0.62f;      // half the spot's extent, times the shape's size
constexpr float SHADOW_MARGIN = 0.15f;      // world units added all round the spot
// World units above the plane: just over the board's tiles, which stand 0.015 proud of it.
constexpr float SHADOW_LIFT = 0.03f;
constexpr float SHADOW_NUDGE = 0.08f;  // world units along the light, as a real shadow falls
// The sky's blue deepened, as a shadow on a sunny day is: soft, never black.
constexpr glm::vec3 SHADOW_COLOUR{0.10f, 0.10f, 0.28f};
constexpr float SHADOW_ALPHA = 0.45f;  // at the spot's solid middle, on the plane
// Depth offsets (factor, units) that keep spots and labels in front of the surface under them.
constexpr glm::vec2 SHADOW_DEPTH_OFFSET{-1.0f, -4.0f};
constexpr glm::vec2 LABEL_DEPTH_OFFSET{-2.0f, -8.0f};

// Labels: a white badge on a shape's roof with its text.
constexpr float BADGE_LIFT = 0.004f;          // world units above the roof
constexpr float BADGE_ALPHA_CUT = 0.5f;       // a badge's edge: less opaque pixels hide nothing
constexpr float TEXT_LIFT = 0.002f;           // world units in front of the badge
constexpr float TEXT_HALF_HEIGHT = 0.62f;     // of the badge's radius, on a roof
constexpr float TEXT_MOST_HALF_WIDTH = 0.8f;  // of the radius: longer texts shrink
// Glyph size in pixels per pixel of badge radius on screen: the number stays crisp.
constexpr float GLYPH_PIXELS_PER_RADIUS = 1.3f;
// Glyph sizes are rounded to a step of this many pixels, so that a moving badge reuses its
// text instead of rendering it anew at every pixel of size it passes through.
constexpr int GLYPH_PIXEL_STEP = 8;
constexpr int GLYPH_PIXELS_MIN = 8;
constexpr int GLYPH_PIXELS_MAX = 256;

// Particles: camera-facing soft spots.
constexpr float PARTICLE_FADE = 2.5f;    // fade speed: gone over the last 1 / 2.5 of the life
constexpr float PARTICLE_SHRINK = 0.4f;  // part of its size a particle loses over its life

// Puts a picture on the atlas that stays there; there is room for it on any page.
int Lasting(TextureAtlas& atlas, int size, const std::vector<std::uint8_t>& rgba) {
    if (const std::optional<int> id = atlas.Add(size, size, rgba.data())) {
        return *id;
    }
    throw std::runtime_error("the texture atlas has no room for a " + std::to_string(size) +
                             " pixel picture");
}

// A white square picture whose alpha is `coverage(d)` at distance d from the centre (0 … 1 at the
// edge's middle), on the atlas.
template <typename Coverage>
int RoundPicture(TextureAtlas& atlas, int size, Coverage coverage) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx =
                (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float dy =
                (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float a = std::clamp(coverage(std::sqrt(dx * dx + dy * dy)), 0.0f, 1.0f);
            rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
    }
    return Lasting(atlas, size, rgba);
}

glm::mat4 ModelOf(const MeshRenderer& mesh) {
    const glm::mat4 placed = glm::translate(mesh.node().WorldMatrix(), mesh.offset);
    if (mesh.stretch == glm::vec3(1.0f)) {
        return placed;
    }
    const glm::vec3 bottom(0.0f, -0.5f * mesh.size.y, 0.0f);
    return glm::translate(glm::scale(glm::translate(placed, bottom), mesh.stretch), -bottom);
}

// Length of a matrix's x axis: the world scale along the node's own x.
float ScaleOf(const glm::mat4& m) {
    return glm::length(glm::vec3(m[0]));
}

}  // namespace

struct GlRenderer::SceneLists {
    explicit SceneLists(Scene& scene) : meshes(scene), particles(scene) {}
    BehaviourList<MeshRenderer> meshes;
    BehaviourList<ParticleSystem> particles;
};

GlRenderer::GlRenderer(const FontFamily& fonts, const SpriteSource* sprites)
    : texts_(fonts, atlas_), sprites_(sprites) {
    // One pixel, which the padding round it repeats: the whole cell is white at every level.
    white_ = Lasting(atlas_, 1, std::vector<std::uint8_t>(4, 255));
    disc_ = RoundPicture(atlas_, 128, [](float d) { return (1.0f - d) * 64.0f; });
    blob_ = RoundPicture(atlas_, 64, [](float d) {
        const float t = std::clamp(1.0f - d, 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
    });
    // Solid in its middle half, so that the part outside a shape's footprint still shows.
    shadow_ = RoundPicture(atlas_, 64, [](float d) {
        const float t = std::clamp((1.0f - d) / 0.45f, 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
    });
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::FinishPrograms() {
    if (programsFinished_) {
        return;
    }
    meshBatch_.FinishProgram();
    quads_.FinishProgram();
    programsFinished_ = true;
    // Every program of the renderer is made by now.
    ReleaseShaderCompiler();
}

void GlRenderer::Begin(glm::ivec2 pixels, glm::vec4 clearColour) {
    FinishPrograms();
    pixels_ = pixels;
    meshBatch_.TakeDrawCount();
    quads_.TakeDrawCount();
    meshBatch_.TakeTriangleCount();
    meshDrawCalls_ = 0;
    quadDrawCalls_ = 0;
    meshTriangles_ = 0;
    stepCount_ = 0;
    texts_.EndFrame();
    glViewport(0, 0, pixels.x, pixels.y);
    glClearColor(clearColour.r, clearColour.g, clearColour.b, clearColour.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

GlRenderer::Step& GlRenderer::NextStep() {
    if (stepCount_ == steps_.size()) {
        steps_.emplace_back();
    }
    Step& step = steps_[stepCount_++];
    step.scene = nullptr;
    step.canvas = nullptr;
    return step;
}

void GlRenderer::DrawScene(Scene& scene, const Camera& camera) {
    const glm::mat4 cameraWorld = glm::inverse(camera.ViewMatrix());
    Step& step = NextStep();
    step.scene = &scene;
    View& view = step.view;
    view.viewProjection = camera.DrawnProjectionMatrix() * camera.ViewMatrix();
    view.right = glm::normalize(glm::vec3(cameraWorld[0]));
    view.up = glm::normalize(glm::vec3(cameraWorld[1]));
    view.position = glm::vec3(cameraWorld[3]);
    view.pixelsPerUnitAtOne =
        static_cast<float>(pixels_.y) / (2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
}

void GlRenderer::End() {
    // A picture put on a full atlas may move those placed before it, whose texture coordinates
    // the quads gathered so far hold: the frame is then gathered again, and finds them all in
    // place.
    unsigned moves = 0;
    do {
        moves = atlas_.Moves();
        quads_.Begin();
        for (std::size_t i = 0; i < stepCount_; ++i) {
            if (steps_[i].canvas != nullptr) {
                BatchCanvas(steps_[i]);
            } else {
                BatchScene(steps_[i]);
            }
        }
    } while (atlas_.Moves() != moves);
    quads_.Upload();
    for (std::size_t i = 0; i < stepCount_; ++i) {
        if (steps_[i].canvas != nullptr) {
            Counted("interface", [&] { DrawCanvasStep(steps_[i]); });
        } else {
            DrawSceneStep(steps_[i]);
        }
    }
    stepCount_ = 0;
}

GlRenderer::SceneLists& GlRenderer::ListsOf(Scene& scene) {
    if (!lists_ || !lists_->meshes.Watches(scene)) {
        lists_ = std::make_unique<SceneLists>(scene);
    }
    return *lists_;
}

void GlRenderer::BatchScene(Step& step) {
    // What the active part of the tree holds, in its order.
    step.meshes.clear();
    for (MeshRenderer* mesh : ListsOf(*step.scene).meshes.InTreeOrder()) {
        if (mesh->node().ActiveInHierarchy()) {
            step.meshes.push_back(mesh);
        }
    }
    BatchBlobShadows(step);
    BatchLabels(step);
    BatchParticles(step);
}

void GlRenderer::DrawSceneStep(const Step& step) {
    BatchMeshes(step);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Counted("opaque meshes", [&] { DrawOpaqueMeshes(step.view); });
    glDepthMask(GL_FALSE);
    Counted("blob shadows", [&] { DrawBlobShadows(step); });
    Counted("see-through meshes", [&] { DrawSeeThroughMeshes(step.view); });
    Counted("labels", [&] { DrawLabels(step); });
    Counted("particles", [&] { DrawParticles(step); });
    glDepthMask(GL_TRUE);
}

void GlRenderer::BatchMeshes(const Step& step) {
    const View& view = step.view;
    meshBatch_.Begin();
    stills_.Begin(view.viewProjection);
    float farthestStill = 0.0f;
    for (const MeshRenderer* mesh : step.meshes) {
        if (!mesh->enabled) {
            continue;
        }
        const glm::mat4 model = ModelOf(*mesh);
        const float depth = glm::distance(glm::vec3(model[3]), view.position);
        if (mesh->colour.a < 1.0f) {
            meshBatch_.AddSeeThrough(meshes_.Get(mesh->primitive, mesh->size, mesh->rounding),
                                     model, mesh->colour, depth);
        } else if (mesh->still) {
            stills_.Add(mesh->primitive, mesh->size, mesh->rounding, model, mesh->colour);
            farthestStill = std::max(farthestStill, depth);
        } else {
            meshBatch_.AddOpaque(meshes_.Get(mesh->primitive, mesh->size, mesh->rounding), model,
                                 mesh->colour, depth);
        }
    }
    // The still meshes lie under and behind what moves: they go last, where the depth test
    // spares their hidden pixels.
    if (const GpuMesh* merged = stills_.Merged()) {
        meshBatch_.AddOpaque(*merged, glm::mat4(1.0f), glm::vec4(1.0f), farthestStill);
    }
    meshBatch_.Upload();
}

void GlRenderer::DrawOpaqueMeshes(const View& view) {
    // Opaque pixels replace what is behind them: blending them would read the frame back for
    // nothing, which on a software renderer costs as much as lighting them.
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    meshBatch_.DrawOpaque(view.viewProjection, lighting);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

void GlRenderer::DrawSeeThroughMeshes(const View& view) {
    meshBatch_.DrawSeeThrough(view.viewProjection, lighting);
}

void GlRenderer::BatchBlobShadows(Step& step) {
    const AtlasPicture spot = atlas_.Picture(shadow_);
    const glm::vec3 light = glm::normalize(lighting.direction);
    const glm::vec3 nudge = glm::vec3(light.x, 0.0f, light.z) * SHADOW_NUDGE;
    for (const MeshRenderer* mesh : step.meshes) {
        if (!mesh->enabled || !mesh->blobShadow) {
            continue;
        }
        const glm::mat4 model = ModelOf(*mesh);
        const glm::vec3 centre(model[3]);
        const float bottom = centre.y - mesh->size.y * 0.5f * glm::length(glm::vec3(model[1]));
        const float fade =
            std::clamp(1.0f - (bottom - lighting.shadowPlaneY) / SHADOW_FADE_HEIGHT, 0.0f, 1.0f);
        if (fade <= 0.0f) {
            continue;
        }
        const glm::vec3 along =
            glm::vec3(model[2]) * (mesh->size.z * SHADOW_SPREAD + SHADOW_MARGIN);
        const glm::vec3 across =
            glm::vec3(model[0]) * (mesh->size.x * SHADOW_SPREAD + SHADOW_MARGIN);
        const glm::vec3 flatAlong{along.x, 0.0f, along.z};
        const glm::vec3 flatAcross{across.x, 0.0f, across.z};
        const glm::vec3 ground =
            glm::vec3{centre.x, lighting.shadowPlaneY + SHADOW_LIFT, centre.z} + nudge;
        quads_.Add({ground - flatAcross - flatAlong, ground - flatAcross + flatAlong,
                    ground + flatAcross + flatAlong, ground + flatAcross - flatAlong},
                   spot.uvTopLeft, spot.uvBottomRight,
                   glm::vec4(SHADOW_COLOUR, SHADOW_ALPHA * fade));
    }
    step.shadows = quads_.Cut();
}

void GlRenderer::DrawBlobShadows(const Step& step) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SHADOW_DEPTH_OFFSET.x, SHADOW_DEPTH_OFFSET.y);
    quads_.Draw(step.shadows, step.view.viewProjection, atlas_.TextureId());
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::BatchLabels(Step& step) {
    // A white badge on the roof (or standing on it, facing the camera), its text upright as the
    // camera sees it.
    const View& view = step.view;
    const AtlasPicture disc = atlas_.Picture(disc_);
    labelTexts_.clear();
    for (const MeshRenderer* mesh : step.meshes) {
        if (!mesh->enabled || mesh->label.empty()) {
            continue;
        }
        const glm::mat4 model = ModelOf(*mesh);
        const Roof roof = RoofOf(mesh->primitive, mesh->size);
        const glm::vec3 up = glm::normalize(glm::vec3(model[1]));
        glm::vec3 centre = glm::vec3(model * glm::vec4(roof.centre, 1.0f)) + up * BADGE_LIFT;
        float radius = roof.badge * 0.5f * ScaleOf(model);
        float textHalfHeight = TEXT_HALF_HEIGHT;
        glm::vec3 right = view.right - up * glm::dot(view.right, up);
        glm::vec3 forward = view.up - up * glm::dot(view.up, up);
        glm::vec3 lift = up * TEXT_LIFT;
        if (mesh->labelPixels > 0.0f) {
            // A badge that faces the camera, standing on the roof, large enough for the glyphs
            // to show labelPixels tall.
            textHalfHeight = LabelBadge::STANDING_TEXT_HALF_HEIGHT;
            const float pixelsPerUnit =
                view.pixelsPerUnitAtOne / std::max(0.1f, glm::length(view.position - centre));
            radius = std::max(
                radius, LabelBadge::StandingPixels(mesh->labelPixels) / (2.0f * pixelsPerUnit));
            right = view.right;
            forward = view.up;
            centre += up * radius;
            lift = glm::normalize(view.position - centre) * TEXT_LIFT;
        }
        if (glm::length(right) < 1e-4f || glm::length(forward) < 1e-4f) {
            continue;
        }
        right = glm::normalize(right) * radius;
        forward = glm::normalize(forward) * radius;
        quads_.Add({centre - right - forward, centre - right + forward, centre + right + forward,
                    centre + right - forward},
                   disc.uvTopLeft, disc.uvBottomRight, {1.0f, 1.0f, 1.0f, mesh->colour.a});
        const float distance = std::max(0.1f, glm::length(centre - view.position));
        const float shownPixels =
            radius * GLYPH_PIXELS_PER_RADIUS * view.pixelsPerUnitAtOne / distance;
        const int stepped =
            static_cast<int>(std::ceil(shownPixels / GLYPH_PIXEL_STEP)) * GLYPH_PIXEL_STEP;
        const std::optional<TextPicture> text =
            texts_.Get(mesh->label, std::clamp(stepped, GLYPH_PIXELS_MIN, GLYPH_PIXELS_MAX), 0.0f,
                       FontWeight::Heavy);
        if (!text) {
            continue;
        }
        const float aspect = static_cast<float>(text->width) / static_cast<float>(text->height);
        const float halfWidth = std::min(textHalfHeight * aspect, TEXT_MOST_HALF_WIDTH);
        const glm::vec3 w = glm::normalize(right) * radius * halfWidth;
        const glm::vec3 h = glm::normalize(forward) * radius * (halfWidth / aspect);
        const glm::vec3 c = centre + lift;
        // The whole picture spans c - h … c + h; the quad covers the rows with ink.
        const glm::vec3 inkTop = c + h * (1.0f - 2.0f * text->InkTop());
        const glm::vec3 inkBottom = c + h * (1.0f - 2.0f * text->InkBottom());
        labelTexts_.push_back({{inkBottom - w, inkTop - w, inkTop + w, inkBottom + w},
                               text->ink,
                               {mesh->labelColour.r, mesh->labelColour.g, mesh->labelColour.b,
                                mesh->labelColour.a * mesh->colour.a}});
    }
    step.badges = quads_.Cut();
    for (const LabelText& text : labelTexts_) {
        quads_.Add(text.corners, text.picture.uvTopLeft, text.picture.uvBottomRight, text.colour);
    }
    step.labelTexts = quads_.Cut();
}

void GlRenderer::DrawLabels(const Step& step) {
    // Every badge in one draw that writes depth, so that a nearer badge hides what is behind it;
    // then every text in one draw, each just in front of its own badge.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(LABEL_DEPTH_OFFSET.x, LABEL_DEPTH_OFFSET.y);
    glDepthMask(GL_TRUE);
    quads_.Draw(step.badges, step.view.viewProjection, atlas_.TextureId(), BADGE_ALPHA_CUT);
    glDepthMask(GL_FALSE);
    quads_.Draw(step.labelTexts, step.view.viewProjection, atlas_.TextureId());
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::BatchParticles(Step& step) {
    // Soft camera-facing spots that fade out over their last part of life.
    const View& view = step.view;
    const AtlasPicture blob = atlas_.Picture(blob_);
    particleSystems_.clear();
    for (ParticleSystem* system : ListsOf(*step.scene).particles.InTreeOrder()) {
        if (system->node().ActiveInHierarchy()) {
            particleSystems_.push_back(system);
        }
    }
    for (const ParticleSystem* system : particleSystems_) {
        if (!system->enabled) {
            continue;
        }
        for (const Particle& p : system->Particles()) {
            const float life =
                p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
            const float fade = std::min(1.0f, (1.0f - life) * PARTICLE_FADE);
            const float half = p.size * 0.5f * (1.0f - PARTICLE_SHRINK * life);
            const glm::vec3 r = view.right * half;
            const glm::vec3 u = view.up * half;
            quads_.Add(
                {p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u},
                blob.uvTopLeft, blob.uvBottomRight,
                {p.colour.r, p.colour.g, p.colour.b, p.colour.a * fade});
        }
    }
    step.particles = quads_.Cut();
}

void GlRenderer::DrawParticles(const Step& step) {
    quads_.Draw(step.particles, step.view.viewProjection, atlas_.TextureId());
}

void GlRenderer::CountDraws() {
    meshDrawCalls_ += meshBatch_.TakeDrawCount();
    quadDrawCalls_ += quads_.TakeDrawCount();
}

int GlRenderer::DrawCalls() {
    CountDraws();
    return meshDrawCalls_ + quadDrawCalls_;
}

int GlRenderer::QuadDrawCalls() {
    CountDraws();
    return quadDrawCalls_;
}

long long GlRenderer::MeshTriangles() {
    meshTriangles_ += meshBatch_.TakeTriangleCount();
    return meshTriangles_;
}

std::vector<std::uint8_t> GlRenderer::ReadPixels() const {
    const auto width = static_cast<std::size_t>(pixels_.x);
    const auto height = static_cast<std::size_t>(pixels_.y);
    std::vector<std::uint8_t> bottomUp(width * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixels_.x, pixels_.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (std::size_t y = 0; y < height; ++y) {
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * width * 4),
                    width * 4, topDown.begin() + static_cast<std::ptrdiff_t>(y * width * 4));
    }
    return topDown;
}

}  // namespace engine::gl
