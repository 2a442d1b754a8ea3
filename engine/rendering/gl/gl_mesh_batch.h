#pragma once

#include <array>
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <utility>
#include <vector>

#include "engine/rendering/gl/gl_api.h"
#include "engine/rendering/gl/gl_mesh_cache.h"
#include "engine/rendering/gl/gl_program.h"
#include "engine/rendering/gl/opaque_order.h"

namespace engine::gl {

// How the scene is lit: one directional light, a sky-to-ground ambient, and the plane blob
// shadows lie on. A warm sun from behind the player and a bright sky all round: tops lit about
// as white paint should be, sides and shadows filled by the sky's blue, so that bodies read soft
// and round rather than hard-edged.
struct Lighting {
    glm::vec3 direction{0.35f, -1.0f, 0.55f};  // the way the light travels, world space
    glm::vec3 light{0.64f, 0.58f, 0.48f};
    glm::vec3 sky{0.58f, 0.62f, 0.70f};     // ambient from above
    glm::vec3 ground{0.40f, 0.37f, 0.38f};  // ambient from below
    float shadowPlaneY = 0.0f;              // world units
};

// Lit, flat-shaded meshes drawn instanced: the instances of both passes of a scene, opaque and
// see-through, go to the GPU in one upload (a texture the shader reads by instance), and each
// run of one mesh is one draw call, whatever the number of copies, with no vertex state set
// again: only the run's first instance.
class MeshBatch {
public:
    MeshBatch();
    ~MeshBatch();
    MeshBatch(const MeshBatch&) = delete;
    MeshBatch& operator=(const MeshBatch&) = delete;

    // Waits for the shader program the batch asked for when it was made (Program::Finish); once,
    // before the first pass is drawn.
    void FinishProgram();

    // Starts a scene's two passes.
    void Begin();
    // depth: distance from the camera, world units (orders the pass).
    void AddOpaque(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& colour,
                   float depth);
    void AddSeeThrough(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& colour,
                       float depth);
    // Orders both passes and uploads their instances; then the passes may be drawn.
    void Upload();
    // Draws the opaque pass: grouped by mesh, nearest groups and copies first, so that the depth
    // test spares the pixels hidden behind them.
    void DrawOpaque(const glm::mat4& viewProjection, const Lighting& lighting);
    // Draws the see-through pass: farthest first, as blending needs; neighbours in that order
    // that share a mesh share a draw.
    void DrawSeeThrough(const glm::mat4& viewProjection, const Lighting& lighting);
    // Draw calls made since the last call (for the frame statistics).
    int TakeDrawCount();
    // Triangles drawn since the last call, every copy counted (for the frame statistics).
    long long TakeTriangleCount();

private:
    struct Instance {
        glm::mat4 model;
        glm::vec4 colour;
    };
    struct Item {
        const GpuMesh* mesh;
        float depth;
        Instance instance;
    };
    // Draws `items`, whose instances start at `first` in the buffer.
    void Draw(const std::vector<Item>& items, std::size_t first, const glm::mat4& viewProjection,
              const Lighting& lighting);

    Program program_;
    GLint viewProjection_ = -1;
    GLint lightDirection_ = -1;
    GLint light_ = -1;
    GLint sky_ = -1;
    GLint ground_ = -1;
    GLint first_ = -1;
    // The instances of a frame, as texels: a vertex array per mesh, set up once, draws any run
    // of its copies by naming the run's first instance.
    std::array<GLuint, 3> instanceTextures_{};
    std::array<std::size_t, 3> rows_{};  // rows of each texture's storage
    std::size_t next_ = 0;               // the texture of this frame
    std::vector<Item> opaque_;
    std::vector<Item> seeThrough_;
    std::vector<OpaqueCopy> copies_;  // of the opaque pass, for ordering it
    OpaqueOrder opaqueOrder_;
    std::vector<Item> sorted_;         // room for ordering the opaque pass
    std::vector<Instance> instances_;  // the upload: the opaque pass, then the see-through one
    int draws_ = 0;
    long long triangles_ = 0;
};

}  // namespace engine::gl
