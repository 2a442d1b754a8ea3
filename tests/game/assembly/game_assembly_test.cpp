/*
 * Builds the game's scene from the shipped data, or from small JSON objects made here, and checks
 * the result. One test runs physics in the walled area; the others compare nodes, colours and
 * error text with what the data says. The fixture supplies the audio device each build needs,
 * driven by a clock that moves only when a test advances it.
 */
#include "game/assembly/game_assembly.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/audio/null_audio_device.h"
#include "engine/physics/scene/rigid_body.h"
#include "game/common/collided_world.h"
#include "game/common/layer_manager.h"

namespace game {
namespace {

class GameAssemblyTest : public ::testing::Test {
protected:
    // Declared before the device, so it is initialised before the device can ask for the time.
    double realTime = 0.0;
    engine::NullAudioDevice audio{[this] { return realTime; }};
};

TEST_F(GameAssemblyTest, TheAssetsBuildAClosedPlayAreaWithResolvableLayers) {
    auto game = GameAssembly::Load(ASSETS_DIR "/scene.json", audio);
    LayerManager& layers = game->Common().layers;
    // The layers are resolved here, before the first one is asked for.
    layers.Init();
    EXPECT_EQ(layers.SGround(), game->Common().ground.Layer());

    // A box dropped inside the walls and sent sideways stays inside them.
    engine::Node& box = game->Scene().CreateNode("box");
    box.SetLocalPosition(game->Common().world.node().WorldPosition() + glm::vec3(0, 1, 0));
    box.SetLayer(layers.SUncontrolled());
    auto& body = box.AddBehaviour<engine::RigidBody>(game->Physics(), engine::BodyDef{});
    // Fast enough to test the walls: 300 frames are 5 seconds, in which an unhindered box would
    // cover 125 units.
    body.SetVelocity({25, 0, 0});
    for (int i = 0; i < 300; ++i) {
        realTime += 1.0 / 60.0;
        game->Scene().RunFrame(1.0f / 60.0f, realTime);
    }
    // sizeI is the full inner size, so the walls lie half of it from the centre.
    const glm::vec3 half = game->Common().world.sizeI * 0.5f;
    const glm::vec3 centre = game->Common().world.node().WorldPosition();
    EXPECT_LT(std::abs(box.WorldPosition().x - centre.x), half.x);
    EXPECT_NEAR(box.WorldPosition().y, 0.5f, 0.05f);  // resting on the floor
}

TEST_F(GameAssemblyTest, EachWallIsTheNodeNamedForItAndTheFloorIsTheGround) {
    auto game = GameAssembly::Load(ASSETS_DIR "/scene.json", audio);
    const CollidedWorld& world = game->Common().world;
    // Names are matched letter for letter with those the nodes carry, "rigt" included.
    const std::pair<const engine::Node*, const char*> walls[] = {
        {&world.left, "left"}, {&world.right, "rigt"}, {&world.fore, "fore"},
        {&world.back, "back"}, {&world.ceil, "ceil"},  {&world.ground, "ground"}};
    for (const auto& [wall, name] : walls) {
        EXPECT_EQ(wall->Name(), name);
        EXPECT_EQ(wall->Parent(), &world.node()) << name;
    }
    // Addresses are compared: the ground must be the very object the world holds, not an equal
    // one.
    EXPECT_EQ(&game->Common().ground, &world.ground);
    // The floor lies under the free space and the left wall to its left.
    EXPECT_LT(world.ground.WorldPosition().y, world.node().WorldPosition().y);
    EXPECT_LT(world.left.WorldPosition().x, world.right.WorldPosition().x);
}

TEST_F(GameAssemblyTest, GradeColoursAreTheBuiltVehiclesColoursOneAGrade) {
    nlohmann::json data = LoadSceneJson(ASSETS_DIR "/scene.json");
    // A reference into data, which therefore must stay alive and unchanged until the comparison is
    // over.
    const nlohmann::json& grades = data["vehicles"]["grades"];
    GameAssembly game(data, "scene.json", audio);
    // Fatal, because the loop indexes the built colours by the data's count.
    ASSERT_EQ(game.GradeColours().size(), grades.size());
    for (std::size_t g = 0; g < grades.size(); ++g) {
        const nlohmann::json& colour = grades[g]["colour"];
        // Only the channels written in the data are compared; a colour given as three numbers
        // leaves the fourth unchecked.
        for (std::size_t c = 0; c < colour.size(); ++c) {
            EXPECT_FLOAT_EQ(game.GradeColours()[g][static_cast<int>(c)], colour[c].get<float>());
        }
    }
    // Without grades in the data the ten built-in ones still have their colours.
    EXPECT_EQ(GameAssembly(nlohmann::json::object(), "empty", audio).GradeColours().size(), 10u);
}

TEST_F(GameAssemblyTest, ABadValueStopsTheBuildNamingTheKey) {
    // Two numbers where three are needed: valid JSON, so the refusal comes from the scene's own
    // check and not from the parser.
    const auto data = nlohmann::json::parse(R"({"world": {"sizeI": [1, 2]}})");
    try {
        GameAssembly scene(data, "scene.json", audio);
        // Reached only if the constructor returns. An exception of another type passes the catch
        // below and fails the test as well.
        FAIL() << "a bad size must stop the build";
    } catch (const SceneDataError& error) {
        EXPECT_NE(std::string(error.what()).find("\"world.sizeI\" should be three numbers"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace game
