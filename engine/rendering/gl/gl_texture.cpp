#include "engine/rendering/gl/gl_texture.h"

#include <algorithm>

namespace engine::gl {

Texture::Texture(glm::ivec2 size, int mipLevels) : size_(size) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // The levels are filled by Put rather than by glGenerateMipmap: a software renderer draws that
    // with shaders it first has to compile, a fifth of a second of start-up.
    for (int level = 0; level <= mipLevels; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, std::max(1, size.x >> level),
                     std::max(1, size.y >> level), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipLevels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

void Texture::Put(int level, int x, int y, int width, int height, const std::uint8_t* rgba) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

}  // namespace engine::gl
