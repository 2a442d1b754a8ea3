/*
 * Checks that MeshDresser gives the nodes of the real scene their meshes: vehicles, walls, tiles,
 * blocked cells, mechanisms, gold and aim route markers. A test spawns vehicles or builds a board,
 * runs a frame where needed, calls Dress and then reads the MeshRenderers found on the nodes.
 * Dress can be called repeatedly: it brings the meshes that exist up to date and adds those that
 * are new, so some tests change the scene and dress it a second time. Expected values come from
 * the loaded scene and the board plan, or are limits on what a player can tell apart.
 */
#include "game/art/mesh_dresser.h"

#include <gtest/gtest.h>

#include "engine/audio/null_audio_device.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/assembly/game_assembly.h"
#include "game/board/map_manager.h"
#include "game/common/collided_world.h"
#include "game/shooting/shooter.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_look.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {
namespace {

using engine::MeshRenderer;
using engine::Primitive;

// Members are declared in the order they depend on each other: the clock, the audio device that
// reads it, the game that is given the device, and the dresser that works on the game's scene.
// They are destroyed in reverse, so none goes before its user.
class MeshDresserTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = GameAssembly::Load(ASSETS_DIR "/scene.json", audio);
        // The number of vehicle types comes from the loaded scene, so Load has to come first.
        game->Vehicles().Init(game->VehicleSpawner().VehicleTypeCount());
        game->Board().Init();
        dresser = std::make_unique<MeshDresser>(game->Scene());
    }
    void RunFrame() {
        // The clock moves before the frame runs, so the audio device that reads it and the scene
        // agree on the time.
        realTime += 1.0 / 60.0;
        game->Scene().RunFrame(1.0f / 60.0f, realTime);
    }
    // Gives null for a vehicle that has not been dressed. The "Visual" child must exist, as the
    // result of Find is used unchecked.
    MeshRenderer* LookOf(Vehicle& vehicle) {
        return vehicle.node().Find("Visual")->GetBehaviour<MeshRenderer>();
    }

    double realTime = 0.0;
    engine::NullAudioDevice audio{[this] { return realTime; }};
    std::unique_ptr<GameAssembly> game;
    std::unique_ptr<MeshDresser> dresser;
};

TEST_F(MeshDresserTest, VehiclesShowAsCarsOrTrucksOfTheirLookWithTheGradeOnTheRoof) {
    VehicleManager& spawner = game->VehicleSpawner();
    // The two ends of the range: grade 0 and the last one, VehicleTypeCount() - 1.
    Vehicle& small = spawner.SpawnUncontrolledVehicle(0, {0, 0.5f, 0});
    Vehicle& large = spawner.SpawnUncontrolledVehicle(spawner.VehicleTypeCount() - 1, {2, 0.5f, 0});
    dresser->Dress();

    for (Vehicle* vehicle : {&small, &large}) {
        const MeshRenderer* mesh = LookOf(*vehicle);
        ASSERT_NE(mesh, nullptr);
        // The mesh is compared with the VehicleLook on the same node, so the test holds whatever
        // sizes and colours the scene data gives.
        const VehicleLook& look = *vehicle->node().Find("Visual")->GetBehaviour<VehicleLook>();
        EXPECT_EQ(mesh->size, look.size);
        EXPECT_EQ(mesh->colour, look.colour);
        // Grades count from 0 but are shown from 1, so grade 0 wears "1".
        EXPECT_EQ(mesh->label, std::to_string(vehicle->Grade() + 1));
        EXPECT_TRUE(mesh->blobShadow);
    }
    EXPECT_EQ(LookOf(small)->primitive, Primitive::Car);
    EXPECT_EQ(LookOf(large)->primitive, Primitive::Crane) << "the top grade, a crane truck";
    EXPECT_GE(LookOf(small)->labelPixels, 18.0f) << "readable on a phone";

    // A look that changes shows changed; dressing again adds nothing.
    small.node().Find("Visual")->GetBehaviour<VehicleLook>()->colour = {0, 0, 0, 1};
    dresser->Dress();
    EXPECT_EQ(LookOf(small)->colour, glm::vec4(0, 0, 0, 1));
    // Still one mesh after two dressings: the second one updated the renderer that the first had
    // made.
    EXPECT_EQ(small.node().Find("Visual")->GetBehavioursInChildren<MeshRenderer>().size(), 1u);
}

// How light a colour looks in greyscale (Rec. 709 weights).
float Luminance(glm::vec4 colour) {
    // The weights add up to 1, so white gives 1 and black 0. Pure red gives 0.2126 and pure green
    // 0.7152, about 0.5 apart. Alpha plays no part.
    return 0.2126f * colour.r + 0.7152f * colour.g + 0.0722f * colour.b;
}

