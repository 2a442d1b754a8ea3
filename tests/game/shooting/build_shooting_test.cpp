/*
 * Pins down how BuildShooter reads the "shooter" object of the scene data. One suite builds from
 * an empty object through ShootingFixture and checks the values that stand in for missing keys.
 * The other feeds in one bad value at a time and expects a SceneDataError that quotes the key's
 * full dotted path. It assembles its own SceneContext in the test body, so that the throwing call
 * sits inside a try block.
 */
#include "game/shooting/build_shooting.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/node.h"
#include "game/common/layer_manager.h"
#include "game/common/ui_camera.h"
#include "game/effects/effect_manager.h"
#include "game/shooting/drag_geometry.h"
#include "game/shooting/hand_view.h"
#include "tests/game/shooting/shooting_fixture.h"

namespace game {
namespace {

class BuildShootingDefaultsTest : public testing_support::ShootingFixture {
protected:
    // The empty object overrides the fixture's default argument, which would load the shooter's
    // data from the assets' scene.json.
    BuildShootingDefaultsTest() : ShootingFixture(nlohmann::json::object()) {}
};

TEST_F(BuildShootingDefaultsTest, AnAbsentObjectGivesAWorkingSlingshot) {
    EXPECT_EQ(shooter->angleRange, 60.0f);
    EXPECT_EQ(shooter->minDistance, 1.0f);
    EXPECT_EQ(shooter->offsetPosition, glm::vec3(0, 0, -1));
    EXPECT_EQ(shooter->GetSpawnPosition(), glm::vec3(0, 0.25f, -2.5f));
    EXPECT_FLOAT_EQ(
        glm::distance(shooter->dragStart->WorldPosition(), shooter->dragEnd->WorldPosition()),
        2.5f);
    EXPECT_EQ(shooter->routes.size(), 24u);
    EXPECT_EQ(shooter->routeSpacing, 0.6f);
    // The route's marks turn and show with the pointer.
    EXPECT_EQ(shooter->stopMarker->Parent(), shooter->pointer.Get());
    EXPECT_EQ(shooter->hitMarker->Parent(), shooter->pointer.Get());
    // A normalised pull of 1 reads the far end of the default curve.
    EXPECT_FLOAT_EQ(DragGeometry::ForceFactor(shooter->forceCurve, 1.0f), 4.0f);
    const HandView* drag = help->hand1->GetBehaviour<HandView>();
    // Must be an ASSERT: it leaves the test before the next line would dereference a null pointer.
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->delay, 1.0f);
    EXPECT_NE(help->hand2->GetBehaviour<HandView>(), nullptr);
}

struct BadValue {
    const char* json;
    // Path from the root of the scene data, so it starts with "shooter." although json holds only
    // what is inside that object.
    const char* key;
};

class BuildShootingErrorsTest : public testing::TestWithParam<BadValue> {};

TEST_P(BuildShootingErrorsTest, ABadValueIsNamedByItsKey) {
    const BadValue c = GetParam();
    engine::Scene scene;
    engine::PhysicsScene physics;
    engine::NullAudioDevice audio([] { return 0.0; });
    engine::TemplateLibrary templates;
    engine::Camera& camera = scene.CreateNode("camera").AddBehaviour<engine::Camera>();
    const nlohmann::json data = {{"shooter", nlohmann::json::parse(c.json)}};
    const SceneValues values(data, "scene.json");
    // Filled by position, so this depends on the order of the fields in SceneServices.
    SceneServices services{&scene.CreateNode("layers").AddBehaviour<LayerManager>(), nullptr,
                           nullptr, &scene.CreateNode("effects").AddBehaviour<EffectManager>()};
    services.uiCamera = &camera.node().AddBehaviour<UICamera>(camera);
    SceneContext context{scene, physics, audio, templates, values, services};
    try {
        BuildShooter(context, camera, scene.CreateNode("canvas"));
        // Reached only if the build accepts the bad value; an exception of another type also fails
        // the test, as it escapes the catch below.
        FAIL() << "no error for " << c.json;
    } catch (const SceneDataError& error) {
        // The quotes are part of the search, so naming only a parent such as "shooter.hands.drag"
        // does not pass for "shooter.hands.drag.delay".
        EXPECT_NE(std::string(error.what()).find(std::string("\"") + c.key + "\""),
                  std::string::npos)
            << error.what();
    }
}

// Keys a case leaves out keep their defaults: minDistance 2.6 is bad because the default dragStart
// and dragEnd are only 2.5 apart.
INSTANTIATE_TEST_SUITE_P(
    Values, BuildShootingErrorsTest,
    testing::Values(
        BadValue{R"({"routeMarkers": {"spacing": 0}})", "shooter.routeMarkers.spacing"},
        BadValue{R"({"routeMarkers": {"spacing": -1}})", "shooter.routeMarkers.spacing"},
        BadValue{R"({"angleRange": -5})", "shooter.angleRange"},
        BadValue{R"({"minDistance": 2.6})", "shooter.minDistance"},
        BadValue{R"({"minDistance": -0.1})", "shooter.minDistance"},
        BadValue{R"({"forceCurve": [[0, 1], [1, 0]]})", "shooter.forceCurve"},
        BadValue{R"({"forceCurve": []})", "shooter.forceCurve"},
        BadValue{R"({"dragStart": [0, 0]})", "shooter.dragStart"},
        BadValue{R"({"routeMarkers": {"count": 1}})", "shooter.routeMarkers.count"},
        BadValue{R"({"routeMarkers": {"hitScale": "big"}})", "shooter.routeMarkers.hitScale"},
        BadValue{R"({"hands": {"angle": {"curveMoveUp": []}}})", "shooter.hands.angle.curveMoveUp"},
        BadValue{R"({"hands": {"drag": {"delay": -1}}})", "shooter.hands.drag.delay"}));

}  // namespace
}  // namespace game
