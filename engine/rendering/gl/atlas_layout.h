#pragma once

// engine/rendering/gl/: The OpenGL 3.3 (GLES 3 subset) backend of the renderer: programs, the
// texture atlas of every quad's pictures and texts, mesh and quad batches.

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace engine::gl {

// Where the pictures of a texture atlas lie on its page. Each picture sits in a cell of its
// own, placed and sized in steps of CELL_STEP pixels with at least PADDING pixels all round: the
// picture's mip levels, down to MIP_LEVELS below the full size, are then made from its own cell
// alone, and filtering at its edges never reaches a neighbour. Pictures are placed as they come
// (skyline packing, stb_rect_pack); a removed picture leaves a hole until the page is full, when
// the live pictures are packed anew, on a page twice the size if they do not fit the old one (a
// square page grows to twice its width, then to a square again).
class AtlasLayout {
public:
    static constexpr int MIP_LEVELS = 3;
    static constexpr int CELL_STEP = 1 << MIP_LEVELS;  // pixels
    // Pixels round a picture: at the smallest level, sampling at the picture's edge reads the
    // middle of its cell's outer texel, never the next cell.
    static constexpr int PADDING = CELL_STEP / 2;

    // A picture's cell in pixels of the page, its padding included; rows from the top.
    struct Cell {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // size: the side of the square page to start with; mostSize: the side it may grow to
    // (pixels, each a multiple of CELL_STEP).
    AtlasLayout(int size, int mostSize);
    ~AtlasLayout();
    AtlasLayout(const AtlasLayout&) = delete;
    AtlasLayout& operator=(const AtlasLayout&) = delete;

    // Places a picture of width x height pixels (at least 1 each) and returns its id; nothing
    // when it fits no page up to the largest, and the layout is then as it was. Ids of removed
    // pictures are given out again.
    std::optional<int> Add(int width, int height);
    // Frees a picture's cell, for a later packing to reuse.
    void Remove(int id);
    Cell CellOf(int id) const;
    // The page's width and height in pixels.
    glm::ivec2 Size() const { return size_; }
    // Counts the times pictures already placed moved (packed anew, or onto a larger page): a
    // change says that every cell read before is to be read again.
    unsigned Moves() const { return moves_; }
    // Ids of the pictures in place.
    std::vector<int> Pictures() const;

private:
    struct Packer;
    struct Slot {
        Cell cell;
        bool live = false;
    };
    // Packs every live picture and the slot `adding` onto a page of `size`; keeps the result and
    // returns true if all of them fit, else leaves everything as it was.
    bool PackAnew(glm::ivec2 size, int adding);

    glm::ivec2 size_;
    int mostSize_;
    unsigned moves_ = 0;
    std::unique_ptr<Packer> packer_;
    std::vector<Slot> slots_;  // by id
    std::vector<int> freeIds_;
};

}  // namespace engine::gl
