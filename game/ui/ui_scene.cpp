/*
 * Builds the interface's node tree from the "ui" data and hands its widgets to the UIManager.
 * ReadUiBuild first gathers what the builders share, then BuildUi makes the canvas, the nested
 * safe area and column, and the screens one by one. The order of those calls matters twice: it
 * sets what is drawn over what, and later builders take the results of earlier ones, such as the
 * flight template and the number of heads-up slots. The manager is added last because it binds
 * references to finished widgets, and the caller gets back the parts it has to wire or steer
 * itself.
 */
#include "game/ui/ui_scene.h"

#include <utility>

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/common/main_canvas.h"
#include "game/common/ui_camera.h"
#include "game/ui/level_map_screen.h"
#include "game/ui/move_renderer.h"
#include "game/ui/screen_layout.h"
#include "game/ui/ui_build.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

using UiParts::Label;
using UiParts::Picture;
using UiParts::PushButton;

// With the default reference height of 960 the top edge lies at 480, so the bar's line runs 40
// units under it.
constexpr float TOP_BAR_Y = 440.0f;  // canvas units above the reference screen's centre

glm::vec2 ReferenceResolution(const SceneValues& values) {
    const glm::vec2 reference = values.Vec2("referenceResolution", {540.0f, 960.0f});
    // Written as a negated "both above 0" so that a NaN, for which every such comparison is false,
    // is rejected along with zero and negative sizes. A value of [540, 0] fails here.
    if (!(reference.x > 0.0f && reference.y > 0.0f)) {
        values.Fail("referenceResolution", "two sizes above 0 [width, height]",
                    values.Find("referenceResolution"));
    }
    return reference;
}

// The canvas goes on the main canvas's own node, under which BuildUi then creates the "ui" root.
engine::Canvas& BuildCanvas(MainCanvas& main, glm::vec2 reference) {
    engine::Canvas& canvas = main.node().AddBehaviour<engine::Canvas>();
    canvas.SetReferenceResolution(reference);
    canvas.SetMatch(engine::CanvasMatch::Expand);
    return canvas;
}

// The home screen's widgets: the manager's and those the flow wires.
struct HomeWidgets {
    engine::Node& home;
    engine::Text& levelText;
    engine::Button& playBtn;
    engine::Button& mapBtn;
    engine::Button& musicBtn;
    engine::Button& soundBtn;
};

// The title and the level at the top, the buttons at the bottom.
HomeWidgets BuildHome(UiBuild& build, engine::Node& column) {
    // The captions come from the "home" object, with the literals below as fallbacks; positions
    // and sizes are fixed here, in canvas units.
    const SceneValues values = build.values.Child("home");
    engine::Node& home = UiParts::Stretched(column, "home").node();
    // The title group hangs from the top edge and the button group from the bottom edge, so on a
    // taller screen the two move apart and the space between them grows.
    engine::Node& top = build.Top(home);
    Label(top, "title", values.String("title", "MERGE CARS"), {0.0f, 260.0f}, {500.0f, 80.0f},
          64.0f);
    Label(top, "levelLabel", values.String("levelLabel", "LEVEL"), {0.0f, 120.0f}, {300.0f, 50.0f},
          36.0f);
    // The "1" is a placeholder until UIManager::Init sets the real level through SetHomeLevel.
    engine::Text& levelText =
        Label(top, "homeLevelText", "1", {0.0f, 40.0f}, {300.0f, 110.0f}, 96.0f);
    engine::Node& bottom = build.Bottom(home);
    // In a reference 960 high, y -245 is 235 units above the bottom edge. Half the button's height
    // of 100 brings its top to 285, just under the board.
    engine::Button& playBtn =
        PushButton(bottom, "playBtn", values.String("play", "PLAY"), {0.0f, -245.0f},
                   {260.0f, 100.0f}, build.sprites.button, build.clips);
    engine::Button& mapBtn =
        PushButton(bottom, "mapBtn", values.String("map", "LEVELS"), {0.0f, -350.0f},
                   {220.0f, 70.0f}, build.sprites.button, build.clips);
    // Under play the level map's button, then two small buttons whose labels are the flow's
    // ("MUSIC 100%"): all below the board, which ends about 300 units above the bottom.
    const glm::vec2 volumeSize{220.0f, 64.0f};
    // At x -125 and 125 with a width of 220, the pair spans -235 to -15 and 15 to 235: a gap of 30
    // between them, inside a 540-wide column. A wider volumeSize needs new x positions too.
    engine::Button& musicBtn =
        PushButton(bottom, "musicBtn", values.String("music", "MUSIC"), {-125.0f, -430.0f},
                   volumeSize, build.sprites.button, build.clips);
    engine::Button& soundBtn =
        PushButton(bottom, "soundBtn", values.String("sound", "SOUND"), {125.0f, -430.0f},
                   volumeSize, build.sprites.button, build.clips);
    return {home, levelText, playBtn, mapBtn, musicBtn, soundBtn};
}

