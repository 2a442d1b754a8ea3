#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/rendering/gl/gl_api.h"

namespace engine::gl {

// An RGBA texture with a fixed number of mip levels below its full size, filled part by part;
// filtered linearly within and between levels and clamped at its edges; rows from the top.
class Texture {
public:
    // size: width and height at level 0 (pixels, powers of two); mipLevels: levels below it,
    // each half the one above.
    Texture(glm::ivec2 size, int mipLevels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Writes width x height RGBA pixels at (x, y) of `level` (pixels of that level).
    void Put(int level, int x, int y, int width, int height, const std::uint8_t* rgba);

    GLuint Id() const { return id_; }
    glm::ivec2 Size() const { return size_; }

private:
    GLuint id_ = 0;
    glm::ivec2 size_;
};

}  // namespace engine::gl
