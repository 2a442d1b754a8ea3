#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which of the 32 physics layers meet which: a symmetric matrix, every pair colliding until told
// otherwise. Layer masks are 32-bit sets with bit i standing for layer i.
class LayerMatrix {
public:
    static constexpr int LAYER_COUNT = 32;

    LayerMatrix();

    // Makes layers a and b meet (or not), both ways. Throws std::out_of_range outside 0..31.
    void Set(int a, int b, bool collide);

    bool Collide(int a, int b) const;

    // The set of layers that layer meets: its row of the matrix.
    std::uint32_t Mask(int layer) const;

    // Throws std::out_of_range with a message naming what was asked for, unless layer is 0..31.
    static void Check(int layer);

private:
    std::array<std::uint32_t, LAYER_COUNT> rows_;
};

}  // namespace engine
