/*
 * Keeps one 32-bit row per layer, with bit b of row a telling whether a and b meet.
 */
#include "engine/physics/layer_matrix.h"

#include <stdexcept>
#include <string>

namespace engine {

LayerMatrix::LayerMatrix() {
    rows_.fill(UINT32_MAX);
}

void LayerMatrix::Set(int a, int b, bool collide) {
    // Both layers are checked before either row changes, so a throw leaves the matrix symmetric.
    // Set(2, 5, false) clears bit 5 of row 2 and bit 2 of row 5.
    Check(a);
    Check(b);
    if (collide) {
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    } else {
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    }
}

bool LayerMatrix::Collide(int a, int b) const {
    return (Mask(a) >> b & 1u) != 0;
}

std::uint32_t LayerMatrix::Mask(int layer) const {
    Check(layer);
    return rows_[layer];
}

void LayerMatrix::Check(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) {
        throw std::out_of_range("physics layer " + std::to_string(layer) +
                                " is out of range; layers are 0..31");
    }
}

}  // namespace engine
