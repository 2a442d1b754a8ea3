#include "engine/rendering/gl/gl_texture_atlas.h"

#include <algorithm>

namespace engine::gl {
namespace {

// The page's side to start with: room for the home screen's sprites and texts; it grows as
// more are needed.
constexpr int FIRST_SIZE = 512;
// The largest side the page may grow to, in pixels, where the context allows it (4,096 holds
// every text of a 4K screen at once).
constexpr int MOST_SIZE = 4096;

int MostSize() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    // Every context of the renderer's versions allows at least 2,048.
    return std::clamp(static_cast<int>(most), FIRST_SIZE, MOST_SIZE);
}

// The picture in a cell of width x height pixels, PADDING in from its top left corner, its
// edge pixels repeated out to the cell's edges.
std::vector<std::uint8_t> CellOf(const std::uint8_t* rgba, int pictureWidth, int pictureHeight,
                                 int width, int height) {
    std::vector<std::uint8_t> cell(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const int fromY = std::clamp(y - AtlasLayout::PADDING, 0, pictureHeight - 1);
        for (int x = 0; x < width; ++x) {
            const int fromX = std::clamp(x - AtlasLayout::PADDING, 0, pictureWidth - 1);
            std::copy_n(rgba + (static_cast<std::size_t>(fromY) * pictureWidth + fromX) * 4, 4,
                        cell.begin() + (static_cast<std::ptrdiff_t>(y) * width + x) * 4);
        }
    }
    return cell;
}

// The next smaller mip level of an even-sized picture: each texel the mean of four.
std::vector<std::uint8_t> Halved(const std::vector<std::uint8_t>& rgba, int width, int height) {
    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    std::vector<std::uint8_t> half(static_cast<std::size_t>(halfWidth) * halfHeight * 4);
    const auto at = [&](int x, int y, int c) {
        return static_cast<int>(
            rgba[(static_cast<std::size_t>(y) * width + x) * 4 + static_cast<std::size_t>(c)]);
    };
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            for (int c = 0; c < 4; ++c) {
                const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) +
                                at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
                half[(static_cast<std::size_t>(y) * halfWidth + x) * 4 +
                     static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

TextureAtlas::TextureAtlas()
    : layout_(FIRST_SIZE, MostSize()),
      page_(std::make_unique<gl::Texture>(layout_.Size(), AtlasLayout::MIP_LEVELS)) {}

TextureAtlas::~TextureAtlas() = default;

std::optional<int> TextureAtlas::Add(int width, int height, const std::uint8_t* rgba) {
    const unsigned moves = layout_.Moves();
    const std::optional<int> id = layout_.Add(width, height);
    if (!id) {
        return std::nullopt;
    }
    if (kept_.size() <= static_cast<std::size_t>(*id)) {
        kept_.resize(static_cast<std::size_t>(*id) + 1);
    }
    kept_[static_cast<std::size_t>(*id)] = {
        width, height,
        std::vector<std::uint8_t>(rgba, rgba + static_cast<std::size_t>(width) * height * 4)};
    if (layout_.Moves() == moves) {
        Upload(*id);
        return id;
    }
    // Everything moved, perhaps onto a larger page.
    if (page_->Size() != layout_.Size()) {
        page_ = std::make_unique<gl::Texture>(layout_.Size(), AtlasLayout::MIP_LEVELS);
    }
    for (const int placed : layout_.Pictures()) {
        Upload(placed);
    }
    return id;
}

void TextureAtlas::Remove(int id) {
    layout_.Remove(id);
    kept_.at(static_cast<std::size_t>(id)) = {};
}

AtlasPicture TextureAtlas::Picture(int id) const {
    const AtlasLayout::Cell cell = layout_.CellOf(id);
    const Kept& kept = kept_.at(static_cast<std::size_t>(id));
    const glm::vec2 page(layout_.Size());
    const glm::vec2 topLeft{static_cast<float>(cell.x + AtlasLayout::PADDING),
                            static_cast<float>(cell.y + AtlasLayout::PADDING)};
    const glm::vec2 size{static_cast<float>(kept.width), static_cast<float>(kept.height)};
    return {topLeft / page, (topLeft + size) / page, kept.width, kept.height};
}

void TextureAtlas::Upload(int id) {
    const AtlasLayout::Cell cell = layout_.CellOf(id);
    const Kept& kept = kept_.at(static_cast<std::size_t>(id));
    const std::vector<std::uint8_t> pixels =
        CellOf(kept.rgba.data(), kept.width, kept.height, cell.width, cell.height);
    page_->Put(0, cell.x, cell.y, cell.width, cell.height, pixels.data());
    // Cells lie on steps of 2^MIP_LEVELS pixels, so each level of a cell is its own.
    std::vector<std::uint8_t> level;
    const std::vector<std::uint8_t>* above = &pixels;
    for (int index = 1; index <= AtlasLayout::MIP_LEVELS; ++index) {
        level = Halved(*above, cell.width >> (index - 1), cell.height >> (index - 1));
        page_->Put(index, cell.x >> index, cell.y >> index, cell.width >> index,
                   cell.height >> index, level.data());
        above = &level;
    }
}

}  // namespace engine::gl