// The gasoline and gold bar at the top.
struct InfoPowerWidgets {
    engine::Node& panel;
    engine::Text& powerText;
    engine::Text& goldText;
    engine::Button& buyPowerBtn;  // "+" by the gasoline
};

// Everything stands under one panel node, so the manager shows or hides icons, texts and button
// together with a single SetActive. Both numbers are placeholders until UIManager::Init sets them.
InfoPowerWidgets BuildInfoPower(UiBuild& build, engine::Node& column) {
    engine::Node& panel = UiParts::Stretched(column, "infoPower").node();
    engine::Node& info = build.Top(panel);
    Picture(info, "gasolineIcon", build.sprites.gasoline, {-190.0f, TOP_BAR_Y}, {48.0f, 48.0f});
    engine::Text& powerText =
        Label(info, "infoPowerText", "0", {-120.0f, TOP_BAR_Y}, {90.0f, 48.0f}, 34.0f);
    // Fits tightly: the button's left edge is at -50 - 24 = -74 and the power text's right edge at
    // -120 + 45 = -75, so widening either makes them overlap.
    engine::Button& buy = PushButton(info, "buyPowerBtn", "+", {-50.0f, TOP_BAR_Y}, {48.0f, 48.0f},
                                     build.sprites.plus, build.clips);
    Picture(info, "coinIcon", build.sprites.coin, {80.0f, TOP_BAR_Y}, {48.0f, 48.0f});
    engine::Text& goldText =
        Label(info, "infoGoldText", "0", {170.0f, TOP_BAR_Y}, {130.0f, 48.0f}, 34.0f);
    return {panel, powerText, goldText, buy};
}

// The template of the icons that fly from a merge to its goal; each copy is a small image
// anchored at the canvas's lower left corner, the canvas's pivot.
MoveRenderer& BuildFlight(UiBuild& build, engine::Node& root, engine::Camera& mainCamera) {
    const SceneValues values = build.values.Child("flight");
    const glm::vec2 size = values.Vec2("size", {56.0f, 56.0f});
    engine::Node& node = root.CreateChild("goalMove");
    MoveRenderer& flight = node.AddBehaviour<MoveRenderer>(build.services.Canvas(),
                                                           build.services.UiCamera(), mainCamera);
    flight.curve = values.KeyedCurve("curve", engine::Curve::EaseInOut(0.6f));
    // The lambda captures size by value because the template keeps it and runs it for copies made
    // after this function has returned.
    flight.look = engine::NodeTemplate("goalMove", [size](engine::Node& copy) {
        auto& rect = copy.AddBehaviour<engine::RectTransform>();
        // With both anchors on the same point the icon does not stretch with its parent, and the
        // size delta is its whole size, 56 by 56 by default.
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect.SetSizeDelta(size);
        // A flying icon passes over buttons and the board, and must not catch the presses meant
        // for them.
        copy.AddBehaviour<engine::Image>().raycastTarget = false;
    });
    build.templates.Add(flight.look);
    // Only the copies fly; the template stays hidden.
    node.SetActive(false);
    return flight;
}

// The layout's own initial field values serve as the fallbacks, so the defaults live in
// ScreenLayout alone. The top band is limited to the reference height, and the least board width
// starts at 1 so that it is never zero.
ScreenLayout& BuildScreenLayout(const UiBuild& build, engine::Node& root,
                                const ScreenLayoutParts& parts) {
    const SceneValues values = build.values.Child("layout");
    ScreenLayout& layout = root.AddBehaviour<ScreenLayout>(parts);
    layout.columnWidth = build.reference.x;
    layout.topBand = values.Float("topBand", layout.topBand, 0.0f, build.reference.y);
    layout.minBoardWidth = values.Float("minBoardWidth", layout.minBoardWidth, 1.0f, 1e5f);
    layout.margin = values.Float("margin", layout.margin, 0.0f, 1e4f);
    return layout;
}

}  // namespace

// The result keeps a reference to ui, not a copy, so the caller's object must outlive it; BuildUi
// holds its values in a local for that reason.
UiBuild ReadUiBuild(SceneContext& ctx, const SceneValues& ui) {
    // The grades are listed under "vehicles" in the scene's data, outside the "ui" object, hence
    // the need for ctx here.
    const std::size_t grades = ctx.data.Child("vehicles").Objects("grades").size();
    // Data without grades still gets ten grade icons; otherwise the count is the list's length, so
    // 12 grades give 12 icons.
    const int gradeCount = grades == 0 ? 10 : static_cast<int>(grades);
    return UiBuild{ui,
                   UiSprites::Read(ui.Child("sprites"), gradeCount),
                   UiParts::ClipLibrary(ui),
                   ctx.templates,
                   ctx.services,
                   ReferenceResolution(ui)};
}

