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
// Shapes that have never been in view since (scenery planted beyond the screen's edges) are left
// out of it; one that comes into view joins it, and stays while the meshes stay the same, so that
// a view that moves back and forth (a shake, a pull widening it) does not merge anew.
class StillMeshes {
public:
    StillMeshes() = default;
    ~StillMeshes();
    StillMeshes(const StillMeshes&) = delete;
    StillMeshes& operator=(const StillMeshes&) = delete;

    // Parts of the view's width and height added on each side, within which shapes count as in
    // view: a view that moves a little shows nothing that was left out.
    static constexpr float VIEW_MARGIN = 0.15f;

    // Starts the frame's list, seen through `viewProjection`.
    void Begin(const glm::mat4& viewProjection);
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

    // Whether any of the part's box may be in the view, with its margin.
    bool InView(const Part& part) const;

    glm::mat4 viewProjection_{1.0f};
    std::vector<Part> parts_;   // this frame's
    std::vector<Part> merged_;  // the parts of the meshes mesh_ was made for
    std::vector<bool> seen_;    // by part of merged_: in view since; only those are in mesh_
    GpuMesh mesh_;
    int merges_ = 0;
};

}  // namespace engine::gl
