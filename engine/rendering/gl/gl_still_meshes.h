#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/rendering/gl/gl_mesh_cache.h"
#include "engine/rendering/mesh_renderer.h"

namespace engine::gl {

// The opaque meshes of nodes that never move, merged in world space into one mesh, so that a
// board's tiles, walls and floor are one draw whatever their shapes and colours. The merge is
// kept from frame to frame and made again only when the frame's still meshes differ from those
// it holds: another level's board, a tile of another colour, a still node that moved after all.
class StillMeshes {
public:
    StillMeshes() = default;
    ~StillMeshes();
    StillMeshes(const StillMeshes&) = delete;
    StillMeshes& operator=(const StillMeshes&) = delete;

    // Starts the frame's list.
    void Begin();
    // A shape as MeshCache builds it, at `model` in `colour`.
    void Add(Primitive primitive, glm::vec3 size, float rounding, const glm::mat4& model,
             glm::vec4 colour);
    // The merge of the frame's list, made if the list changed; null when the list is empty.
    const GpuMesh* Merged();
    // Merges made so far (each a rebuild of the whole mesh).
    int Merges() const { return merges_; }

private:
    struct Part {
        Primitive primitive;
        glm::vec3 size;
        float rounding;
        glm::mat4 model;
        glm::vec4 colour;
        bool operator==(const Part&) const = default;
    };

    std::vector<Part> parts_;   // this frame's
    std::vector<Part> merged_;  // what mesh_ holds
    GpuMesh mesh_;
    int merges_ = 0;
};

}  // namespace engine::gl
