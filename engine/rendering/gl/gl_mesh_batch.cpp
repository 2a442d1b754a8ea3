#include "engine/rendering/gl/gl_mesh_batch.h"

#include <algorithm>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

namespace engine::gl {
namespace {

const char* LIT_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in mat4 aModel;  // per instance; locations 3 to 6
layout(location = 7) in vec4 aTint;   // per instance
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vAlbedo;
out float vHeight;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vNormal = mat3(aModel) * aNormal;
    vAlbedo = vec4(mix(aColour.rgb, aTint.rgb, aColour.a), aTint.a);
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
    items_.clear();
}

void MeshBatch::Add(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& colour,
                    float depth) {
    items_.push_back({&mesh, depth, {model, colour}});
}

void MeshBatch::DrawOpaque(const glm::mat4& viewProjection, const Lighting& lighting) {
    // Each mesh's group goes where its nearest copy would: nearest groups first.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.mesh != b.mesh ? a.mesh < b.mesh : a.depth < b.depth;
    });
    std::vector<Item> sorted;
    sorted.reserve(items_.size());
    std::vector<std::pair<float, std::size_t>> groups;  // nearest depth, first item
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i == 0 || items_[i].mesh != items_[i - 1].mesh) {
            groups.emplace_back(items_[i].depth, i);
        }
    }
    std::sort(groups.begin(), groups.end());
    for (const auto& [depth, first] : groups) {
        for (std::size_t i = first; i < items_.size() && items_[i].mesh == items_[first].mesh;
             ++i) {
            sorted.push_back(items_[i]);
        }
    }
    items_.swap(sorted);
    Draw(viewProjection, lighting);
}

void MeshBatch::DrawBackToFront(const glm::mat4& viewProjection, const Lighting& lighting) {
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });
    Draw(viewProjection, lighting);
}

void MeshBatch::Draw(const glm::mat4& viewProjection, const Lighting& lighting) {
    if (items_.empty()) {
        return;
    }
    instances_.clear();
    for (const Item& item : items_) {
        instances_.push_back(item.instance);
    }
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(lightDirection_, 1, glm::value_ptr(glm::normalize(lighting.direction)));
    glUniform3fv(light_, 1, glm::value_ptr(lighting.light));
    glUniform3fv(sky_, 1, glm::value_ptr(lighting.sky));
    glUniform3fv(ground_, 1, glm::value_ptr(lighting.ground));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                 instances_.data(), GL_STREAM_DRAW);
    for (std::size_t first = 0; first < items_.size();) {
        std::size_t end = first + 1;
        while (end < items_.size() && items_[end].mesh == items_[first].mesh) {
            ++end;
        }
        const GpuMesh& mesh = *items_[first].mesh;
        glBindVertexArray(mesh.vao);
        // The per-instance attributes read this run's part of the buffer.
        const std::size_t base = first * sizeof(Instance);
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
