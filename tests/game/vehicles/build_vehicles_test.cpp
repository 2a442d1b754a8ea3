/*
 * Builds the vehicle templates, their manager and the explosion area from JSON and checks the
 * outcome in three ways: defaults for absent values, given values carried into the templates, and
 * errors for bad ones. The data is wrapped in scene values and passed on in a context, and the
 * builder puts one named template per grade into the library. A test then instantiates a template
 * to look at a real vehicle, so Build has to come before Make. Bad data ends in an exception whose
 * text names the offending key or item.
 */
#include "game/vehicles/build_vehicles.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/clip_player.h"
#include "engine/audio/null_audio_device.h"
#include "engine/physics/scene/physics_scene.h"
#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/common/layer_manager.h"
#include "game/effects/effect_manager.h"
#include "game/vehicles/explosion_area.h"
#include "game/vehicles/shaker.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_clips.h"
#include "game/vehicles/vehicle_look.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {
namespace {

// Holds everything the builder's context refers to, so the scene, physics and templates outlive
// the call and can be inspected afterwards.
class BuildVehiclesTest : public testing::Test {
protected:
    VehicleObjects Build(const nlohmann::json& vehicles) {
        // The object goes under the "vehicles" key, as in the scene file, which is why the paths
        // in error messages start with that word. The data and its reader are members, so they
        // last beyond this call.
        data_ = {{"vehicles", vehicles}};
        values_ = std::make_unique<SceneValues>(data_, "scene.json");
        SceneContext context{scene, physics, audio, templates, *values_, services};
        return BuildVehicles(context);
    }
    // Grades count from 0 and template names from 1, so grade 0 is "Vehicle1". The copy is placed
    // under the scene's root.
    engine::Node& Make(int grade) {
        return templates.Get("Vehicle" + std::to_string(grade + 1)).Instantiate(scene.Root());
    }

    // Declared before the scene, so it is destroyed after it: bodies that go away with their nodes
    // still find the physics there.
    engine::PhysicsScene physics;
    engine::Scene scene;
    engine::NullAudioDevice audio{[] { return 0.0; }};
    engine::TemplateLibrary templates;
    // What a vehicle is made with: the layers (all 0 until resolved) and the effects.
    SceneServices services{&scene.CreateNode("layers").AddBehaviour<LayerManager>(), nullptr,
                           nullptr, &scene.CreateNode("effects").AddBehaviour<EffectManager>()};

private:
    nlohmann::json data_;
    std::unique_ptr<SceneValues> values_;
};

TEST_F(BuildVehiclesTest, WithoutDataTenGradesChainIntoEachOtherAndTheValuesTakeTheirDefaults) {
    const VehicleObjects built = Build(nlohmann::json::object());
    EXPECT_EQ(built.manager.VehicleTypeCount(), 10);
    EXPECT_FLOAT_EQ(built.manager.minFinishMotion, 0.1f);
    EXPECT_FLOAT_EQ(built.explosionArea.safeTime, 1.0f);
    EXPECT_EQ(built.manager.explosionArea.Get(), &built.explosionArea);
    EXPECT_TRUE(built.explosionArea.node().GetBehaviour<engine::RigidBody>()->IsTrigger());
    // Starting from zero, the comparison in the loop also requires the first mass to be positive.
    float lastMass = 0.0f;
    for (int g = 0; g < 10; ++g) {
        Vehicle& vehicle = *Make(g).GetBehaviour<Vehicle>();
        EXPECT_EQ(vehicle.grade, g);
        EXPECT_EQ(built.manager.vehicleTemplates[static_cast<std::size_t>(g)].Name(),
                  "Vehicle" + std::to_string(g + 1));
        if (g < 9) {
            // Each grade but the last points to the template of the next one. The assertion stops
            // the test before a null pointer is followed.
            ASSERT_NE(vehicle.nextVehicleTemplate, nullptr);
            EXPECT_EQ(vehicle.nextVehicleTemplate->Name(), "Vehicle" + std::to_string(g + 2));
        } else {
            EXPECT_EQ(vehicle.nextVehicleTemplate, nullptr);
        }
        EXPECT_GT(vehicle.body.Definition().mass, lastMass);  // heavier grade by grade
        lastMass = vehicle.body.Definition().mass;
        const Shaker& shaker = vehicle.Shaker();
        EXPECT_EQ(shaker.range, glm::vec3(1.0f));
        EXPECT_FLOAT_EQ(shaker.frequency, 1.0f);
        EXPECT_FLOAT_EQ(shaker.moveSpeed, 1.0f);
        // A new vehicle does not shake until something enables it.
        EXPECT_FALSE(shaker.enabled);
        EXPECT_EQ(vehicle.animation.ClipNames().size(), 3u);
    }
}

TEST_F(BuildVehiclesTest, AGradesValuesShapeItsTemplate) {
    // The length of the list sets the number of grades, here two. The second entry is empty and
    // stands for a grade made from defaults.
    Build({{"grades",
            {{{"size", {0.6, 0.4, 1.0}}, {"mass", 2.5}, {"colour", {0.2, 0.4, 0.6}}},
             nlohmann::json::object()}},
           {"explosionArea",
            {{"position", {0, 0.5, 4}}, {"size", {6, 1, 2}}, {"layer", 13}, {"safeTime", 0.75}}}});
    engine::Node& node = Make(0);
    const engine::BodyDef& def = node.GetBehaviour<engine::RigidBody>()->Definition();
    // The body takes half extents, so a size of 0.6, 0.4, 1.0 becomes 0.3, 0.2, 0.5, while the
    // look below keeps the full size.
    EXPECT_EQ(def.shape.halfExtents, glm::vec3(0.3f, 0.2f, 0.5f));
    EXPECT_FLOAT_EQ(def.mass, 2.5f);
    const VehicleLook* look = node.Find(VEHICLE_VISUAL)->GetBehaviour<VehicleLook>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->size, glm::vec3(0.6f, 0.4f, 1.0f));
    // The data gives three colour components and the alpha is filled in as 1.
    EXPECT_EQ(look->colour, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(Make(1).GetBehaviour<Vehicle>()->nextVehicleTemplate, nullptr);  // two grades
    // No third template may be left over from the default of ten grades.
    EXPECT_FALSE(templates.Has("Vehicle3"));
}

TEST_F(BuildVehiclesTest, TheShippedDataBuildsTenGrades) {
    // Reads the real scene file, so a change there that the builder cannot take fails here.
    const nlohmann::json shipped = LoadSceneJson(std::string(ASSETS_DIR) + "/scene.json");
    const VehicleObjects built = Build(shipped.at("vehicles"));
    EXPECT_EQ(built.manager.VehicleTypeCount(), 10);
    EXPECT_EQ(built.explosionArea.node().Layer(), 13);
    // The shipped clips are the built-in ones written out.
    EXPECT_EQ(shipped.at("vehicles").at("clips"), DefaultVehicleClips());
}

// One faulty input: the name becomes part of the test's name and so may hold only letters, digits
// and underscores, and the key is the text that the error message must contain.
struct BadValue {
    const char* name;
    nlohmann::json vehicles;
    const char* key;
};

class BadVehiclesDataTest : public BuildVehiclesTest,
                            public testing::WithParamInterface<BadValue> {};

TEST_P(BadVehiclesDataTest, StopsWithAnErrorNamingTheKey) {
    // Caught by hand because the message matters as well as the type. An exception of another type
    // is not caught here and fails the test.
    try {
        Build(GetParam().vehicles);
        FAIL() << "no error";
    } catch (const SceneDataError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().key), std::string::npos)
            << error.what();
    }
}

