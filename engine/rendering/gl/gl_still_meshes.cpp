/*
 * Gathers a frame's still shapes and hands back one mesh holding those seen so far. Each frame
 * calls Begin, then Add for each shape, then Merged, which compares the new list with the one last
 * merged and tests unseen shapes against the view given to Begin. Geometry is built and uploaded
 * again only when either check finds a change.
 */
#include "engine/rendering/gl/gl_still_meshes.h"

#include <algorithm>
#include <array>

#include "engine/rendering/mesh_data.h"

namespace engine::gl {

StillMeshes::~StillMeshes() {
    DeleteMesh(mesh_);
}

void StillMeshes::Begin(const glm::mat4& viewProjection) {
    parts_.clear();
    viewProjection_ = viewProjection;
}

void StillMeshes::Add(Primitive primitive, glm::vec3 size, float rounding, const glm::mat4& model,
                      glm::vec4 colour) {
    parts_.push_back({primitive, size, rounding, model, colour});
}

bool StillMeshes::InView(const Part& part) const {
    // Out of view when all eight corners lie beyond one plane of the widened view, in clip
    // space (x and y within +-(1 + 2 margin) w, z within +-w), which holds behind the eye too.
    constexpr float reach = 1.0f + 2.0f * VIEW_MARGIN;
    std::array<int, 6> beyond{};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local = 0.5f * part.size *
                                glm::vec3(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                          corner & 4 ? 1.0f : -1.0f);
        const glm::vec4 clip = viewProjection_ * part.model * glm::vec4(local, 1.0f);
        // With the margin at 0.15, reach is 1.3: at w = 10 a corner counts as beyond the left
        // plane when x is under -13.
        beyond[0] += clip.x < -reach * clip.w ? 1 : 0;
        beyond[1] += clip.x > reach * clip.w ? 1 : 0;
        beyond[2] += clip.y < -reach * clip.w ? 1 : 0;
        beyond[3] += clip.y > reach * clip.w ? 1 : 0;
        beyond[4] += clip.z < -clip.w ? 1 : 0;
        beyond[5] += clip.z > clip.w ? 1 : 0;
    }
    // Corners split among several planes keep the part, so a box just outside may still pass; that
    // costs triangles, never a missing shape.
    return std::find(beyond.begin(), beyond.end(), 8) == beyond.end();
}

const GpuMesh* StillMeshes::Merged() {
    // Order counts too: the same parts added in another order merge anew and forget what was seen.
    bool changed = parts_ != merged_;
    if (changed) {
        merged_ = parts_;
        seen_.assign(parts_.size(), false);
    }
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (!seen_[i] && InView(parts_[i])) {
            seen_[i] = true;
            changed = true;
        }
    }
    if (changed) {
        MeshData merged;
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            const Part& part = parts_[i];
            if (seen_[i]) {
                AppendPlaced(merged, BuildMesh(part.primitive, part.size, part.rounding),
                             part.model, part.colour);
            }
        }
        DeleteMesh(mesh_);
        if (!merged.indices.empty()) {
            mesh_ = UploadMesh(merged);
        }
        ++merges_;
    }
    return mesh_.indexCount > 0 ? &mesh_ : nullptr;
}

}  // namespace engine::gl
