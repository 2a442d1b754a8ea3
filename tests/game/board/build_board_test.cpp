/*
 * Tests how the "board" object of the scene data becomes a MapManager with its templates. One test
 * loads the game's own asset and builds a whole board from it, one gives an empty object and reads
 * the defaults off instantiated templates, and one feeds in bad values and checks the error text.
 * Board parses the JSON text and calls BuildBoard, which reports bad data as a SceneDataError;
 * nodes appear only when a template is instantiated or one of the Build methods runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/node.h"
#include "game/board/cart_controller.h"
#include "game/board/column_controller.h"
#include "game/board/gold_controller.h"
#include "game/board/golder_controller.h"
#include "game/effects/effect_manager.h"
#include "game/vehicles/vehicle_container.h"
#include "tests/game/board/board_fixture.h"

namespace game {
namespace {

using ::testing::HasSubstr;

class BuildBoardTest : public testing::BoardFixture {
protected:
    // What the gold pickups and carriers are made with.
    BuildBoardTest() {
        // BuildBoard is handed these services, so they have to be set before Board is called. The
        // tests therefore call Board in their bodies; a member initialiser would run before this
        // constructor body.
        services.effects = &scene.CreateNode("effects").AddBehaviour<EffectManager>();
        services.vehicles = &scene.CreateNode("vehicles").AddBehaviour<VehicleContainer>();
    }

    // Returns the message of a refused board. A board that is accepted gives a text that matches
    // no expected message, so the failure shows what happened; an exception of another type is not
    // caught here and fails the test.
    std::string ErrorOf(const std::string& json) {
        try {
            Board(json);
        } catch (const SceneDataError& error) {
            return error.what();
        }
        return "(no error)";
    }
};

TEST_F(BuildBoardTest, TheAssetsBoardHasItsMapsColumnsCartCarriersAndGold) {
    const nlohmann::json asset = LoadSceneJson(std::string(ASSETS_DIR) + "/scene.json");
    MapManager& board = Board(asset.at("board").dump());
    EXPECT_EQ(board.crs, glm::ivec2(6, 10));
    // With unit cells centred on the origin, the first of 6 columns lies at -(6 - 1) / 2 = -2.5
    // and the first of 10 rows at -(10 - 1) / 2 = -4.5.
    EXPECT_EQ(board.GetPos(0), glm::vec3(-2.5f, 0, -4.5f));
    // These minimums are looser than what the build below needs: its plan takes map 2 of group 2
    // and column place 7, so the asset must have a third map there and at least eight places.
    ASSERT_GE(board.mapTemplates.size(), 3u);
    for (const MapGroup& group : board.mapTemplates) {
        EXPECT_GE(group.maps.size(), 2u);
    }
    EXPECT_EQ(board.columnTemplates.size(), 3u);
    EXPECT_GE(board.columnPoss.size(), 6u);
    EXPECT_GE(board.golderTemplates.size(), 2u);
    EXPECT_TRUE(templates.Has("board.gold"));
    EXPECT_TRUE(templates.Has("board.cart"));
    EXPECT_TRUE(templates.Has("board.columnTemplates.LOOP"));
    EXPECT_TRUE(templates.Has("board.mapGroups[2].maps[1]"));

    // Every level of the game can be built on it.
    board.Build(BoardPlan{2, 2, {{0, 0}, {7, 2}}});
    board.BuildGold();
    board.BuildGolder();
    board.BuildCart();
    Frames(1);
    // One pickup for each of the 6 * 10 cells.
    EXPECT_EQ(board.goldContainer->ChildCount(), 60u);
    EXPECT_EQ(board.golderContainer->ChildCount(), board.golderTemplates.size());
    EXPECT_EQ(board.cartContainer->ChildCount(), 1u);
}

TEST_F(BuildBoardTest, AbsentValuesTakeTheDefaults) {
    MapManager& board = Board("{}");
    EXPECT_EQ(board.crs, glm::ivec2(1, 1));
    EXPECT_EQ(board.size, glm::vec2(1, 1));
    EXPECT_EQ(board.offset, glm::vec3(0.0f));
    EXPECT_TRUE(board.mapTemplates.empty());
    EXPECT_TRUE(board.columnPoss.empty());
    EXPECT_TRUE(board.golderTemplates.empty());
    ASSERT_EQ(board.columnTemplates.size(), 3u);

    // This board has no map group for Build to lay, so the templates are instantiated directly and
    // the defaults read from their behaviours.
    engine::Node& column = board.columnTemplates[1].Instantiate(scene.Root());
    const auto& controller = *column.GetBehaviour<ColumnController>();
    EXPECT_EQ(controller.height, 1.0f);
    EXPECT_EQ(controller.speed, 1.0f);
    EXPECT_EQ(controller.reachTargetDuraion, 1.0f);
    EXPECT_EQ(controller.reachOriginDuraion, 1.0f);
    const auto& cart = *board.cartTemplate.Instantiate(scene.Root()).GetBehaviour<CartController>();
    EXPECT_EQ(cart.interval, 1.0f);
    EXPECT_EQ(cart.speed, 1.0f);
    EXPECT_TRUE(cart.is1To2);
    EXPECT_EQ(cart.min, 0.01f);
    const auto& gold = *board.goldTemplate.Instantiate(scene.Root()).GetBehaviour<GoldController>();
    EXPECT_EQ(gold.spawnInterval, 1.0f);
}

TEST_F(BuildBoardTest, BadValuesAreRefusedNamingTheKey) {
    // Pairs of board JSON and a part of the message it must give. Indices in messages count from
    // 0, and valid entries stand before some bad ones to show that the right one is named. With
    // crs [3, 2], x may be 0 to 2, so [3, 0] is refused while [1, 1] passes. With crs [2, 2], the
    // grid spans -1 to 1, so a column place at x = 1.2 is off it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"crs": [0, 3]})", "\"board.crs\" should be two integers [x, y], each from 1 to 64"},
        {R"({"crs": [100000, 100000]})",
         "\"board.crs\" should be two integers [x, y], each from 1 to 64"},
        {R"({"size": [1, -2]})", "\"board.size\" should be two numbers [x, y], each above 0"},
        {R"({"offset": [1, 2]})", "\"board.offset\" should be three numbers"},
        {R"({"crs": [3, 2], "mapGroups": [{"maps": [{"blocks": [[1, 1], [3, 0]]}]}]})",
         "\"board.mapGroups[0].maps[0].blocks\" should be a list of cells [x, y], x from 0 to 2 "
         "and y from 0 to 1 (the board's crs); got [3,0]"},
        {R"({"mapGroups": [{"maps": [{"blocks": [[0]]}]}]})",
         "\"board.mapGroups[0].maps[0].blocks\" should be a list of cells"},
        {R"({"mapGroups": [{"maps": [{"obstacleHeight": -1}]}]})",
         "\"board.mapGroups[0].maps[0].obstacleHeight\" should be a number from 0"},
        {R"({"crs": [2, 2], "columnPoss": [[0, 0, 0], [1.2, 0, 0]]})",
         "\"board.columnPoss\" should be a list of points [x, y, z] over the board's cells "
         "(entry 1 is off the grid); got [1.2,0,0]"},
        {R"({"columnTemplates": {"RISE": {"height": 0}}})",
         "\"board.columnTemplates.RISE.height\" should be a number above 0"},
        {R"({"columnTemplates": {"LOOP": {"curve": [[1, 0], [0, 1]]}}})",
         "\"board.columnTemplates.LOOP.curve\""},
        {R"({"columnTemplates": {"FLAT": {"size": [1, 0, 1]}}})",
         "\"board.columnTemplates.FLAT.size\" should be a box size"},
        {R"({"cart": {"is1To2": 1}})", "\"board.cart.is1To2\" should be true or false"},
        {R"({"cart": {"speed": -1}})", "\"board.cart.speed\" should be a number from 0"},
        {R"({"cart": {"station2": [0, 0]}})", "\"board.cart.station2\" should be three numbers"},
        {R"({"golders": [{}, {"et": "far"}]})", "\"board.golders[1].et\""},
        {R"({"golders": [{"layer": 32}]})",
         "\"board.golders[0].layer\" should be an integer from 0 to 31"},
        {R"({"gold": {"spawnInterval": "soon"}})",
         "\"board.gold.spawnInterval\" should be a number"},
        {R"({"gold": {"clip": {"length": 1}}})", "\"board.gold.clip\" should be a clip"},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_THAT(ErrorOf(json), HasSubstr(expected)) << json;
    }
}

}  // namespace
}  // namespace game
