/*
 * Gathers a frame's quads as plain triangles in one CPU array, sends them to one vertex buffer and
 * draws them range by range. The order is Begin, then Add and Cut for each pass, then Upload, then
 * Draw for each range; FinishProgram must come before the first Draw. Ranges are vertex positions
 * in that array, so they hold only until the next Begin. Quads added after the last Cut are
 * uploaded but belong to no range.
 */
#include "engine/rendering/gl/gl_quad_batch.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

namespace engine::gl {
namespace {

const char* VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aShadow;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColour;
flat out vec4 vShadow;
void main() {
    vUv = aUv;
    vColour = aColour;
    vShadow = aShadow;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Worked example: text coverage 0.5 in an opaque colour gives alpha 0.5; full shadow coverage at
// shadow alpha 0.4 gives 0.4 * (1 - 0.5) = 0.2, so the pixel's alpha is 0.7. The colour is divided
// by that sum because source-alpha blending multiplies by it again; the test for 0 avoids dividing
// by nothing. The cut compares strictly, so a cut of 0 discards no pixel.
const char* FRAGMENT = R"(
in vec2 vUv;
in vec4 vColour;
flat in vec4 vShadow;
uniform sampler2D uTexture;
uniform float uAlphaCut;
out vec4 fragColour;
void main() {
    vec4 picture = texture(uTexture, vUv);
    // A quad with a shadow shows a text whose picture holds the text's coverage in alpha and its
    // shadow's in red: the text in its colour over the shadow in the shadow's, as if drawn one
    // after the other. Other quads show their picture tinted.
    bool shadowed = vShadow.a > 0.0;
    vec3 tint = vColour.rgb * (shadowed ? vec3(1.0) : picture.rgb);
    float alpha = picture.a * vColour.a;
    float shadow = shadowed ? picture.r * vShadow.a * (1.0 - alpha) : 0.0;
    float both = alpha + shadow;
    vec3 colour = both > 0.0 ? (tint * alpha + vShadow.rgb * shadow) / both : tint;
    fragColour = vec4(colour, both);
    // A quad that writes depth leaves out its nearly clear parts, so they hide nothing.
    if (fragColour.a < uAlphaCut) {
        discard;
    }
}
)";

// With a buffer bound, GL reads the attribute pointer as a byte offset into it.
void* Offset(std::size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

}  // namespace

QuadBatch::QuadBatch() : program_(VERTEX, FRAGMENT) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // Each glVertexAttribPointer call ties its attribute to the buffer bound at that moment, so
    // this must precede them. The vertex array then remembers the buffer's name, and Upload can
    // renew its storage without setting the attributes again.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          Offset(offsetof(Vertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          Offset(offsetof(Vertex, shadow)));
    glBindVertexArray(0);
}

// Uniform locations exist only in a linked program, so they are looked up after Finish.
void QuadBatch::FinishProgram() {
    program_.Finish();
    viewProjection_ = program_.Uniform("uViewProjection");
    alphaCut_ = program_.Uniform("uAlphaCut");
    // glUniform1i sets the program in use, so Use comes first. The sampler's unit stays with the
    // program; 0 matches the unit Draw binds its texture to.
    program_.Use();
    glUniform1i(program_.Uniform("uTexture"), 0);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// May be called again within a frame to gather it anew, as GlRenderer::End does when atlas
// pictures have moved. The draw count is left alone.
void QuadBatch::Begin() {
    vertices_.clear();
    cut_ = 0;
}

void QuadBatch::Add(const std::array<glm::vec3, 4>& corners, glm::vec2 uvTopLeft,
                    glm::vec2 uvBottomRight, glm::vec4 colour, glm::vec4 shadow) {
    // Texture rows count from the top, so the lower corners take the bottom right's y: with
    // uvTopLeft (0.25, 0.5) and uvBottomRight (0.5, 0.75), the lower left gets (0.25, 0.75).
    const glm::vec2 ll{uvTopLeft.x, uvBottomRight.y};
    const glm::vec2 ul = uvTopLeft;
    const glm::vec2 ur{uvBottomRight.x, uvTopLeft.y};
    const glm::vec2 lr = uvBottomRight;
    // Two triangles sharing the diagonal from lower left to upper right: corners 0, 1, 2 and 0, 2,
    // 3.
    const Vertex quad[6] = {{corners[0], ll, colour, shadow}, {corners[1], ul, colour, shadow},
                            {corners[2], ur, colour, shadow}, {corners[0], ll, colour, shadow},
                            {corners[2], ur, colour, shadow}, {corners[3], lr, colour, shadow}};
    vertices_.insert(vertices_.end(), std::begin(quad), std::end(quad));
}

// Two quads and a cut give {0, 12}; one more quad and a cut give {12, 6}; a further cut gives the
// empty {18, 0}, which Draw skips.
QuadBatch::Range QuadBatch::Cut() {
    const Range range{static_cast<GLint>(cut_), static_cast<GLsizei>(vertices_.size() - cut_)};
    cut_ = vertices_.size();
    return range;
}

void QuadBatch::Upload() {
    // Without vertices every range of the frame is empty, so the old contents of the buffer are
    // not drawn.
    if (vertices_.empty()) {
        return;
    }
    const std::size_t bytes = vertices_.size() * sizeof(Vertex);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The storage keeps its size (it grows, never shrinks), given anew each frame so that the
    // driver need not wait for the last frame's draws to finish reading it; a store of a new
    // size each frame would have the browser's GPU process make a new buffer every time.
    capacity_ = std::max(capacity_, bytes);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    // Only the front is filled: after a frame of 600 vertices, one of 60 keeps the larger storage
    // and writes its first 60.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
}

void QuadBatch::Draw(Range range, const glm::mat4& viewProjection, GLuint texture, float alphaCut) {
    if (range.count == 0) {
        return;
    }
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1f(alphaCut_, alphaCut);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, range.first, range.count);
    ++draws_;
    glBindVertexArray(0);
}

// Reading resets the count, so a caller that wants a frame's total must add up the results, as
// GlRenderer::CountDraws does.
int QuadBatch::TakeDrawCount() {
    return std::exchange(draws_, 0);
}

}  // namespace engine::gl
