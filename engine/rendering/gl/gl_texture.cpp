#include "engine/rendering/gl/gl_texture.h"

#include <algorithm>
#include <vector>

namespace engine::gl {
namespace {

// The next smaller level of a mip chain: each texel the mean of (up to) four, edges clamped.
std::vector<std::uint8_t> HalfSize(const std::uint8_t* rgba, int width, int height, int& outWidth,
                                   int& outHeight) {
    outWidth = std::max(1, width / 2);
    outHeight = std::max(1, height / 2);
    std::vector<std::uint8_t> half(static_cast<std::size_t>(outWidth) * outHeight * 4);
    for (int y = 0; y < outHeight; ++y) {
        const int y0 = std::min(2 * y, height - 1);
        const int y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < outWidth; ++x) {
            const int x0 = std::min(2 * x, width - 1);
            const int x1 = std::min(2 * x + 1, width - 1);
            for (int c = 0; c < 4; ++c) {
                const auto at = [&](int px, int py) {
                    return static_cast<int>(rgba[(static_cast<std::size_t>(py) * width + px) * 4 +
                                                 static_cast<std::size_t>(c)]);
                };
                const int sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
                half[(static_cast<std::size_t>(y) * outWidth + x) * 4 +
                     static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

Texture::Texture(int width, int height, const std::uint8_t* rgba) : width_(width), height_(height) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The mip chain is made here rather than by glGenerateMipmap: a software renderer draws that
    // with shaders it first has to compile, a fifth of a second of start-up.
    std::vector<std::uint8_t> level;
    const std::uint8_t* above = rgba;
    int w = width;
    int h = height;
    for (GLint index = 1; w > 1 || h > 1; ++index) {
        int nextWidth = 0;
        int nextHeight = 0;
        level = HalfSize(above, w, h, nextWidth, nextHeight);
        w = nextWidth;
        h = nextHeight;
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data());
        above = level.data();
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

}  // namespace engine::gl
