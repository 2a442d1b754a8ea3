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

// Textured, tinted quads drawn in as few calls as the textures allow: interface images and texts,
// labels, blob shadows, particles. The blend and depth state is the caller's.
class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    void Begin(const glm::mat4& viewProjection);
    // Corners in world space: lower left, upper left, upper right, lower right. uvTopLeft and
    // uvBottomRight pick the part of the texture (rows from the top).
    void Add(GLuint texture, const std::array<glm::vec3, 4>& corners, glm::vec2 uvTopLeft,
             glm::vec2 uvBottomRight, glm::vec4 colour);
    void Flush();
    // Pixels less opaque than `alpha` are left out from the next flush on (0: none); for quads
    // drawn with depth writes.
    void SetAlphaCut(float alpha) { alphaCut_ = alpha; }
    // Draw calls made since the last call (for the frame statistics).
    int TakeDrawCount();

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 colour;
    };
    Program program_;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint texture_ = 0;
    glm::mat4 viewProjection_{1.0f};
    std::vector<Vertex> vertices_;
    int draws_ = 0;
    float alphaCut_ = 0.0f;
};

}  // namespace engine::gl
