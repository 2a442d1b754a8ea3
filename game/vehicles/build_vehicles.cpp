/*
 * Turns the "vehicles" scene data into live nodes and one template per grade. BuildVehicles makes
 * the container, dust, explosion area and manager, then BuildTemplates packs each grade's checked
 * values into a recipe that a template callback hands to BuildVehicle on every instantiation. The
 * values are read once, while the templates are built, so bad data fails there and not at a later
 * spawn. The recipes and the returned VehicleObjects share one GradePalette, so switching its set
 * changes the colour of vehicles made afterwards. The callbacks also keep hold of the physics
 * scene, the template library and the services.
 */
#include "game/vehicles/build_vehicles.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/effects/particle_values.h"
#include "game/vehicles/explosion_area.h"
#include "game/vehicles/grade_palette.h"
#include "game/vehicles/overload_warning.h"
#include "game/vehicles/shaker.h"
#include "game/vehicles/squash_spring.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_clips.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_dust.h"
#include "game/vehicles/vehicle_look.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {
namespace {

// The length of both palettes and the number of grades built when the data has no "grades" key. A
// longer list in the data is allowed: ReadPalette wraps round the palettes.
constexpr int DEFAULT_GRADE_COUNT = 10;

// Hues that stay apart, and a lightness that swings between light and deep from each grade to the
// next, so neighbouring grades differ in grey as well as in hue.
constexpr std::array<glm::vec3, DEFAULT_GRADE_COUNT> PALETTE{{
    {0.93f, 0.82f, 0.30f},
    {0.86f, 0.24f, 0.28f},
    {0.38f, 0.77f, 0.41f},
    {0.10f, 0.33f, 0.78f},
    {0.90f, 0.55f, 0.21f},
    {0.52f, 0.32f, 0.73f},
    {0.26f, 0.83f, 0.88f},
    {0.80f, 0.38f, 0.60f},
    {0.85f, 0.88f, 0.91f},
    {0.14f, 0.65f, 0.57f},
}};

// The second palette, for players who tell hues apart poorly: yellow, vermilion, sky blue, bluish
// green, orange, blue, pink, teal, grey and purple, hues that every kind of colour blindness keeps
// apart, and a lightness (CIE L*) of 92, 62, 86, 56, 80, 50, 74, 44, 68 and 38: each grade at least
// 24 from its neighbours, and no two within 6.
constexpr std::array<glm::vec3, DEFAULT_GRADE_COUNT> COLOUR_BLIND_PALETTE{{
    {0.96f, 0.92f, 0.49f},
    {0.96f, 0.42f, 0.00f},
    {0.68f, 0.87f, 0.99f},
    {0.00f, 0.60f, 0.44f},
    {0.98f, 0.74f, 0.29f},
    {0.00f, 0.49f, 0.76f},
    {0.92f, 0.63f, 0.79f},
    {0.00f, 0.46f, 0.42f},
    {0.65f, 0.65f, 0.67f},
    {0.46f, 0.25f, 0.63f},
}};

// Grade g by default: from a 0.5 x 0.4 x 0.75 car of 1 kg up by a step per grade.
glm::vec3 DefaultSize(int g) {
    // Linear growth: grade 0 is the base size and grade 9, the last default one, comes to 1.085 x
    // 0.715 x 1.605.
    const float step = static_cast<float>(g);
    return {0.5f + 0.065f * step, 0.4f + 0.035f * step, 0.75f + 0.095f * step};
}
float DefaultMass(int g) {
    // From 1 kg at grade 0 to 4.6 kg at grade 9.
    return 1.0f + 0.4f * static_cast<float>(g);
}

// A vector whose components must all be above zero (or at least zero).
glm::vec3 Extent(const SceneValues& values, const std::string& key, glm::vec3 fallback,
                 bool zeroAllowed) {
    // The fallback goes through the same test as a value from the data, so a default must also
    // meet the limit.
    const glm::vec3 value = values.Vec3(key, fallback);
    for (int axis = 0; axis < 3; ++axis) {
        // One bad axis rejects the whole vector. Zero passes for a shaker range, where it means no
        // movement on that axis, but not for a box size.
        if (value[axis] < 0.0f || (!zeroAllowed && value[axis] == 0.0f)) {
            values.Fail(key, zeroAllowed ? "three numbers of at least 0" : "three numbers above 0",
                        values.Find(key));
        }
    }
    return value;
}

// A number of at least 0, or (when zeroAllowed is false) above 0.
float NonNegative(const SceneValues& values, const std::string& key, float fallback,
                  bool zeroAllowed = true) {
    // There is no upper limit here; settings that need one pass their range to Float directly, as
    // ReadBody does.
    const float value = values.Float(key, fallback);
    if (value < 0.0f || (!zeroAllowed && value == 0.0f)) {
        values.Fail(key, zeroAllowed ? "a number of at least 0" : "a number above 0",
                    values.Find(key));
    }
    return value;
}

// Read once and copied into every recipe: grades differ in size, mass and colour, not in these.
struct BodySettings {
    float friction;
    float restitution;
    float linearDamping;
    float angularDamping;
    bool upright;
};

// Friction may exceed 1, so it is only kept from going negative, while restitution and both
// dampings are held to 0 to 1.
BodySettings ReadBody(const SceneValues& body) {
    return {NonNegative(body, "friction", 0.4f), body.Float("restitution", 0.2f, 0.0f, 1.0f),
            body.Float("linearDamping", 0.4f, 0.0f, 1.0f),
            body.Float("angularDamping", 0.8f, 0.0f, 1.0f), body.Bool("upright", true)};
}

// The shaker's settings held as plain values, because the Shaker itself does not exist until a
// vehicle is instantiated; BuildVehicle copies them over.
struct ShakerSettings {
    engine::Curve curve;
    glm::vec3 range;
    float frequency;
    float moveSpeed;
};

ShakerSettings ReadShaker(const SceneValues& shaker) {
    // The fallbacks are the shaker's own defaults.
    return {shaker.Curve("curve", engine::Curve::Linear(1.0f)),
            Extent(shaker, "range", glm::vec3(1.0f), true), NonNegative(shaker, "frequency", 1.0f),
            NonNegative(shaker, "moveSpeed", 1.0f)};
}

// Everything one grade's template builds from.
struct GradeRecipe {
    // Counts from 0, while template names count from 1.
    int grade;
    glm::vec3 size;
    float mass;
    // The palette is shared and not a colour copied out of it, so a switch of set reaches
    // templates that are already built.
    std::shared_ptr<const GradePalette> palette;  // the colour in use when a vehicle is made
    BodySettings body;
    ShakerSettings shaker;
    // The clips are shared by the vehicles of all grades.
    std::vector<std::shared_ptr<const engine::Clip>> clips;
    std::string nextTemplate;  // empty at the top grade
};

// Grade 0 gives "Vehicle1". Registration and the link to the next grade both get the name here, so
// the two cannot drift apart.
std::string TemplateName(int grade) {
    return "Vehicle" + std::to_string(grade + 1);
}

// Runs once per instantiation. The order matters: the squash and the warning take the look, and
// the Vehicle takes the parts made before it, so each must exist before whatever refers to it.
void BuildVehicle(engine::Node& root, const GradeRecipe& recipe, engine::PhysicsScene& physics,
                  const engine::TemplateLibrary& templates, const SceneServices& services) {
    engine::BodyDef def;
    // The box shape takes half extents while the recipe holds the full size: 0.5 x 0.4 x 0.75
    // becomes 0.25 x 0.2 x 0.375.
    def.shape = engine::BodyShape::Box(recipe.size * 0.5f);
    def.mass = recipe.mass;
    def.friction = recipe.body.friction;
    def.restitution = recipe.body.restitution;
    def.linearDamping = recipe.body.linearDamping;
    def.angularDamping = recipe.body.angularDamping;
    // Upright locks turning about x and z, which would tip the vehicle, and leaves y free so that
    // it can still spin on the board.
    def.lockRotation = glm::bvec3(recipe.body.upright, false, recipe.body.upright);
    auto& body = root.AddBehaviour<engine::RigidBody>(physics, def);
    auto& animation = root.AddBehaviour<engine::ClipPlayer>(recipe.clips);

    // The drawn part sits on a child so that the shaker can move it without moving the body. Other
    // code finds the child by this name, among it RecolourVehicles and Vehicle::Compose.
    engine::Node& visual = root.CreateChild(VEHICLE_VISUAL);
    // The colour is fixed at this moment; a vehicle that already exists changes only through
    // RecolourVehicles.
    auto& look =
        visual.AddBehaviour<VehicleLook>(recipe.size, recipe.palette->Colour(recipe.grade));
    auto& squash = visual.AddBehaviour<SquashSpring>(look);
    auto& warning = visual.AddBehaviour<OverloadWarning>(look, services.Effects());
    auto& shaker = visual.AddBehaviour<Shaker>();
    shaker.curve = recipe.shaker.curve;
    shaker.range = recipe.shaker.range;
    shaker.frequency = recipe.shaker.frequency;
    shaker.moveSpeed = recipe.shaker.moveSpeed;

    auto& vehicle =
        root.AddBehaviour<Vehicle>(VehicleParts{shaker, animation, body, squash, warning},
                                   services.Layers(), services.Vehicles(), services.Effects());
    vehicle.grade = recipe.grade;
    // The name is looked up when a vehicle is made and not when its template is: templates are
    // added lowest grade first, so the next one is not registered yet at that point. Null at the
    // top grade is what stops Vehicle from merging.
    vehicle.nextVehicleTemplate =
        recipe.nextTemplate.empty() ? nullptr : &templates.Get(recipe.nextTemplate);
}

// Each grade's two colours, from the scene data or the built-in palettes.
std::shared_ptr<GradePalette> ReadPalette(const std::vector<SceneValues>& grades, int count) {
    static const nlohmann::json EMPTY = nlohmann::json::object();
    const SceneValues none(EMPTY, "built-in grades");  // defaults only, for absent "grades"
    std::vector<glm::vec4> usual;
    std::vector<glm::vec4> colourBlind;
    for (int g = 0; g < count; ++g) {
        // When "grades" is absent the list is empty and every grade reads its defaults from the
        // empty object; when present, count equals its length and the list is always used.
        const SceneValues& values =
            g < static_cast<int>(grades.size()) ? grades[static_cast<std::size_t>(g)] : none;
        // Grades past the tenth start again: index 10 takes colour 0. One index serves both
        // palettes because they have the same length.
        const auto at = static_cast<std::size_t>(g) % PALETTE.size();
        usual.push_back(values.Colour("colour", glm::vec4(PALETTE[at], 1.0f)));
        colourBlind.push_back(
            values.Colour("colourBlindColour", glm::vec4(COLOUR_BLIND_PALETTE[at], 1.0f)));
    }
    // Each pass adds one colour to both lists, which keeps them the same length, as GradePalette
    // requires.
    return std::make_shared<GradePalette>(std::move(usual), std::move(colourBlind));
}

// Returns the templates lowest grade first and also sets the palette argument, which the caller
// passes on.
std::vector<engine::NodeTemplate> BuildTemplates(SceneContext& context,
                                                 engine::PhysicsScene& physics,
                                                 const SceneValues& vehicles,
                                                 std::shared_ptr<GradePalette>& palette) {
    std::vector<SceneValues> grades = vehicles.Objects("grades");
    // An absent key and an empty list both leave the vector empty, so Has tells them apart: absent
    // means ten default grades, [] is an error.
    const int count =
        vehicles.Has("grades") ? static_cast<int>(grades.size()) : DEFAULT_GRADE_COUNT;
    if (count == 0) {
        // The level table's own error, told with the file and key that hold the fault.
        throw SceneDataError(vehicles.Source() + ": \"" + vehicles.KeyPath("grades") +
                             "\" is []: vehicle type count = 0; it should list at least one grade");
    }
    const BodySettings body = ReadBody(vehicles.Child("body"));
    const ShakerSettings shaker = ReadShaker(vehicles.Child("shaker"));
    const auto clips = ReadVehicleClips(vehicles);
    static const nlohmann::json EMPTY = nlohmann::json::object();
    const SceneValues none(EMPTY, "built-in grades");  // defaults only, for absent "grades"
    // Must come before the loop, since each recipe takes its own share of this pointer.
    palette = ReadPalette(grades, count);

    std::vector<engine::NodeTemplate> result;
    for (int g = 0; g < count; ++g) {
        const SceneValues& values =
            g < static_cast<int>(grades.size()) ? grades[static_cast<std::size_t>(g)] : none;
        // The recipe is shared and const, so copies of the template use the same one and no
        // vehicle can alter it for the next.
        auto recipe = std::make_shared<const GradeRecipe>(
            GradeRecipe{g, Extent(values, "size", DefaultSize(g), false),
                        NonNegative(values, "mass", DefaultMass(g), false), palette, body, shaker,
                        clips, g + 1 < count ? TemplateName(g + 1) : std::string()});
        // The callback outlives this call, so it captures pointers to the library and the services
        // instead of relying on locals or parameters.
        engine::TemplateLibrary* templates = &context.templates;
        const SceneServices* services = &context.services;
        engine::NodeTemplate vehicle(
            TemplateName(g), [recipe, &physics, templates, services](engine::Node& root) {
                BuildVehicle(root, *recipe, physics, *templates, *services);
            });
        // Registered first, because the move below leaves this template unusable. The library
        // serves lookups by name, the returned list serves the manager.
        context.templates.Add(vehicle);
        result.push_back(std::move(vehicle));
    }
    return result;
}

ExplosionArea& BuildExplosionArea(engine::Node& parent, engine::PhysicsScene& physics,
                                  const SceneValues& area) {
    engine::Node& node = parent.CreateChild("ExplosionArea");
    node.SetLocalPosition(area.Vec3("position", glm::vec3(0.0f)));
    node.SetLayer(area.Int("layer", 0, 0, 31));
    engine::BodyDef def;
    // As a trigger it reports the bodies inside it, which is what drives OnTriggerStay and
    // OnTriggerExit.
    def.trigger = true;
    def.shape = engine::BodyShape::Box(Extent(area, "size", glm::vec3(1.0f), false) * 0.5f);
    node.AddBehaviour<engine::RigidBody>(physics, def);
    auto& explosionArea = node.AddBehaviour<ExplosionArea>();
    // The fallback is the member's own initial value, so the default is written in one place only.
    explosionArea.safeTime = NonNegative(area, "safeTime", explosionArea.safeTime);
    return explosionArea;
}

// Soft, pale puffs that rise a little and fade; bounded, so that a board of sliding vehicles costs
// no more than a few hundred particles.
void BuildDust(engine::Node& parent, const VehicleContainer& container, const SceneValues& dust) {
    // These apply to whatever the "dust" object leaves out.
    engine::ParticleSettings fallback;
    fallback.playOnStart = false;
    // With no rate and no play on start the system emits nothing by itself; VehicleDust is given
    // it to drive.
    fallback.rate = 0.0f;
    fallback.startSpeed = {0.3f, 0.9f};
    fallback.startSize = {0.3f, 0.55f};
    fallback.startLifetime = {0.3f, 0.6f};
    fallback.spread = 70.0f;
    fallback.colour = {0.93f, 0.9f, 0.84f, 0.45f};
    // Positive y, so this pulls the puffs upward.
    fallback.gravity = {0.0f, 0.4f, 0.0f};
    fallback.maxParticles = 120;
    engine::Node& node = parent.CreateChild("VehicleDust");
    auto& particles =
        node.AddBehaviour<engine::ParticleSystem>(ReadParticleSettings(dust, fallback));
    node.AddBehaviour<VehicleDust>(container, particles);
}

}  // namespace