// Leaves the interface built but not yet running: UIManager::Init still has to wire the buttons
// and show the home screen.
UiObjects BuildUi(SceneContext& ctx, engine::Camera& mainCamera, CameraManager& cameraView,
                  MainCanvas& canvas) {
    const SceneValues values = ctx.data.Child("ui");
    UiBuild build = ReadUiBuild(ctx, values);
    engine::Canvas& uiCanvas = BuildCanvas(canvas, build.reference);

    engine::Node& root = UiParts::Stretched(canvas.node(), "ui").node();
    // The timings are read before any screen is made because BuildBanner already needs
    // bannerGoalsShowTime. The same value goes to the manager below, so the banner and the start
    // animation agree.
    const float finishShowDelay = values.Float("finishShowDelay", 1.0f, 0.0f, 3600.0f);
    const float bannerGoalsShowTime = values.Float("bannerGoalsShowTime", 1.0f, 0.0f, 3600.0f);
    engine::Curve goalMoveCurve =
        values.KeyedCurve("goalMoveCurve", engine::Curve::EaseInOut(0.5f));

    // The screens stand in a column inside the safe area; the popups and their backdrop cover
    // the whole screen.
    engine::RectTransform& safeArea = UiParts::Stretched(root, "safeArea");
    engine::RectTransform& column = UiParts::Stretched(safeArea.node(), "column");
    // Needs the canvas, the safe area and the column to exist, and lives on the root.
    ScreenLayout& layout = BuildScreenLayout(build, root,
                                             ScreenLayoutParts{
                                                 .canvas = uiCanvas,
                                                 .uiCamera = build.services.UiCamera().camera,
                                                 .mainCamera = mainCamera,
                                                 .cameraView = cameraView,
                                                 .safeArea = safeArea,
                                                 .column = column,
                                             });

    // Drawing order: the screens (the level map over the others, under the gasoline and gold
    // bar), the result and purchase popups over them, the flying icons (made later, so last)
    // over everything.
    const HomeWidgets home = BuildHome(build, column.node());
    // Made before the heads-up display and the banner because both take the template as an
    // argument.
    const MoveRenderer& flight = BuildFlight(build, root, mainCamera);
    HudWidgets hud = BuildHud(build, column.node(), flight);
    NextVehicleRenderer& nextVehicle = BuildNextVehicle(build, column.node(), mainCamera);
    // Reads the number of heads-up slots, so it has to stay after BuildHud and before hud.goals is
    // moved into the manager, which leaves that vector without its slots.
    BannerWidgets banner =
        BuildBanner(build, column.node(), flight, bannerGoalsShowTime, hud.goals.size());
    LevelMapScreen& levelMap = BuildLevelMap(build, column.node());
    const InfoPowerWidgets info = BuildInfoPower(build, column.node());
    const PopupLayer popups = BuildPopups(build, root);
    // Looks up the frame by the name "top", which UiBuild::Top gives it. The heads-up display must
    // already have that child, and renaming the frame means changing this line too.
    PauseMenu& pause = BuildPauseMenu(build, root, *hud.hud.node().Find("top"));

    // The widgets are references and cannot be bound again later, so the screens have to be
    // finished by now. The two goal lists are moved in, and hud.goals and banner.goals must not be
    // read after this.
    UIManager& manager = root.AddBehaviour<UIManager>(
        UiWidgets{
            .home = home.home,
            .homeLevelText = home.levelText,
            .playBtn = home.playBtn,
            .infoPower = info.panel,
            .infoGoldText = info.goldText,
            .infoPowerText = info.powerText,
            .hud = hud.hud,
            .levelRenderer = hud.levelRenderer,
            .stepRenderer = hud.stepRenderer,
            .hudGoalAdjust = hud.goalAdjust,
            .hudGoals = std::move(hud.goals),
            .goalBanner = banner.banner,
            .bannerGoals = std::move(banner.goals),
            .popup = popups.popup,
            .retryBtn = popups.retryBtn,
            .nextBtn = popups.nextBtn,
            .finishBtn = popups.finishBtn,
        },
        ctx.services.Effects(), ctx.services.Vehicles());
    // Set after construction but before the manager is returned, so they are in place when Init
    // and the first start animation run.
    manager.finishShowDelay = finishShowDelay;
    manager.bannerGoalsShowTime = bannerGoalsShowTime;
    manager.goalMoveCurve = std::move(goalMoveCurve);
    // The purchase, music, sound and map buttons are not among the manager's widgets, so
    // UIManager::Init adds no listener to them and the caller has to.
    return {
        .manager = manager,
        .canvas = uiCanvas,
        .layout = layout,
        .buyPowerBtn = info.buyPowerBtn,
        .musicBtn = home.musicBtn,
        .soundBtn = home.soundBtn,
        .mapBtn = home.mapBtn,
        .levelMap = levelMap,
        .root = root,
        .nextVehicle = nextVehicle,
        .pause = pause,
    };
}

}  // namespace game
