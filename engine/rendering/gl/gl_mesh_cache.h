#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <map>
#include <tuple>

#include "engine/rendering/gl/gl_api.h"
#include "engine/rendering/mesh_data.h"
#include "engine/rendering/mesh_renderer.h"

namespace engine::gl {

// One mesh uploaded to the GPU.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    // Told to no other mesh: draw orders go by it, never by where the mesh lies in memory.
    std::uint64_t id = 0;
};

// Uploads a mesh: its vertex and index buffers and the vertex array that reads them, and gives
// it the next id.
GpuMesh UploadMesh(const MeshData& data);
// Frees what UploadMesh made; the mesh is empty after it.
void DeleteMesh(GpuMesh& mesh);

// Builds each primitive once per size (sizes are rounded to a thousandth of a unit) and keeps it.
class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    const GpuMesh& Get(Primitive primitive, glm::vec3 size, float rounding);

private:
    using Key = std::tuple<int, int, int, int, int>;
    std::map<Key, GpuMesh> meshes_;
};

}  // namespace engine::gl