VehicleObjects BuildVehicles(SceneContext& context, engine::Node* parent) {
    engine::PhysicsScene& physics = context.physics;
    const SceneValues vehicles = context.data.Child("vehicles");
    engine::Node& top = parent != nullptr ? *parent : context.scene.Root();

    auto& container = top.CreateChild("VehicleContainer").AddBehaviour<VehicleContainer>();
    // Must be set before any vehicle is instantiated, since BuildVehicle gets the container from
    // the services.
    context.services.vehicles = &container;
    BuildDust(top, container, vehicles.Child("dust"));
    ExplosionArea& area = BuildExplosionArea(top, physics, vehicles.Child("explosionArea"));

    auto& manager =
        top.CreateChild("VehicleManager")
            .AddBehaviour<VehicleManager>(container, context.services.Layers(), physics);
    manager.minFinishMotion = NonNegative(vehicles, "minFinishMotion", manager.minFinishMotion);
    manager.settleTime = NonNegative(vehicles, "settleTime", manager.settleTime);
    manager.explosionArea = engine::HandleTo(area);
    std::shared_ptr<GradePalette> palette;
    // Index g of this list is grade g. The call fills palette as well, so it has to come before
    // the return below.
    manager.vehicleTemplates = BuildTemplates(context, physics, vehicles, palette);
    return {container, manager, area, std::move(palette)};
}

}  // namespace game
