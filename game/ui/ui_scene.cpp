#include "game/ui/ui_scene.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/common/main_canvas.h"
#include "game/ui/move_renderer.h"
#include "game/ui/ui_build.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

using UiParts::Label;
using UiParts::Picture;
using UiParts::PushButton;

constexpr float TOP_BAR_Y = 440.0f;  // canvas units above the centre

engine::Canvas& BuildCanvas(MainCanvas& main, const SceneValues& values) {
    engine::Canvas& canvas = main.node().AddBehaviour<engine::Canvas>();
    const glm::vec2 reference = values.Vec2("referenceResolution", {540.0f, 960.0f});
    if (!(reference.x > 0.0f && reference.y > 0.0f)) {
        values.Fail("referenceResolution", "two sizes above 0 [width, height]",
                    values.Find("referenceResolution"));
    }
    canvas.SetReferenceResolution(reference);
    return canvas;
}

void BuildHome(UiBuild& build, engine::Node& root, UIManager& manager, UiObjects& objects) {
    const SceneValues values = build.values.Child("home");
    engine::Node& home = UiParts::Stretched(root, "home").node();
    Label(home, "title", values.String("title", "MERGE CARS"), {0.0f, 260.0f}, {500.0f, 80.0f},
          64.0f);
    Label(home, "levelLabel", values.String("levelLabel", "LEVEL"), {0.0f, 120.0f}, {300.0f, 50.0f},
          36.0f);
    manager.homeLevelText =
        &Label(home, "homeLevelText", "1", {0.0f, 40.0f}, {300.0f, 110.0f}, 96.0f);
    manager.playBtn = &PushButton(home, "playBtn", values.String("play", "PLAY"), {0.0f, -220.0f},
                                  {260.0f, 100.0f}, build.sprites.button, build.clips);
    // Two small buttons under play; their labels are the flow's ("MUSIC 100%").
    const glm::vec2 volumeSize{220.0f, 64.0f};
    objects.musicBtn =
        &PushButton(home, "musicBtn", values.String("music", "MUSIC"), {-125.0f, -350.0f},
                    volumeSize, build.sprites.button, build.clips);
    objects.soundBtn =
        &PushButton(home, "soundBtn", values.String("sound", "SOUND"), {125.0f, -350.0f},
                    volumeSize, build.sprites.button, build.clips);
    manager.home = &home;
}

engine::Button& BuildInfoPower(UiBuild& build, engine::Node& root, UIManager& manager) {
    engine::Node& info = UiParts::Stretched(root, "infoPower").node();
    Picture(info, "gasolineIcon", build.sprites.gasoline, {-190.0f, TOP_BAR_Y}, {48.0f, 48.0f});
    manager.infoPowerText =
        &Label(info, "infoPowerText", "0", {-120.0f, TOP_BAR_Y}, {90.0f, 48.0f}, 34.0f);
    engine::Button& buy = PushButton(info, "buyPowerBtn", "+", {-50.0f, TOP_BAR_Y}, {48.0f, 48.0f},
                                     build.sprites.plus, build.clips);
    Picture(info, "coinIcon", build.sprites.coin, {80.0f, TOP_BAR_Y}, {48.0f, 48.0f});
    manager.infoGoldText =
        &Label(info, "infoGoldText", "0", {170.0f, TOP_BAR_Y}, {130.0f, 48.0f}, 34.0f);
    manager.infoPower = &info;
    return buy;
}

// The template of the icons that fly from a merge to its goal; each copy is a small image
// anchored at the canvas's lower left corner, the canvas's pivot.
MoveRenderer& BuildFlight(UiBuild& build, engine::Node& root, engine::Camera& mainCamera) {
    const SceneValues values = build.values.Child("flight");
    const glm::vec2 size = values.Vec2("size", {56.0f, 56.0f});
    engine::Node& node = root.CreateChild("goalMove");
    MoveRenderer& flight = node.AddBehaviour<MoveRenderer>();
    flight.curve = values.KeyedCurve("curve", engine::Curve::EaseInOut(0.6f));
    flight.camera = &mainCamera;
    flight.look = engine::NodeTemplate("goalMove", [size](engine::Node& copy) {
        auto& rect = copy.AddBehaviour<engine::RectTransform>();
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect.SetSizeDelta(size);
        copy.AddBehaviour<engine::Image>().raycastTarget = false;
    });
    build.templates.Add(flight.look);
    // Only the copies fly; the template stays hidden.
    node.SetActive(false);
    return flight;
}

}  // namespace

UiBuild ReadUiBuild(SceneContext& ctx, const SceneValues& ui) {
    const std::size_t grades = ctx.data.Child("vehicles").Objects("grades").size();
    const int gradeCount = grades == 0 ? 10 : static_cast<int>(grades);
    return UiBuild{ui, UiSprites::Read(ui.Child("sprites"), gradeCount), UiParts::ClipLibrary(ui),
                   ctx.templates};
}

UiObjects BuildUi(SceneContext& ctx, engine::Camera& mainCamera, MainCanvas& canvas) {
    const SceneValues values = ctx.data.Child("ui");
    UiBuild build = ReadUiBuild(ctx, values);
    UiObjects objects;
    objects.canvas = &BuildCanvas(canvas, values);

    engine::Node& root = UiParts::Stretched(canvas.node(), "ui").node();
    objects.root = &root;
    UIManager& manager = root.AddBehaviour<UIManager>();
    manager.finishShowDelay = values.Float("finishShowDelay", 1.0f, 0.0f, 3600.0f);
    manager.bannerGoalsShowTime = values.Float("bannerGoalsShowTime", 1.0f, 0.0f, 3600.0f);
    manager.goalMoveCurve = values.KeyedCurve("goalMoveCurve", engine::Curve::EaseInOut(0.5f));
    objects.manager = &manager;

    // Drawing order: the screens, the result and purchase popups over them, the flying icons
    // (made later, so last) over everything.
    BuildHome(build, root, manager, objects);
    const MoveRenderer& flight = BuildFlight(build, root, mainCamera);
    BuildHud(build, root, manager, flight);
    BuildBanner(build, root, manager, flight);
    objects.buyPowerBtn = &BuildInfoPower(build, root, manager);
    manager.popup = &BuildPopups(build, root, manager);
    return objects;
}

}  // namespace game
