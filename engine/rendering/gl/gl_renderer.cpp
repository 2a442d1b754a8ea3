#include "engine/rendering/gl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/particles/particle_system.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh_data.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine::gl {
namespace {

const char* LIT_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uColour;
out vec3 vNormal;
out vec4 vAlbedo;
out float vHeight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = mat3(uModel) * aNormal;
    vAlbedo = vec4(mix(aColour.rgb, uColour.rgb, aColour.a), uColour.a);
    vHeight = world.y;
    gl_Position = uViewProjection * world;
}
)";

const char* LIT_FRAGMENT = R"(
in vec3 vNormal;
in vec4 vAlbedo;
in float vHeight;
uniform vec3 uLightDirection;
uniform vec3 uLight;
uniform vec3 uSky;
uniform vec3 uGround;
out vec4 fragColour;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    // Things low on the board get a touch darker, which seats them on the ground.
    float seat = mix(0.86, 1.0, clamp(vHeight * 2.0 + 0.3, 0.0, 1.0));
    vec3 colour = vAlbedo.rgb * (ambient + uLight * diffuse) * seat;
    fragColour = vec4(min(colour, vec3(1.0)), vAlbedo.a);
}
)";

// A white square picture whose alpha is `coverage(d)` at distance d from the centre (0 … 1 at the
// edge's middle).
template <typename Coverage>
std::unique_ptr<Texture> RoundTexture(int size, Coverage coverage) {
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
    return std::make_unique<Texture>(size, size, rgba.data());
}

glm::mat4 ModelOf(const MeshRenderer& mesh) {
    return glm::translate(mesh.node().WorldMatrix(), mesh.offset);
}

// Length of a matrix's x axis: the world scale along the node's own x.
float ScaleOf(const glm::mat4& m) {
    return glm::length(glm::vec3(m[0]));
}

}  // namespace

