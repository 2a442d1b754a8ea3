/*
 * Draws a frame's meshes with instancing, reading each copy's matrix and tint from a float
 * texture. Between Begin and Upload the copies are gathered in two lists, opaque and see-through;
 * Upload orders both, writes them one after the other into the next instance texture, and the two
 * draw calls then turn neighbouring copies of one mesh into a single GL draw. The lists must stay
 * as they are from Upload until the draws, because a copy's place in them is its place in the
 * texture. FinishProgram has to run before the first draw, as it looks up the uniforms.
 */
#include "engine/rendering/gl/gl_mesh_batch.h"

#include <algorithm>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>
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
// The instances: five texels each (the model matrix's columns, the tint), a row holding a whole
// number of them; this draw's first is uFirst.
uniform highp sampler2D uInstances;
uniform int uFirst;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLight;
uniform vec3 uSky;
uniform vec3 uGround;
out vec4 vColour;
void main() {
    int texel = (uFirst + gl_InstanceID) * 5;
    ivec2 at = ivec2(texel % ROW_TEXELS, texel / ROW_TEXELS);
    mat4 aModel = mat4(texelFetch(uInstances, at, 0), texelFetch(uInstances, at + ivec2(1, 0), 0),
                       texelFetch(uInstances, at + ivec2(2, 0), 0),
                       texelFetch(uInstances, at + ivec2(3, 0), 0));
    vec4 aTint = texelFetch(uInstances, at + ivec2(4, 0), 0);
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

// The lighting is already in the vertex colour, so a pixel costs one interpolated copy; alpha is
// the instance's tint alpha.
const char* LIT_FRAGMENT = R"(
in vec4 vColour;
out vec4 fragColour;
void main() {
    fragColour = vColour;
}
)";

// Texels in a row of the instance texture: 200 instances of five.
constexpr int ROW_TEXELS = 1000;
// With whole instances in a row, the shader can step from an instance's first texel to its next
// four by x alone. Instance 203 starts at texel 1015: column 15 of row 1.
constexpr std::size_t ROW_INSTANCES = ROW_TEXELS / 5;
constexpr GLenum INSTANCE_UNIT = GL_TEXTURE1;  // unit 0 is the quads' atlas

// Puts the row length in front of the shader's source, so that the shader and the upload share one
// number.
std::string WithRow(const char* source) {
    return "#define ROW_TEXELS " + std::to_string(ROW_TEXELS) + "\n" + source;
}

}  // namespace

// The string from WithRow lives only until program_ is constructed; the pointer passed in must not
// be used after that.
MeshBatch::MeshBatch() : program_(WithRow(LIT_VERTEX).c_str(), LIT_FRAGMENT) {
    // Upload hands the instances to GL as plain floats, so padding or a further field would shift
    // every texel after it.
    static_assert(sizeof(Instance) == 5 * sizeof(glm::vec4), "an instance is five texels");
    glGenTextures(static_cast<GLsizei>(instanceTextures_.size()), instanceTextures_.data());
    for (const GLuint texture : instanceTextures_) {
        glBindTexture(GL_TEXTURE_2D, texture);
        // The default minifying filter expects mip levels, and without them the texture would be
        // incomplete and read as black. Storage is first allocated in Upload.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Uniform locations exist only once the program is linked, so they are fetched after Finish.
void MeshBatch::FinishProgram() {
    program_.Finish();
    viewProjection_ = program_.Uniform("uViewProjection");
    lightDirection_ = program_.Uniform("uLightDirection");
    light_ = program_.Uniform("uLight");
    sky_ = program_.Uniform("uSky");
    ground_ = program_.Uniform("uGround");
    first_ = program_.Uniform("uFirst");
    program_.Use();
    // A sampler takes the unit's index, here 1, not the GL_TEXTURE1 constant. The program keeps
    // the value, so setting it once is enough. The program is left in use.
    glUniform1i(program_.Uniform("uInstances"), static_cast<GLint>(INSTANCE_UNIT - GL_TEXTURE0));
}

// Needs the GL context to be current still.
MeshBatch::~MeshBatch() {
    glDeleteTextures(static_cast<GLsizei>(instanceTextures_.size()), instanceTextures_.data());
}

// Clearing keeps the vectors' memory, so a frame like the last one allocates nothing here.
void MeshBatch::Begin() {
    opaque_.clear();
    seeThrough_.clear();
}

// Keeps the mesh's address, not a copy: the mesh must stay alive and in place until the frame's
// draws are done.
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
    // The order comes back as indices into opaque_, so the items are copied out in that order and
    // the two vectors swapped; both keep their memory for the next frame.
    for (const std::size_t i : opaqueOrder_.Of(copies_)) {
        sorted_.push_back(opaque_[i]);
    }
    opaque_.swap(sorted_);
    // See-through: farthest first.
    std::stable_sort(seeThrough_.begin(), seeThrough_.end(),
                     [](const Item& a, const Item& b) { return a.depth > b.depth; });

    // Opaque copies first, see-through ones after them: DrawSeeThrough counts on this when it
    // starts at opaque_.size().
    instances_.clear();
    for (const std::vector<Item>* pass : {&opaque_, &seeThrough_}) {
        for (const Item& item : *pass) {
            instances_.push_back(item.instance);
        }
    }
    if (instances_.empty()) {
        return;
    }
    // Whole rows go up; the textures take turns, so that this frame's upload need not wait for
    // the draws of the frames before it to finish reading theirs. One grows (new storage, at
    // twice the rows it needs) only when the frame has more instances than it holds.
    const std::size_t rows = (instances_.size() + ROW_INSTANCES - 1) / ROW_INSTANCES;
    // Fills the last row with spare instances, as GL reads whole rows from this memory. 450
    // instances need 3 rows, so the vector grows to 600; the spare ones are not drawn.
    instances_.resize(rows * ROW_INSTANCES);
    next_ = (next_ + 1) % instanceTextures_.size();
    glActiveTexture(INSTANCE_UNIT);
    glBindTexture(GL_TEXTURE_2D, instanceTextures_[next_]);
    // Each texture has its own row count and grows when its turn comes. 3 rows needed in a texture
    // of 2 give it 6, room for 1200 instances.
    if (rows > rows_[next_]) {
        rows_[next_] = rows * 2;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, ROW_TEXELS, static_cast<GLsizei>(rows_[next_]),
                     0, GL_RGBA, GL_FLOAT, nullptr);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, ROW_TEXELS, static_cast<GLsizei>(rows), GL_RGBA,
                    GL_FLOAT, instances_.data());
    // Unit 0 is made active again, so that a later bind elsewhere does not replace the instance
    // texture.
    glActiveTexture(GL_TEXTURE0);
}

