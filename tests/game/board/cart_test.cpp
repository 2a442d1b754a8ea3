#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"
#include "tests/game/board/board_fixture.h"

namespace game {
namespace {

// Stations 4 units apart along x; 3 units per second, half a second of wait.
std::string CartBoard(bool is1To2) {
    return std::string(R"({"crs": [5, 1], "cart": {"interval": 0.5, "speed": 3, "min": 0.06,
        "station1": [-2, 0.25, 0], "station2": [2, 0.25, 0], "is1To2": )") +
           (is1To2 ? "true" : "false") + "}}";
}

class CartTest : public testing::BoardFixture {
protected:
    engine::Node& Cart(bool is1To2) {
        MapManager& board = Board(CartBoard(is1To2));
        board.BuildCart();
        return board.cartContainer->Child(0);
    }
};

TEST_F(CartTest, WaitsThenRunsFromTheStartStationAndJumpsBackAfterEachRun) {
    for (const bool is1To2 : {true, false}) {
        SCOPED_TRACE(is1To2 ? "1 to 2" : "2 to 1");
        engine::Node& cart = Cart(is1To2);
        const float start = is1To2 ? -2.0f : 2.0f;
        const float direction = is1To2 ? 1.0f : -1.0f;  // along x

        Frames(29);  // within the first wait it stays where it was made
        EXPECT_EQ(cart.WorldPosition(), glm::vec3(0, 0, 0));
        Frames(2);
        EXPECT_NEAR(cart.WorldPosition().x, start + direction * 0.05f, 1e-4f);
        EXPECT_NEAR(cart.Forward().x, direction, 1e-6f);

        // The run, the wait (rolling on past the end station), and the jump back.
        std::vector<float> xs;
        for (int frame = 0; frame < 120; ++frame) {
            Frames(1);
            xs.push_back(cart.WorldPosition().x * direction);
            EXPECT_NEAR(cart.WorldPosition().z, 0.0f, 1e-5f);
        }
        const auto farthest = std::max_element(xs.begin(), xs.end());
        EXPECT_NEAR(*farthest, 2.0f + 1.5f, 0.15f);  // half a second at 3 units past the station
        EXPECT_NEAR(*(farthest + 1), -2.0f, 1e-4f);  // back at the start
        cart.Parent()->Parent()->Destroy();
        Frames(1);
    }
}

TEST_F(CartTest, ItPushesAVehicleInItsWay) {
    engine::Node& cart = Cart(false);
    Frames(31);  // out of the way of where the cart is made, it sets off from station 2
    engine::RigidBody& vehicle = Box("vehicle", {0, 0.25f, 0});
    Frames(50);
    EXPECT_LT(cart.WorldPosition().x, -0.1f);
    EXPECT_LT(vehicle.node().WorldPosition().x, cart.WorldPosition().x - 0.5f);  // ahead of it
}

}  // namespace
}  // namespace game
