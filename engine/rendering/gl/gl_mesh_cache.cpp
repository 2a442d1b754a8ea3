/*
 * Uploads meshes built on the CPU to the GPU and keeps one per shape and rounded size.
 * MeshCache::Get looks up its key first and builds, uploads and stores a mesh only on a miss; the
 * mesh then lives as long as the cache. One counter gives the ids. Uploading and deleting are GL
 * calls, so the context must be current, also when the cache is destroyed.
 */
#include "engine/rendering/gl/gl_mesh_cache.h"

#include <cmath>
#include <cstddef>

#include "engine/rendering/mesh_data.h"

namespace engine::gl {
namespace {

// Raised before use, so the first mesh gets 1 and the 0 of an empty GpuMesh matches no uploaded
// one.
std::uint64_t lastMeshId = 0;

int Milli(float value) {
    return static_cast<int>(std::lround(value * 1000.0f));
}
void* Offset(std::size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

}  // namespace

GpuMesh UploadMesh(const MeshData& data) {
    GpuMesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vertexBuffer);
    glGenBuffers(1, &mesh.indexBuffer);
    // The vertex array records the index buffer and attribute set-up made while it is bound, so it
    // is bound before them and released after them.
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          Offset(offsetof(MeshVertex, colour)));
    glBindVertexArray(0);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    mesh.id = ++lastMeshId;
    return mesh;
}

// GL ignores the name 0, so an empty mesh may be passed; the reset keeps old names from being
// deleted twice.
void DeleteMesh(GpuMesh& mesh) {
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
    glDeleteVertexArrays(1, &mesh.vao);
    mesh = GpuMesh{};
}

MeshCache::~MeshCache() {
    for (auto& [key, mesh] : meshes_) {
        DeleteMesh(mesh);
    }
}

// Sizes that round alike share the mesh built for the first of them: 0.5 and 0.5004 both give 500.
const GpuMesh& MeshCache::Get(Primitive primitive, glm::vec3 size, float rounding) {
    const Key key{
        static_cast<int>(primitive), Milli(size.x), Milli(size.y), Milli(size.z),
        primitive == Primitive::RoundedBox || primitive == Primitive::Tile ? Milli(rounding) : 0};
    if (const auto found = meshes_.find(key); found != meshes_.end()) {
        return found->second;
    }
    // Map entries stay put as others are added, so references handed out earlier remain valid.
    return meshes_.emplace(key, UploadMesh(BuildMesh(primitive, size, rounding))).first->second;
}

}  // namespace engine::gl