void MeshBatch::DrawOpaque(const glm::mat4& viewProjection, const Lighting& lighting) {
    Draw(opaque_, 0, viewProjection, lighting);
}

void MeshBatch::DrawSeeThrough(const glm::mat4& viewProjection, const Lighting& lighting) {
    Draw(seeThrough_, opaque_.size(), viewProjection, lighting);
}

// Draws one list, whose first item is instance `firstInstance` of the texture. It sets no blending
// or depth state; the caller chooses that for the pass.
void MeshBatch::Draw(const std::vector<Item>& items, std::size_t firstInstance,
                     const glm::mat4& viewProjection, const Lighting& lighting) {
    if (items.empty()) {
        return;
    }
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The shader uses the direction as a unit vector; a zero direction would turn into NaN here.
    glUniform3fv(lightDirection_, 1, glm::value_ptr(glm::normalize(lighting.direction)));
    glUniform3fv(light_, 1, glm::value_ptr(lighting.light));
    glUniform3fv(sky_, 1, glm::value_ptr(lighting.sky));
    glUniform3fv(ground_, 1, glm::value_ptr(lighting.ground));
    glActiveTexture(INSTANCE_UNIT);
    glBindTexture(GL_TEXTURE_2D, instanceTextures_[next_]);
    glActiveTexture(GL_TEXTURE0);
    // Each turn takes the longest run of one mesh. Meshes A A B A give three draws, starting at 0,
    // 2 and 3; the last A is not joined to the first two, which keeps the see-through order from
    // back to front.
    for (std::size_t first = 0; first < items.size();) {
        std::size_t end = first + 1;
        while (end < items.size() && items[end].mesh == items[first].mesh) {
            ++end;
        }
        const GpuMesh& mesh = *items[first].mesh;
        glBindVertexArray(mesh.vao);
        // gl_InstanceID starts from 0 in each draw, so the run's place in the texture is passed
        // separately.
        glUniform1i(first_, static_cast<GLint>(firstInstance + first));
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(end - first));
        ++draws_;
        // Widened before multiplying, so that large meshes with many copies do not overflow an
        // int.
        triangles_ +=
            static_cast<long long>(mesh.indexCount / 3) * static_cast<long long>(end - first);
        first = end;
    }
    glBindVertexArray(0);
}

// Reading the count resets it, so each call returns the draws made since the one before.
int MeshBatch::TakeDrawCount() {
    return std::exchange(draws_, 0);
}

long long MeshBatch::TakeTriangleCount() {
    return std::exchange(triangles_, 0);
}

}  // namespace engine::gl
