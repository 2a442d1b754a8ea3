#include "engine/rendering/gl/gl_still_meshes.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/platform/sdl/sdl_window.h"
#include "tests/support/display_probe.h"

namespace engine::gl {
namespace {

class StillMeshesTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_DISPLAY(testing_support::NoDisplayReason());
        window = std::make_unique<SdlWindow>(WindowSettings{"test", {64, 64}, false, false});
        stills = std::make_unique<StillMeshes>();  // its GL buffers need the window's context
    }
    // A frame's list: a row of `tiles` boxes, the first in `first`, the others grey.
    const GpuMesh* Frame(int tiles, glm::vec4 first = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)) {
        stills->Begin();
        for (int i = 0; i < tiles; ++i) {
            const glm::mat4 at =
                glm::translate(glm::mat4(1.0f), {static_cast<float>(i), 0.0f, 0.0f});
            stills->Add(Primitive::Box, {0.9f, 0.1f, 0.9f}, 0.0f, at,
                        i == 0 ? first : glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
        }
        return stills->Merged();
    }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<StillMeshes> stills;
};

TEST_F(StillMeshesTest, TheMergeIsMadeOnceAndAgainOnlyWhenTheFrameHoldsSomethingElse) {
    const GpuMesh* board = Frame(60);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->indexCount, 60 * 36) << "every box, in one mesh";
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(Frame(60), board);
    }
    EXPECT_EQ(stills->Merges(), 1) << "the same board is not merged again";

    Frame(60, {1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(stills->Merges(), 2) << "a tile of another colour";
    Frame(60, {1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(stills->Merges(), 2);
    EXPECT_EQ(Frame(30)->indexCount, 30 * 36) << "a smaller board";
    EXPECT_EQ(stills->Merges(), 3);
    EXPECT_EQ(Frame(0), nullptr) << "nothing still, nothing to draw";
}

}  // namespace
}  // namespace engine::gl