TEST_F(MeshDresserTest, GradesAreToldApartInGreyscaleByLightnessOrBody) {
    VehicleManager& spawner = game->VehicleSpawner();
    std::vector<Vehicle*> grades;
    // One vehicle of each grade, side by side one unit apart from x -4 on. The index in `grades`
    // is the grade, which the lookups below rely on.
    for (int grade = 0; grade < spawner.VehicleTypeCount(); ++grade) {
        grades.push_back(
            &spawner.SpawnUncontrolledVehicle(grade, {-4.0f + static_cast<float>(grade), 0.5f, 0}));
    }
    dresser->Dress();
    // Either difference is enough here: 0.2 in lightness, or another body.
    const auto apart = [&](int a, int b) {
        const MeshRenderer& one = *LookOf(*grades[static_cast<std::size_t>(a)]);
        const MeshRenderer& other = *LookOf(*grades[static_cast<std::size_t>(b)]);
        return std::abs(Luminance(one.colour) - Luminance(other.colour)) >= 0.2f ||
               one.primitive != other.primitive;
    };
    // Neighbouring grades are held to more than other pairs: they must differ in lightness and in
    // body as well. The loop stops one short of the last grade, which has no next one.
    for (int grade = 0; grade + 1 < spawner.VehicleTypeCount(); ++grade) {
        const MeshRenderer& one = *LookOf(*grades[static_cast<std::size_t>(grade)]);
        const MeshRenderer& next = *LookOf(*grades[static_cast<std::size_t>(grade) + 1]);
        EXPECT_GE(std::abs(Luminance(one.colour) - Luminance(next.colour)), 0.2f)
            << "grades " << grade + 1 << " and " << grade + 2 << " look alike in greyscale";
        EXPECT_NE(one.primitive, next.primitive)
            << "grades " << grade + 1 << " and " << grade + 2 << " have the same body";
    }
    // No two grades look alike without colour; every grade has a body of its own.
    for (int a = 0; a < spawner.VehicleTypeCount(); ++a) {
        // Starting at a + 1 takes each pair once and never compares a grade with itself: three
        // grades would give 0-1, 0-2 and 1-2.
        for (int b = a + 1; b < spawner.VehicleTypeCount(); ++b) {
            EXPECT_TRUE(apart(a, b)) << "grades " << a + 1 << " and " << b + 1;
            EXPECT_NE(LookOf(*grades[static_cast<std::size_t>(a)])->primitive,
                      LookOf(*grades[static_cast<std::size_t>(b)])->primitive)
                << "grades " << a + 1 << " and " << b + 1 << " have the same body";
        }
    }
}

TEST_F(MeshDresserTest, MechanismsWearNoGradesColour) {
    MapManager& board = game->Board();
    board.Build(BoardPlan{0, 0, {{0, 0}}});
    board.BuildCart();
    board.BuildGolder();
    RunFrame();
    dresser->Dress();
    std::vector<glm::vec4> gradeColours;
    VehicleManager& spawner = game->VehicleSpawner();
    // These vehicles are spawned after the dressing and have no mesh yet; their colour is read
    // from VehicleLook, which is where the dresser takes it from.
    for (int grade = 0; grade < spawner.VehicleTypeCount(); ++grade) {
        Vehicle& vehicle = spawner.SpawnUncontrolledVehicle(grade, {0, 3.0f, 0});
        gradeColours.push_back(vehicle.node().Find("Visual")->GetBehaviour<VehicleLook>()->colour);
    }
    // Counts the meshes compared, since the loops below would also pass if the containers held
    // none.
    int pieces = 0;
    for (engine::Node* container :
         {board.columnContainer.Get(), board.cartContainer.Get(), board.golderContainer.Get()}) {
        ASSERT_NE(container, nullptr);
        for (MeshRenderer* mesh : container->GetBehavioursInChildren<MeshRenderer>(true)) {
            for (std::size_t g = 0; g < gradeColours.size(); ++g) {
                // Distance in red, green and blue, without alpha. A difference of 0.1 in all three
                // is about 0.17 and too close; 0.15 in all three is about 0.26 and passes.
                EXPECT_GT(glm::distance(glm::vec3(mesh->colour), glm::vec3(gradeColours[g])), 0.25f)
                    << mesh->node().Name() << " looks like grade " << g + 1;
            }
            ++pieces;
        }
    }
    EXPECT_GE(pieces, 3) << "a column, the cart and a gold carrier";
}