// The built-in clips with one changed by `edit`, as the "vehicles" object.
template <typename Edit>
nlohmann::json ClipsWith(Edit edit) {
    // A copy of its own, so an edit for one case does not reach the others.
    nlohmann::json clips = DefaultVehicleClips();
    edit(clips);
    return {{"clips", clips}};
}

// Most keys include their quotation marks, so the full path must match: "vehicles.grades" in
// quotes is not found in a message about "vehicles.grades[0].size". The zero mass sits in the
// second entry to show that the index is reported correctly. Cases about the content of a clip
// look for the name of the clip or child instead.
INSTANTIATE_TEST_SUITE_P(
    Keys, BadVehiclesDataTest,
    testing::Values(
        BadValue{"FlatSize", {{"grades", {{{"size", {1, 0, 1}}}}}}, "\"vehicles.grades[0].size\""},
        BadValue{"NoMass",
                 {{"grades", {nlohmann::json::object(), {{"mass", 0}}}}},
                 "\"vehicles.grades[1].mass\""},
        BadValue{"GradesNotAList", {{"grades", 3}}, "\"vehicles.grades\""},
        BadValue{"NegativeSafeTime",
                 {{"explosionArea", {{"safeTime", -1}}}},
                 "\"vehicles.explosionArea.safeTime\""},
        BadValue{"LayerBeyond31",
                 {{"explosionArea", {{"layer", 40}}}},
                 "\"vehicles.explosionArea.layer\""},
        BadValue{
            "NegativeRange", {{"shaker", {{"range", {0.1, -1, 0}}}}}, "\"vehicles.shaker.range\""},
        BadValue{"MotionAsText", {{"minFinishMotion", "slow"}}, "\"vehicles.minFinishMotion\""},
        BadValue{"BouncierThanElastic",
                 {{"body", {{"restitution", 1.5}}}},
                 "\"vehicles.body.restitution\""},
        BadValue{"MissingOverloadClip", ClipsWith([](nlohmann::json& clips) { clips.erase(2); }),
                 "VehicleOverload"},
        BadValue{"ClipOnAChildThatIsNotThere", ClipsWith([](nlohmann::json& clips) {
                     // The channel now points to a child that the vehicle does not have, and the
                     // error must name that child.
                     clips[0]["channels"][0]["path"] = "Wheel";
                 }),
                 "Wheel"},
        BadValue{"KeysOutOfOrder", ClipsWith([](nlohmann::json& clips) {
                     // The times run backwards, 0.2 before 0.1, while a curve needs its keys in
                     // rising order. The error names the clips as a whole, not the single key.
                     clips[1]["channels"][0]["curve"] = {{0.2, 1}, {0.1, 0}};
                 }),
                 "\"vehicles.clips\""}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace game
