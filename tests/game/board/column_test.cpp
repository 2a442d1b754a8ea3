#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/board/column_controller.h"
#include "tests/game/board/board_fixture.h"

namespace game {
namespace {

// One column place over the single cell; the block's top is level with the board at rest.
std::string OneColumn(const std::string& flat) {
    return R"({"columnPoss": [[0, -0.5, 0]], "columnTemplates": {"FLAT": )" + flat + "}}";
}

class ColumnTest : public testing::BoardFixture {
protected:
    engine::Node& Column(const std::string& flat) {
        MapManager& board = Board(OneColumn(flat));
        board.Build(BoardPlan{0, 0, {{0, 0}}});
        return board.columnContainer->Child(0);
    }
    static engine::Node& Block(engine::Node& column) { return *column.Find("Block"); }

    // A map group with the one open map, so Build has a map to lay.
    MapManager& Board(const std::string& json) {
        auto parsed = nlohmann::json::parse(json);
        parsed["mapGroups"] = nlohmann::json::parse(R"([{"maps": [{}]}])");
        return BoardFixture::Board(parsed.dump());
    }
};

// Lengths, in frames, of the runs of equal "phase" the block goes through: moving up, resting at
// the top, moving down, resting at the bottom.
std::vector<std::pair<char, int>> Phases(const std::vector<float>& heights, float top) {
    std::vector<std::pair<char, int>> phases;
    float last = 0.0f;
    for (const float y : heights) {
        const char phase = std::abs(y - top) < 1e-5f ? 'T'
                           : std::abs(y) < 1e-5f     ? 'B'
                           : y > last                ? 'U'
                                                     : 'D';
        if (phases.empty() || phases.back().first != phase) {
            phases.emplace_back(phase, 0);
        }
        ++phases.back().second;
        last = y;
    }
    return phases;
}

TEST_F(ColumnTest, RisesRestsSinksAndRestsWithItsTimes) {
    // 2.02 units per second over 1 unit: about 30 frames a way; 30 frames at the top, 15 below.
    engine::Node& column = Column(R"({"height": 1, "speed": 2, "curve": [[0, 1], [1, 1]],
                                      "reachTargetDuraion": 0.5, "reachOriginDuraion": 0.25})");
    Frames(1);  // the column starts: it sets off in the next step
    std::vector<float> heights;
    for (int frame = 0; frame < 270; ++frame) {  // two full cycles of 105 frames and some
        Frames(1);
        heights.push_back(Block(column).LocalPosition().y);
        EXPECT_EQ(Block(column).WorldPosition().x, 0.0f);
    }
    const auto phases = Phases(heights, 1.0f);
    ASSERT_GE(phases.size(), 8u);
    const std::string order = {phases[0].first, phases[1].first, phases[2].first, phases[3].first,
                               phases[4].first, phases[5].first, phases[6].first, phases[7].first};
    EXPECT_EQ(order, "UTDBUTDB");
    for (std::size_t i = 0; i < 8; ++i) {
        const int expected = phases[i].first == 'T' ? 30 : phases[i].first == 'B' ? 15 : 30;
        EXPECT_NEAR(phases[i].second, expected, 1)
            << "phase " << i << " (" << phases[i].first << ")";
    }
}

TEST_F(ColumnTest, TheCurveOfTheWayLeftScalesTheSpeedAndMinKeepsItMoving) {
    struct Case {
        const char* curve;
        float startSpeed;  // world units per second in the first frame
    };
    const Case cases[] = {
        {"[[0, 0], [1, 0]]", ColumnController::MIN * 4.0f},           // a flat zero still moves
        {"[[0, 0], [1, 1]]", (1.0f + ColumnController::MIN) * 4.0f},  // all the way left: 1
        {"[[0, 0.5], [0.9, 0.5], [1, 0.25]]", (0.25f + ColumnController::MIN) * 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        engine::Node& column =
            Column(std::string(R"({"height": 2, "speed": 4, "curve": )") + c.curve + "}");
        Frames(1);  // the column starts and sets the velocity
        EXPECT_NEAR(Block(column).GetBehaviour<engine::RigidBody>()->Velocity().y, c.startSpeed,
                    1e-5f);
        Frames(1);  // the step moves by it
        EXPECT_NEAR(Block(column).LocalPosition().y, c.startSpeed / 60.0f, 1e-5f);
        column.Parent()->Parent()->Destroy();
        Frames(1);
    }
}

TEST_F(ColumnTest, ABlockThatPassesItsTopWithinAFrameIsPutBackOnItAndRests) {
    // 3.03 units per second pass a rise of 0.01 within the first step.
    engine::Node& column =
        Column(R"({"height": 0.01, "speed": 3, "reachTargetDuraion": 0.5, "curve": [[0, 1]]})");
    Frames(3);
    EXPECT_NEAR(Block(column).LocalPosition().y, 0.01f, 1e-6f);
    EXPECT_EQ(Block(column).GetBehaviour<engine::RigidBody>()->Velocity(), glm::vec3(0.0f));
    Frames(25);
    EXPECT_NEAR(Block(column).LocalPosition().y, 0.01f, 1e-6f);  // still resting
    Frames(10);
    EXPECT_NEAR(Block(column).LocalPosition().y, 0.0f, 1e-6f);  // gone down and resting below
}

TEST_F(ColumnTest, ARisingBlockLiftsAVehicleStandingOnIt) {
    physics.World().SetGravity({0, -9.81f, 0});
    engine::Node& column = Column(R"({"height": 1, "speed": 1, "reachTargetDuraion": 2})");
    engine::RigidBody& vehicle = Box("vehicle", {0, 0.25f, 0});
    FramesUntil([&] { return Block(column).LocalPosition().y == 1.0f; });
    Frames(30);
    EXPECT_NEAR(vehicle.node().WorldPosition().y, 1.25f, 0.05f);
}

}  // namespace
}  // namespace game