TEST_F(MeshDresserTest, TheWallsShowAsALowRimStandingOnTheFloor) {
    dresser->Dress();
    const CollidedWorld& world = game->Common().world;
    EXPECT_NE(world.ground.GetBehaviour<MeshRenderer>(), nullptr);
    // The ceiling is part of the collided world like the walls, but gets no mesh.
    EXPECT_EQ(world.ceil.GetBehaviour<MeshRenderer>(), nullptr);
    for (const engine::Node* wall : {&world.left, &world.right, &world.fore, &world.back}) {
        const MeshRenderer* rim = wall->GetBehaviour<MeshRenderer>();
        ASSERT_NE(rim, nullptr) << wall->Name();
        // The rim's offset and size are in the wall's own space, so its bottom and top have to go
        // through the wall's matrix before they can be compared with heights in the world.
        const glm::mat4 m = wall->WorldMatrix();
        // Half the height down from the rim's centre. The last component of 1 makes the matrix
        // apply the wall's position too.
        const glm::vec3 bottom(m * glm::vec4(rim->offset - glm::vec3(0, rim->size.y * 0.5f, 0), 1));
        const glm::vec3 top(m * glm::vec4(rim->offset + glm::vec3(0, rim->size.y * 0.5f, 0), 1));
        EXPECT_NEAR(bottom.y, 0.0f, 1e-4f) << wall->Name();
        // Low but visible: the top must be between 0.2 and 1 above the floor at height 0.
        EXPECT_GT(top.y, 0.2f) << wall->Name();
        EXPECT_LT(top.y, 1.0f) << wall->Name();
    }
}

TEST_F(MeshDresserTest, TheBoardHasATilePerCellAndBlockedCellsShowDarkerAndRaised) {
    MapManager& board = game->Board();
    board.Build(BoardPlan{0, 1, {}});  // four corner cells blocked, 0.4 high
    RunFrame();
    dresser->Dress();
    engine::Node* tiles = board.node().Find("Tiles");
    ASSERT_NE(tiles, nullptr);
    ASSERT_EQ(static_cast<int>(tiles->ChildCount()), board.CellCount());
    // Tiles are children in cell order, so child 0 is a blocked corner and child 1 is the open
    // cell after it.
    const glm::vec4 corner = tiles->Child(0).GetBehaviour<MeshRenderer>()->colour;
    const glm::vec4 open = tiles->Child(1).GetBehaviour<MeshRenderer>()->colour;
    // The sum of the three channels serves as brightness; the blocked cell must have the smaller
    // one.
    EXPECT_LT(corner.r + corner.g + corner.b, open.r + open.g + open.b);
    // Cell 7 is a sample that ties the order of the tiles to the board's own numbering.
    EXPECT_NEAR(tiles->Child(7).WorldPosition().x, board.GetPos(7).x, 1e-5f);

    int blocks = 0;
    // The raised blocks are separate meshes in the map container, one for each blocked cell,
    // besides the tiles.
    for (MeshRenderer* mesh : board.mapContainer->GetBehavioursInChildren<MeshRenderer>()) {
        EXPECT_EQ(mesh->primitive, Primitive::RoundedBox);
        EXPECT_NEAR(mesh->size.y, 0.4f, 1e-5f);
        ++blocks;
    }
    EXPECT_EQ(blocks, 4);

    // The next level's board: the tiles follow its blocked cells.
    board.Build(BoardPlan{0, 0, {}});
    RunFrame();
    dresser->Dress();
    // Cell 0 was a blocked corner before and is open now, so it must lose its darker colour. The
    // `tiles` pointer is from the first dressing: the node is kept and its children are updated.
    EXPECT_EQ(tiles->Child(0).GetBehaviour<MeshRenderer>()->colour,
              tiles->Child(2).GetBehaviour<MeshRenderer>()->colour);
}

