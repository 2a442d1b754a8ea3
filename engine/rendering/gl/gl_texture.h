#pragma once

#include <cstdint>

#include "engine/rendering/gl/gl_api.h"

namespace engine::gl {

// An RGBA texture, linearly filtered and clamped at its edges; rows from the top.
class Texture {
public:
    Texture(int width, int height, const std::uint8_t* rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    GLuint Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    GLuint id_ = 0;
    int width_;
    int height_;
};

}  // namespace engine::gl