GlRenderer::GlRenderer(const std::string& fontPath, const SpriteSource* sprites)
    : lit_(LIT_VERTEX, LIT_FRAGMENT), texts_(fontPath), sprites_(sprites) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = std::make_unique<Texture>(1, 1, white);
    disc_ = RoundTexture(128, [](float d) { return (1.0f - d) * 64.0f; });
    blob_ = RoundTexture(64, [](float d) {
        const float t = std::clamp(1.0f - d, 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
    });
    // Solid in its middle half, so that the part outside a shape's footprint still shows.
    shadow_ = RoundTexture(64, [](float d) {
        const float t = std::clamp((1.0f - d) / 0.45f, 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
    });
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Begin(glm::ivec2 pixels, glm::vec4 clearColour) {
    pixels_ = pixels;
    texts_.EndFrame();
    glViewport(0, 0, pixels.x, pixels.y);
    glClearColor(clearColour.r, clearColour.g, clearColour.b, clearColour.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::DrawScene(Scene& scene, const Camera& camera) {
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    const glm::mat4 cameraWorld = glm::inverse(camera.ViewMatrix());
    const glm::vec3 cameraRight = glm::normalize(glm::vec3(cameraWorld[0]));
    const glm::vec3 cameraUp = glm::normalize(glm::vec3(cameraWorld[1]));
    const glm::vec3 cameraPosition = glm::vec3(cameraWorld[3]);
    const std::vector<MeshRenderer*> meshes = scene.Root().GetBehavioursInChildren<MeshRenderer>();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // Opaque meshes first; see-through ones after, farthest first, without depth writes.
    std::vector<const MeshRenderer*> seeThrough;
    lit_.Use();
    glUniformMatrix4fv(lit_.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(viewProjection));
    glUniform3fv(lit_.Uniform("uLightDirection"), 1,
                 glm::value_ptr(glm::normalize(lighting.direction)));
    glUniform3fv(lit_.Uniform("uLight"), 1, glm::value_ptr(lighting.light));
    glUniform3fv(lit_.Uniform("uSky"), 1, glm::value_ptr(lighting.sky));
    glUniform3fv(lit_.Uniform("uGround"), 1, glm::value_ptr(lighting.ground));
    const auto draw = [&](const MeshRenderer& mesh) {
        const GpuMesh& gpu = meshes_.Get(mesh.primitive, mesh.size, mesh.rounding);
        glUniformMatrix4fv(lit_.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(ModelOf(mesh)));
        glUniform4fv(lit_.Uniform("uColour"), 1, glm::value_ptr(mesh.colour));
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    };
    for (const MeshRenderer* mesh : meshes) {
        if (!mesh->enabled) {
            continue;
        }
        if (mesh->colour.a < 1.0f) {
            seeThrough.push_back(mesh);
        } else {
            draw(*mesh);
        }
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);

    // Blob shadows on the ground plane, fading as the shape rises.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    quads_.Begin(viewProjection);
    for (const MeshRenderer* mesh : meshes) {
        if (!mesh->enabled || !mesh->blobShadow) {
            continue;
        }
        const glm::mat4 model = ModelOf(*mesh);
        const glm::vec3 centre(model[3]);
        const float height = centre.y - mesh->size.y * 0.5f * glm::length(glm::vec3(model[1])) -
                             lighting.shadowPlaneY;
        const float fade = std::clamp(1.0f - height / 2.5f, 0.0f, 1.0f);
        if (fade <= 0.0f) {
            continue;
        }
        const glm::vec3 along = glm::vec3(model[2]) * (mesh->size.z * 0.62f + 0.15f);
        const glm::vec3 across = glm::vec3(model[0]) * (mesh->size.x * 0.62f + 0.15f);
        const glm::vec3 flatAlong{along.x, 0.0f, along.z};
        const glm::vec3 flatAcross{across.x, 0.0f, across.z};
        // Just above the board's tiles, which stand 0.015 units proud of the floor.
        // Nudged a little the way the light travels, as a real shadow would fall.
        const glm::vec3 light = glm::normalize(lighting.direction);
        const glm::vec3 ground = glm::vec3{centre.x, lighting.shadowPlaneY + 0.03f, centre.z} +
                                 glm::vec3(light.x, 0.0f, light.z) * 0.08f;
        quads_.Add(shadow_->Id(),
                   {ground - flatAcross - flatAlong, ground - flatAcross + flatAlong,
                    ground + flatAcross + flatAlong, ground + flatAcross - flatAlong},
                   {0, 0}, {1, 1}, {0.03f, 0.03f, 0.10f, 0.5f * fade});
    }
    quads_.Flush();
    glDisable(GL_POLYGON_OFFSET_FILL);

    std::sort(seeThrough.begin(), seeThrough.end(),
              [&](const MeshRenderer* a, const MeshRenderer* b) {
                  return glm::length(glm::vec3(ModelOf(*a)[3]) - cameraPosition) >
                         glm::length(glm::vec3(ModelOf(*b)[3]) - cameraPosition);
              });
    lit_.Use();
    for (const MeshRenderer* mesh : seeThrough) {
        draw(*mesh);
    }
    glBindVertexArray(0);

    // Labels: a white badge on the roof (or standing on it, facing the camera), its number
    // upright as the camera sees it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-2.0f, -8.0f);
    quads_.Begin(viewProjection);
    const float pixelsPerUnitAtOne =
        static_cast<float>(pixels_.y) / (2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
    for (const MeshRenderer* mesh : meshes) {
        if (!mesh->enabled || mesh->label.empty()) {
            continue;
        }
        const glm::mat4 model = ModelOf(*mesh);
        const Roof roof = RoofOf(mesh->primitive, mesh->size);
        const glm::vec3 up = glm::normalize(glm::vec3(model[1]));
        glm::vec3 centre = glm::vec3(model * glm::vec4(roof.centre, 1.0f)) + up * 0.004f;
        float radius = roof.badge * 0.5f * ScaleOf(model);
        float textHalfHeight = 0.62f;  // of the radius
        glm::vec3 right = cameraRight - up * glm::dot(cameraRight, up);
        glm::vec3 forward = cameraUp - up * glm::dot(cameraUp, up);
        glm::vec3 lift = up * 0.002f;  // the text just in front of its badge
        if (mesh->labelPixels > 0.0f) {
            // A badge that faces the camera, standing on the roof, large enough for the digits
            // (about GLYPH_FILL of the text's height) to show labelPixels tall.
            constexpr float GLYPH_FILL = 0.62f;
            textHalfHeight = 0.85f;
            const float pixelsPerUnit =
                pixelsPerUnitAtOne / std::max(0.1f, glm::length(cameraPosition - centre));
            radius = std::max(
                radius, mesh->labelPixels / (2.0f * textHalfHeight * GLYPH_FILL * pixelsPerUnit));
            right = cameraRight;
            forward = cameraUp;
            centre += up * radius;
            lift = glm::normalize(cameraPosition - centre) * 0.002f;
        }
        if (glm::length(right) < 1e-4f || glm::length(forward) < 1e-4f) {
            continue;
        }
        right = glm::normalize(right) * radius;
        forward = glm::normalize(forward) * radius;
        quads_.Add(disc_->Id(),
                   {centre - right - forward, centre - right + forward, centre + right + forward,
                    centre + right - forward},
                   {0, 0}, {1, 1}, {1.0f, 1.0f, 1.0f, mesh->colour.a});
        // Glyphs at about the size they show on screen, so the number stays crisp.
        const float distance = std::max(0.1f, glm::length(centre - cameraPosition));
        const int pixels =
            std::clamp(static_cast<int>(radius * 1.3f * pixelsPerUnitAtOne / distance), 8, 256);
        const Texture* text = texts_.Get(mesh->label, pixels);
        if (text == nullptr) {
            continue;
        }
        const float aspect = static_cast<float>(text->Width()) / static_cast<float>(text->Height());
        const float halfWidth = std::min(textHalfHeight * aspect, 0.8f);
        const glm::vec3 w = glm::normalize(right) * radius * halfWidth;
        const glm::vec3 h = glm::normalize(forward) * radius * (halfWidth / aspect);
        const glm::vec3 c = centre + lift;
        quads_.Add(text->Id(), {c - w - h, c - w + h, c + w + h, c + w - h}, {0, 0}, {1, 1},
                   {mesh->labelColour.r, mesh->labelColour.g, mesh->labelColour.b,
                    mesh->labelColour.a * mesh->colour.a});
    }
    quads_.Flush();
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Particles: soft camera-facing spots that fade out over their last part of life.
    quads_.Begin(viewProjection);
    for (const ParticleSystem* system : scene.Root().GetBehavioursInChildren<ParticleSystem>()) {
        if (!system->enabled) {
            continue;
        }
        for (const Particle& p : system->Particles()) {
            const float life =
                p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
            const float fade = std::min(1.0f, (1.0f - life) * 2.5f);
            const float half = p.size * 0.5f * (1.0f - 0.4f * life);
            const glm::vec3 r = cameraRight * half;
            const glm::vec3 u = cameraUp * half;
            quads_.Add(
                blob_->Id(),
                {p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u},
                {0, 0}, {1, 1}, {p.colour.r, p.colour.g, p.colour.b, p.colour.a * fade});
        }
    }
    quads_.Flush();
    glDepthMask(GL_TRUE);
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
