#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/rendering/gl/gl_api.h"
#include "engine/rendering/gl/gl_program.h"

namespace engine::gl {

// Textured, tinted quads of a whole frame on one texture (the atlas's page): interface images and
// texts, labels, blob shadows, particles. A frame's quads are gathered first, cut into ranges (a
// pass each), go to the GPU in one buffer upload into a buffer that keeps its size from frame to
// frame, and each range is one draw. The blend and depth
// state is the caller's.
class QuadBatch {
public:
    // Quads of one draw: vertices [first, first + count) of the frame's upload.
    struct Range {
        GLint first = 0;
        GLsizei count = 0;
    };

    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Waits for the shader program the batch asked for when it was made (Program::Finish); once,
    // before the first Draw.
    void FinishProgram();

    // Starts gathering a frame: no quads yet.
    void Begin();
    // Corners in world space: lower left, upper left, upper right, lower right. uvTopLeft and
    // uvBottomRight pick the part of the texture (rows from the top). `colour` tints the picture;
    // a `shadow` with alpha above 0 says that the picture is a text with its drop shadow baked
    // in (see WithDropShadow), drawn white tinted by `colour` over the shadow in `shadow`.
    void Add(const std::array<glm::vec3, 4>& corners, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
             glm::vec4 colour, glm::vec4 shadow = glm::vec4(0.0f));
    // The quads added since the last cut (or Begin), as one range.
    Range Cut();
    // Sends every quad of the frame to the GPU, after the last Add and before the first Draw.
    void Upload();
    // Draws a range (nothing when it is empty) through `viewProjection` with `texture`. Pixels
    // less opaque than `alphaCut` are left out (0: none), for quads drawn with depth writes.
    void Draw(Range range, const glm::mat4& viewProjection, GLuint texture, float alphaCut = 0.0f);
    // Draw calls made since the last call (for the frame statistics).
    int TakeDrawCount();

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 colour;
        glm::vec4 shadow;  // colour and alpha of a baked drop shadow; alpha 0 for none
    };
    Program program_;
    GLint viewProjection_ = -1;
    GLint alphaCut_ = -1;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    std::size_t capacity_ = 0;  // bytes of the vertex buffer's storage
    std::vector<Vertex> vertices_;
    std::size_t cut_ = 0;  // vertices before the range being gathered
    int draws_ = 0;
};

}  // namespace engine::gl