TEST_F(MeshDresserTest, ThePlayAreaAndTheBoardAreStillAndWhatMovesIsNot) {
    // Still meshes are drawn merged, in one draw; a moving one among them would be merged anew
    // every frame.
    MapManager& board = game->Board();
    board.Build(BoardPlan{0, 1, {{0, 0}}});  // blocked corners and a column
    board.BuildCart();
    Vehicle& vehicle = game->VehicleSpawner().SpawnUncontrolledVehicle(0, {0, 0.5f, 0});
    RunFrame();
    dresser->Dress();
    const CollidedWorld& world = game->Common().world;
    // Gathers what must be still: four walls, the ground, the drag ground, the tiles and the
    // corner blocks. A missing mesh on the first six goes in as null and is caught in the loop
    // below.
    std::vector<const MeshRenderer*> still;
    for (const engine::Node* node : {&world.left, &world.right, &world.fore, &world.back,
                                     &world.ground, world.node().Find("dragGround")}) {
        still.push_back(node->GetBehaviour<MeshRenderer>());
    }
    for (const MeshRenderer* mesh :
         board.node().Find("Tiles")->GetBehavioursInChildren<MeshRenderer>()) {
        still.push_back(mesh);
    }
    for (const MeshRenderer* mesh : board.mapContainer->GetBehavioursInChildren<MeshRenderer>()) {
        still.push_back(mesh);
    }
    // Makes sure no group came back empty or doubled: a board of 25 cells, say, needs 6 + 25 + 4 =
    // 35 meshes.
    ASSERT_EQ(still.size(), 6u + static_cast<std::size_t>(board.CellCount()) + 4u);
    for (const MeshRenderer* mesh : still) {
        ASSERT_NE(mesh, nullptr);
        EXPECT_TRUE(mesh->still) << mesh->node().Name();
    }
    // The opposite group: the vehicle, the column and the cart, which must stay out of the merged
    // draw.
    std::vector<const MeshRenderer*> moving{LookOf(vehicle)};
    for (engine::Node* container : {board.columnContainer.Get(), board.cartContainer.Get()}) {
        for (const MeshRenderer* mesh : container->GetBehavioursInChildren<MeshRenderer>()) {
            moving.push_back(mesh);
        }
    }
    ASSERT_GE(moving.size(), 3u) << "the vehicle, a column and the cart";
    for (const MeshRenderer* mesh : moving) {
        EXPECT_FALSE(mesh->still) << mesh->node().Name();
    }
}

TEST_F(MeshDresserTest, WhatIsMadeAfterTheFirstDressingGetsItsLookAtTheNext) {
    dresser->Dress();  // the scene as loaded
    // The aim route markers belong to the loaded scene, so the first dressing already has to reach
    // them.
    const std::vector<engine::Handle<engine::Node>>& routes = game->Shooting().routes;
    ASSERT_GE(routes.size(), 2u);
    for (const engine::Handle<engine::Node>& marker : routes) {
        ASSERT_NE(marker->GetBehaviour<MeshRenderer>(), nullptr) << "an aim route marker";
        EXPECT_EQ(marker->GetBehaviour<MeshRenderer>()->primitive, Primitive::Cylinder);
    }
    MapManager& board = game->Board();
    board.Build(BoardPlan{0, 1, {{0, 0}}});  // blocked corners and a column
    board.BuildCart();
    board.BuildGolder();
    board.BuildGold();
    Vehicle& vehicle = game->VehicleSpawner().SpawnUncontrolledVehicle(0, {0, 0.5f, 0});
    // Made and freed between two dressings: nothing is left to dress of it.
    game->VehicleSpawner().SpawnUncontrolledVehicle(1, {1, 0.5f, 0}).node().Destroy();
    RunFrame();
    dresser->Dress();

    ASSERT_NE(LookOf(vehicle), nullptr);
    // Grade 0, spawned after the first dressing, has its label after the second.
    EXPECT_EQ(LookOf(vehicle)->label, "1");
    struct Made {
        const char* what;
        engine::Node* container;
        // The exact number of meshes expected, so a piece dressed twice fails as well as one left
        // bare.
        std::size_t meshes;
    };
    // Four blocks for the four corners and one column from the plan; the carriers follow the
    // number of templates, and the pickups the number of cells.
    const std::vector<Made> made{
        {"map blocks", board.mapContainer.Get(), 4u},
        {"a column", board.columnContainer.Get(), 1u},
        {"the cart", board.cartContainer.Get(), 1u},
        {"gold carriers", board.golderContainer.Get(), board.golderTemplates.size()},
        {"gold pickups", board.goldContainer.Get(), static_cast<std::size_t>(board.CellCount())},
    };
    for (const Made& m : made) {
        ASSERT_NE(m.container, nullptr) << m.what;
        EXPECT_EQ(m.container->GetBehavioursInChildren<MeshRenderer>(true).size(), m.meshes)
            << m.what;
    }

    // The next level's pieces replace these and are dressed in turn; the vehicle keeps its one.
    board.Build(BoardPlan{0, 0, {}});
    RunFrame();
    dresser->Dress();
    // The new plan lists no columns, so the old column's mesh must be gone with it.
    EXPECT_EQ(board.columnContainer->GetBehavioursInChildren<MeshRenderer>(true).size(), 0u);
    // The vehicle has been through two dressings by now and must not have gained a second mesh.
    EXPECT_EQ(vehicle.node().GetBehavioursInChildren<MeshRenderer>(true).size(), 1u);
}

}  // namespace
}  // namespace game
