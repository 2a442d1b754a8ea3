#include "engine/rendering/gl/gl_mesh_batch.h"

#include <algorithm>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

namespace engine::gl {
namespace {

// Lit per vertex: one directional light, a sky-to-ground ambient and a touch of darkness low on
// the board, which seats things on the ground. The shapes' faces are flat and their normals bend
// only across small rounded edges, so lit per pixel they would look the same; but on Mesa's
// software renderer lighting every pixel took over a third of a frame's drawing.
const char* LIT_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in mat4 aModel;  // per instance; locations 3 to 6
layout(location = 7) in vec4 aTint;   // per instance
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLight;
uniform vec3 uSky;
uniform vec3 uGround;
out vec4 vColour;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(aModel) * aNormal);
    vec3 albedo = mix(aColour.rgb, aTint.rgb, aColour.a);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    float seat = mix(0.86, 1.0, clamp(world.y * 2.0 + 0.3, 0.0, 1.0));
    vColour = vec4(min(albedo * (ambient + uLight * diffuse) * seat, vec3(1.0)), aTint.a);
    gl_Position = uViewProjection * world;
}
)";

const char* LIT_FRAGMENT = R"(
in vec4 vColour;
out vec4 fragColour;
void main() {
    fragColour = vColour;
}
)";

constexpr GLuint MODEL_LOCATION = 3;  // four columns: 3 to 6
constexpr GLuint TINT_LOCATION = 7;

void* Offset(std::size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

}  // namespace

MeshBatch::MeshBatch() : program_(LIT_VERTEX, LIT_FRAGMENT) {
    viewProjection_ = program_.Uniform("uViewProjection");
    lightDirection_ = program_.Uniform("uLightDirection");
    light_ = program_.Uniform("uLight");
    sky_ = program_.Uniform("uSky");
    ground_ = program_.Uniform("uGround");
    glGenBuffers(1, &instanceBuffer_);
}

MeshBatch::~MeshBatch() {
    glDeleteBuffers(1, &instanceBuffer_);
}

void MeshBatch::Begin() {
    opaque_.clear();
    seeThrough_.clear();
}

void MeshBatch::AddOpaque(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& colour,
                          float depth) {
    opaque_.push_back({&mesh, depth, {model, colour}});
}

void MeshBatch::AddSeeThrough(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& colour,
                              float depth) {
    seeThrough_.push_back({&mesh, depth, {model, colour}});
}

void MeshBatch::Upload() {
    copies_.clear();
    for (const Item& item : opaque_) {
        copies_.push_back({item.mesh->id, item.depth});
    }
    sorted_.clear();
    for (const std::size_t i : opaqueOrder_.Of(copies_)) {
        sorted_.push_back(opaque_[i]);
    }
    opaque_.swap(sorted_);
    // See-through: farthest first.
    std::stable_sort(seeThrough_.begin(), seeThrough_.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });

    instances_.clear();
    for (const std::vector<Item>* pass : {&opaque_, &seeThrough_}) {
        for (const Item& item : *pass) {
            instances_.push_back(item.instance);
        }
    }
    if (instances_.empty()) {
        return;
    }
    const std::size_t bytes = instances_.size() * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The storage keeps its size, given anew each frame so that the driver need not wait for
    // the last frame's draws to finish reading it.
    capacity_ = std::max(capacity_, bytes);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
}

void MeshBatch::DrawOpaque(const glm::mat4& viewProjection, const Lighting& lighting) {
    Draw(opaque_, 0, viewProjection, lighting);
}

void MeshBatch::DrawSeeThrough(const glm::mat4& viewProjection, const Lighting& lighting) {
    Draw(seeThrough_, opaque_.size(), viewProjection, lighting);
}

void MeshBatch::Draw(const std::vector<Item>& items, std::size_t firstInstance,
                     const glm::mat4& viewProjection, const Lighting& lighting) {
    if (items.empty()) {
        return;
    }
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(lightDirection_, 1, glm::value_ptr(glm::normalize(lighting.direction)));
    glUniform3fv(light_, 1, glm::value_ptr(lighting.light));
    glUniform3fv(sky_, 1, glm::value_ptr(lighting.sky));
    glUniform3fv(ground_, 1, glm::value_ptr(lighting.ground));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (std::size_t first = 0; first < items.size();) {
        std::size_t end = first + 1;
        while (end < items.size() && items[end].mesh == items[first].mesh) {
            ++end;
        }
        const GpuMesh& mesh = *items[first].mesh;
        glBindVertexArray(mesh.vao);
        // The per-instance attributes read this run's part of the buffer.
        const std::size_t base = (firstInstance + first) * sizeof(Instance);
        for (GLuint column = 0; column < 4; ++column) {
            const GLuint location = MODEL_LOCATION + column;
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(
                location, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                Offset(base + offsetof(Instance, model) + column * sizeof(glm::vec4)));
            glVertexAttribDivisor(location, 1);
        }
        glEnableVertexAttribArray(TINT_LOCATION);
        glVertexAttribPointer(TINT_LOCATION, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              Offset(base + offsetof(Instance, colour)));
        glVertexAttribDivisor(TINT_LOCATION, 1);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - first));
        ++draws_;
        triangles_ +=
            static_cast<long long>(mesh.indexCount / 3) * static_cast<long long>(end - first);
        first = end;
    }
    glBindVertexArray(0);
}

int MeshBatch::TakeDrawCount() {
    return std::exchange(draws_, 0);
}

long long MeshBatch::TakeTriangleCount() {
    return std::exchange(triangles_, 0);
}

}  // namespace engine::gl
