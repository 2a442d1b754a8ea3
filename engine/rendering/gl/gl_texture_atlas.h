#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/rendering/gl/atlas_layout.h"
#include "engine/rendering/gl/gl_texture.h"

namespace engine::gl {

// A picture on the atlas's page, as the quads that show it need it.
struct AtlasPicture {
    glm::vec2 uvTopLeft{0.0f};  // texture coordinates on the page, rows from the top
    glm::vec2 uvBottomRight{0.0f};
    int width = 0;  // pixels
    int height = 0;

    // The page's texture coordinates of a point of the picture: (0, 0) its top left corner,
    // (1, 1) its bottom right one.
    glm::vec2 Uv(glm::vec2 at) const { return uvTopLeft + (uvBottomRight - uvTopLeft) * at; }
};

// Every picture the renderer's quads show, on one texture, so that all quads of a pass share a
// texture and a draw: the interface's sprites and texts, the labels' texts, the round spots.
// Each picture keeps its pixels, so that the page can be packed anew or grown without painting
// anything again; in its cell its edges are stretched into the padding, as clamping to the edge
// would show them. A current GL context must exist from construction to destruction.
class TextureAtlas {
public:
    TextureAtlas();
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Puts a picture of RGBA pixels (rows from the top, straight alpha) on the page and returns
    // its id; nothing when it is larger than the largest page or no room is left. It may move
    // the pictures placed before (see Moves).
    std::optional<int> Add(int width, int height, const std::uint8_t* rgba);
    void Remove(int id);
    // Where the picture `id` is now.
    AtlasPicture Picture(int id) const;
    // Changes whenever pictures already placed move: texture coordinates read before are stale.
    unsigned Moves() const { return layout_.Moves(); }
    GLuint TextureId() const { return page_->Id(); }
    // Width and height of the page in pixels.
    glm::ivec2 Size() const { return layout_.Size(); }

private:
    struct Kept {
        int width = 0;  // of the picture, pixels
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };
    // Writes the cell of `id` and its mip levels into the page.
    void Upload(int id);

    AtlasLayout layout_;
    std::unique_ptr<gl::Texture> page_;
    std::vector<Kept> kept_;  // by id; empty cells for removed ids
};

}  // namespace engine::gl
