/*
 * Records shapes cheaply in Begin and Add and leaves building and GPU work to Merged, so an
 * unchanged frame costs one list comparison.
 */
#include "engine/rendering/gl/gl_still_meshes.h"

#include "engine/rendering/mesh_data.h"

namespace engine::gl {

StillMeshes::~StillMeshes() {
    DeleteMesh(mesh_);
}

void StillMeshes::Begin() {
    parts_.clear();
}

void StillMeshes::Add(Primitive primitive, glm::vec3 size, float rounding, const glm::mat4& model,
                      glm::vec4 colour) {
    parts_.push_back({primitive, size, rounding, model, colour});
}

const GpuMesh* StillMeshes::Merged() {
    // Order counts: the same parts added in another sequence compare unequal and are merged again.
    if (parts_ != merged_) {
        MeshData merged;
        for (const Part& part : parts_) {
            AppendPlaced(merged, BuildMesh(part.primitive, part.size, part.rounding), part.model,
                         part.colour);
        }
        DeleteMesh(mesh_);
        if (!merged.indices.empty()) {
            mesh_ = UploadMesh(merged);
        }
        // Copied rather than moved, so a second call this frame finds the lists equal.
        merged_ = parts_;
        ++merges_;
    }
    return mesh_.indexCount > 0 ? &mesh_ : nullptr;
}

}  // namespace engine::gl
