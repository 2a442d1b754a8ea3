/*
 * Layer mask arithmetic by leading zero count.
 */
#include "game/common/tool.h"

#include <bit>
#include <stdexcept>

namespace game::Tool {

int GetSingleIdx(std::uint32_t layer) {
    if (layer == 0) {
        throw std::runtime_error("layer is none");
    }
    // Mask 8 has 28 leading zeros: 31 - 28 = 3.
    return 31 - std::countl_zero(layer);
}

}  // namespace game::Tool
