/*
 * Sets layer masks on a LayerManager, calls Init and reads back the layer numbers, for valid masks
 * and for an empty one. Init must run before the getters mean anything.
 */
#include "game/common/layer_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/scene.h"

namespace game {
namespace {

class LayerManagerTest : public ::testing::Test {
protected:
    engine::Scene scene;
    LayerManager& layers = scene.CreateNode("layers").AddBehaviour<LayerManager>();
};

TEST_F(LayerManagerTest, ResolvesEachMaskToItsHighestLayer) {
    layers.controlled = 1u << 8;
    // Two bits are set, 3 and 9, and the higher one wins.
    layers.uncontrolled = (1u << 3) | (1u << 9);
    layers.destroying = 1u << 10;
    layers.ground = 1u << 0;
    layers.block = 1u << 31;
    layers.Init();
    EXPECT_EQ(layers.SControlled(), 8);
    EXPECT_EQ(layers.MControlled(), 256u);
    EXPECT_EQ(layers.SUncontrolled(), 9);
    EXPECT_EQ(layers.SDestroying(), 10);
    EXPECT_EQ(layers.SGround(), 0);
    EXPECT_EQ(layers.SBlock(), 31);
}

TEST_F(LayerManagerTest, AnEmptyMaskStopsInitAndLeavesTheLaterLayersUnresolved) {
    layers.controlled = 1u << 8;
    layers.uncontrolled = 1u << 9;
    layers.destroying = 0;
    layers.ground = 1u << 4;
    layers.block = 1u << 5;
    try {
        layers.Init();
        FAIL() << "an empty mask must stop Init";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "layer is none");
    }
    EXPECT_EQ(layers.SUncontrolled(), 9);
    // Init works through the masks in order, so ground is not reached: it still reads 0, not the 4
    // its mask stands for.
    EXPECT_EQ(layers.SGround(), 0);
}

}  // namespace
}  // namespace game
