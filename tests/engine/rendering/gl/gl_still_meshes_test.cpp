#include "engine/rendering/gl/gl_still_meshes.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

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
    // A frame's list: a row of `tiles` boxes one unit apart from x = 0, the first in `first`, the
    // others grey, seen from above the row by a view `width` units wide from x = `left`.
    const GpuMesh* Frame(int tiles, glm::vec4 first = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f),
                         float left = -1.0f, float width = 100.0f) {
        stills->Begin(glm::ortho(left, left + width, -5.0f, 5.0f, -5.0f, 5.0f));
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

TEST_F(StillMeshesTest, ShapesJoinTheMergeWhenTheyFirstComeIntoViewAndStay) {
    // Ten boxes; a view five units wide from x = -1 reaches 0.75 further on each side with its
    // margin: up to x = 4.75, into box 5 (4.55 ... 5.45).
    const glm::vec4 grey(0.5f, 0.5f, 0.5f, 1.0f);
    struct Case {
        const char* what;
        glm::vec4 first;
        float left;
        float width;
        int boxes;   // merged
        int merges;  // so far
    };
    const std::vector<Case> cases{
        {"the first part of the row", grey, -1.0f, 5.0f, 6, 1},
        {"moved by a shake", grey, -0.9f, 5.0f, 6, 1},
        {"moved on by a box", grey, 0.0f, 5.0f, 7, 2},
        {"back where it was", grey, -1.0f, 5.0f, 7, 2},
        {"the whole row", grey, -1.0f, 12.0f, 10, 3},
        {"looking away", grey, 20.0f, 5.0f, 10, 3},
        {"another board, looking away", {1, 0, 0, 1}, 20.0f, 5.0f, 0, 4},
        {"that board's first part", {1, 0, 0, 1}, -1.0f, 5.0f, 6, 5},
    };
    for (const Case& c : cases) {
        const GpuMesh* merged = Frame(10, c.first, c.left, c.width);
        EXPECT_EQ(merged != nullptr ? merged->indexCount / 36 : 0, c.boxes) << c.what;
        EXPECT_EQ(stills->Merges(), c.merges) << c.what;
    }
}

}  // namespace
}  // namespace engine::gl
