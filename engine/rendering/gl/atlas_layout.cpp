/*
 * Gives each picture a padded cell on an atlas page and remembers it by id. Add first asks the
 * current packer for room, then has PackAnew lay out the live pictures again at the same size and
 * at larger ones. Remove only marks the slot and frees its id; the packer regards the space as
 * taken until the next PackAnew.
 */
#include "engine/rendering/gl/atlas_layout.h"

#include <stb_rect_pack.h>

#include <stdexcept>
#include <string>

namespace engine::gl {

// A skyline over the page, in steps of CELL_STEP pixels.
struct AtlasLayout::Packer {
    // One node for each step of width is what stb_rect_pack needs to pack without running out of
    // nodes: 512 pixels give 64.
    explicit Packer(glm::ivec2 size) : nodes(static_cast<std::size_t>(size.x / CELL_STEP)) {
        stbrp_init_target(&context, size.x / CELL_STEP, size.y / CELL_STEP, nodes.data(),
                          static_cast<int>(nodes.size()));
    }
    // Places the rectangles (sizes in steps); true if all of them found a place.
    bool Pack(std::vector<stbrp_rect>& rects) {
        return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
    }

    // The context points into itself and into nodes, so a Packer must stay at one address; the
    // layout holds it by unique_ptr.
    stbrp_context context{};
    std::vector<stbrp_node> nodes;
};

namespace {

int Steps(int pixels) {
    // Adds padding on both sides and rounds up: 100 pixels make (100 + 8 + 7) / 8 = 14 steps, a
    // cell of 112 pixels.
    return (pixels + 2 * AtlasLayout::PADDING + AtlasLayout::CELL_STEP - 1) /
           AtlasLayout::CELL_STEP;
}

stbrp_rect RectOf(int id, const AtlasLayout::Cell& cell) {
    stbrp_rect rect{};
    rect.id = id;
    rect.w = cell.width / AtlasLayout::CELL_STEP;
    rect.h = cell.height / AtlasLayout::CELL_STEP;
    return rect;
}

// The first size, once it is seen to suit.
int Checked(int size, int mostSize) {
    if (size <= 0 || size % AtlasLayout::CELL_STEP != 0 || mostSize < size ||
        mostSize % AtlasLayout::CELL_STEP != 0) {
        throw std::invalid_argument(
            "an atlas page of " + std::to_string(size) + " growing to " + std::to_string(mostSize) +
            " pixels: both are to be multiples of " + std::to_string(AtlasLayout::CELL_STEP) +
            ", the second no smaller");
    }
    return size;
}

// The next page: a square one twice as wide, an oblong one square again.
glm::ivec2 Larger(glm::ivec2 size) {
    // For example 512 x 512, 1024 x 512, then 1024 x 1024.
    return size.x == size.y ? glm::ivec2{size.x * 2, size.y} : glm::ivec2{size.x, size.y * 2};
}

}  // namespace

AtlasLayout::AtlasLayout(int size, int mostSize)
    : size_(Checked(size, mostSize), size),
      mostSize_(mostSize),
      packer_(std::make_unique<Packer>(size_)) {}

AtlasLayout::~AtlasLayout() = default;

std::optional<int> AtlasLayout::Add(int width, int height) {
    const Cell wanted{0, 0, Steps(width) * CELL_STEP, Steps(height) * CELL_STEP};
    if (width <= 0 || height <= 0 || wanted.width > mostSize_ || wanted.height > mostSize_) {
        return std::nullopt;
    }
    int id = static_cast<int>(slots_.size());
    if (freeIds_.empty()) {
        slots_.emplace_back();
    } else {
        id = freeIds_.back();
        freeIds_.pop_back();
    }
    // The size is stored before the slot is live, because PackAnew reads it from there.
    slots_[static_cast<std::size_t>(id)].cell = wanted;
    std::vector<stbrp_rect> one{RectOf(id, wanted)};
    if (packer_->Pack(one)) {
        slots_[static_cast<std::size_t>(id)] = {
            {one[0].x * CELL_STEP, one[0].y * CELL_STEP, wanted.width, wanted.height}, true};
        return id;
    }
    // Full: the live pictures packed anew fill the holes of removed ones, and pack tighter than
    // one by one; a larger page if they still do not fit.
    for (glm::ivec2 size = size_; size.x <= mostSize_ && size.y <= mostSize_; size = Larger(size)) {
        if (PackAnew(size, id)) {
            return id;
        }
    }
    freeIds_.push_back(id);
    return std::nullopt;
}

bool AtlasLayout::PackAnew(glm::ivec2 size, int adding) {
    std::vector<stbrp_rect> rects;
    for (std::size_t id = 0; id < slots_.size(); ++id) {
        if (slots_[id].live || static_cast<int>(id) == adding) {
            rects.push_back(RectOf(static_cast<int>(id), slots_[id].cell));
        }
    }
    // Packed aside, so a failure leaves the old packer and cells untouched.
    auto packer = std::make_unique<Packer>(size);
    if (!packer->Pack(rects)) {
        return false;
    }
    for (const stbrp_rect& rect : rects) {
        // The id leads back to the slot, as the list skips dead slots and its positions differ
        // from ids.
        Slot& slot = slots_[static_cast<std::size_t>(rect.id)];
        slot.cell.x = rect.x * CELL_STEP;
        slot.cell.y = rect.y * CELL_STEP;
        slot.live = true;
    }
    packer_ = std::move(packer);
    size_ = size;
    ++moves_;
    return true;
}

void AtlasLayout::Remove(int id) {
    Slot& slot = slots_.at(static_cast<std::size_t>(id));
    // Without this check a second removal would list the id twice, and two pictures would later
    // share it.
    if (slot.live) {
        slot.live = false;
        freeIds_.push_back(id);
    }
}

AtlasLayout::Cell AtlasLayout::CellOf(int id) const {
    // An id never given out throws std::out_of_range; a removed one still returns its last cell
    // until the id is reused.
    return slots_.at(static_cast<std::size_t>(id)).cell;
}

std::vector<int> AtlasLayout::Pictures() const {
    std::vector<int> ids;
    for (std::size_t id = 0; id < slots_.size(); ++id) {
        if (slots_[id].live) {
            ids.push_back(static_cast<int>(id));
        }
    }
    return ids;
}

}  // namespace engine::gl
