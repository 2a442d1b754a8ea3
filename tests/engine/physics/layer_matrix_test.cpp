/*
 * Checks the table that says which layers collide, read either pair by pair or as one 32-bit mask
 * per layer: all pairs start on, a change is symmetric, and layers outside 0 to 31 throw.
 */
#include "engine/physics/layer_matrix.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(LayerMatrix, StartsWithEveryPairColliding) {
    const LayerMatrix matrix;
    for (int layer = 0; layer < LayerMatrix::LAYER_COUNT; ++layer) {
        EXPECT_EQ(matrix.Mask(layer), UINT32_MAX) << "layer " << layer;
    }
}

TEST(LayerMatrix, SettingAPairChangesBothRowsAndNothingElse) {
    LayerMatrix matrix;
    matrix.Set(3, 31, false);

    EXPECT_FALSE(matrix.Collide(3, 31));
    EXPECT_FALSE(matrix.Collide(31, 3));
    EXPECT_EQ(matrix.Mask(3), ~(1u << 31));
    EXPECT_EQ(matrix.Mask(31), ~(1u << 3));
    EXPECT_EQ(matrix.Mask(4), UINT32_MAX);

    // Named in the opposite order to the first call, to show that the order does not matter.
    matrix.Set(31, 3, true);
    EXPECT_EQ(matrix.Mask(3), UINT32_MAX);
    EXPECT_EQ(matrix.Mask(31), UINT32_MAX);
}

TEST(LayerMatrix, ALayerCanBeKeptFromItself) {
    LayerMatrix matrix;
    matrix.Set(5, 5, false);
    // On the diagonal both rows are the same one, so a single bit is cleared.
    EXPECT_EQ(matrix.Mask(5), ~(1u << 5));
    EXPECT_TRUE(matrix.Collide(5, 6));
}

TEST(LayerMatrix, LayersOutsideTheRangeThrow) {
    LayerMatrix matrix;
    // The nearest values outside each end of the range.
    for (const int layer : {-1, 32}) {
        EXPECT_THROW(matrix.Set(layer, 0, false), std::out_of_range) << layer;
        EXPECT_THROW(matrix.Mask(layer), std::out_of_range) << layer;
    }
}

}  // namespace
}  // namespace engine
