/*
 * Builds the whole interface under one stretched root on the canvas and returns references to the
 * parts that the game flow wires up. BuildUi reads the scene values, sets up the canvas and the
 * layout, then lets the builder of each screen add its nodes, with the call order deciding what is
 * drawn over what. Widgets from early builders feed later ones: the flight goes to the heads-up
 * display and the banner, and the goals of both end up in the UIManager. Click sounds come last,
 * because they are attached by a search of the finished tree.
 */
#include "game/ui/build_ui.h"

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
#include "game/effects/effect_manager.h"
#include "game/ui/home/build_home.h"
#include "game/ui/hud/build_hint.h"
#include "game/ui/hud/build_hud.h"
#include "game/ui/hud/build_next_vehicle.h"
#include "game/ui/hud/move_view.h"
#include "game/ui/level_map/build_level_map.h"
#include "game/ui/level_map/level_map_screen.h"
#include "game/ui/popups/build_pause_menu.h"
#include "game/ui/popups/build_popups.h"
#include "game/ui/settings/build_settings.h"
#include "game/ui/shared/screen_layout.h"
#include "game/ui/shared/ui_build.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

// Every button of the interface sounds the click when it takes a press; a press it refuses (a
// locked level, an offer beyond the gold) stays silent.
void AddPressSounds(const engine::Node& root, EffectManager& effects) {
    // The search runs once over the tree as it stands, so a button created under root after this
    // call stays without a click.
    for (engine::Button* button : root.GetBehavioursInChildren<engine::Button>(true)) {
        // The listener keeps a reference to effects, which therefore has to outlive the buttons.
        button->AddListener([&effects] { effects.PlayClick(); });
    }
}

engine::Canvas& BuildCanvas(MainCanvas& main, glm::vec2 reference) {
    engine::Canvas& canvas = main.node().AddBehaviour<engine::Canvas>();
    canvas.SetReferenceResolution(reference);
    canvas.SetMatch(engine::CanvasMatch::Expand);
    return canvas;
}

// The template of the icons that fly from a merge to its goal, and the layer they fly in, over
// the screens made before it and under the popups made after it; each copy is a small image
// anchored at the layer's lower left corner, its pivot.
MoveView& BuildFlight(UiBuild& build, engine::Node& root, engine::Camera& mainCamera) {
    const SceneValues values = build.values.Child("flight");
    const glm::vec2 size = values.Vec2("size", {56.0f, 56.0f});
    engine::RectTransform& layer = UiParts::Stretched(root, "flights");
    // With the pivot in the corner the copies are anchored to, a point in the layer's own space
    // serves as a copy's anchored position without any offset.
    layer.SetPivot(glm::vec2(0.0f));
    engine::Node& node = root.CreateChild("goalMove");
    MoveView& flight =
        node.AddBehaviour<MoveView>(layer.node(), build.services.UiCamera(), mainCamera);
    flight.curve = values.KeyedCurve("curve", engine::Curve::EaseInOut(0.6f));
    // The template makes its copies after this function has returned, so size is captured by
    // value.
    flight.look = engine::NodeTemplate("goalMove", [size](engine::Node& copy) {
        auto& rect = copy.AddBehaviour<engine::RectTransform>();
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect.SetSizeDelta(size);
        // An icon passing over a button must not take the press meant for it.
        copy.AddBehaviour<engine::Image>().raycastTarget = false;
    });
    build.templates.Add(flight.look);
    // Only the copies fly; the template stays hidden.
    node.SetActive(false);
    return flight;
}

// Needs the column still empty, and so runs before any screen is built: the backing has to become
// its first child.
ScreenLayout& BuildScreenLayout(const UiBuild& build, engine::Node& root,
                                const ScreenLayoutParts& parts) {
    const SceneValues values = build.values.Child("layout");
    ScreenLayout& layout = root.AddBehaviour<ScreenLayout>(parts);
    // With a reference of 540 x 960 the column is 540 wide and 960 high upright, and
    // landscapeHeight may lie between 1 and 960. The layout's own initial values serve as the
    // defaults for missing keys.
    layout.columnWidth = build.reference.x;
    layout.uprightHeight = build.reference.y;
    layout.landscapeHeight =
        values.Float("landscapeHeight", layout.landscapeHeight, 1.0f, build.reference.y);
    layout.topBand = values.Float("topBand", layout.topBand, 0.0f, build.reference.y);
    layout.minBoardWidth = values.Float("minBoardWidth", layout.minBoardWidth, 1.0f, 1e5f);
    layout.margin = values.Float("margin", layout.margin, 0.0f, 1e4f);
    // The column's first child, so that it lies under the screens.
    engine::Image& backing =
        UiParts::Stretched(parts.column.node(), "backing").node().AddBehaviour<engine::Image>();
    backing.color = values.Colour("columnBacking", {0.08f, 0.12f, 0.24f, 0.45f});
    // The backing spans the column and would otherwise catch touches aimed at the game scene
    // behind it.
    backing.raycastTarget = false;
    layout.columnBacking = &backing;
    return layout;
}

}  // namespace

// Adds a Canvas to the node of MainCanvas and a UIManager to a new root, so it is meant to run
// once for each MainCanvas.
UiObjects BuildUi(SceneContext& ctx, engine::Camera& mainCamera, CameraManager& cameraView,
                  MainCanvas& canvas) {
    const SceneValues values = ctx.data.Child("ui");
    UiBuild build = ReadUiBuild(ctx, values);
    engine::Canvas& uiCanvas = BuildCanvas(canvas, build.reference);

    engine::Node& root = UiParts::Stretched(canvas.node(), "ui").node();
    const float finishShowDelay = values.Float("finishShowDelay", 1.0f, 0.0f, 3600.0f);
    // Used twice, by the banner's builder and by the manager, so that both work with the same
    // time.
    const float bannerGoalsShowTime = values.Float("bannerGoalsShowTime", 1.0f, 0.0f, 3600.0f);
    engine::Curve goalMoveCurve =
        values.KeyedCurve("goalMoveCurve", engine::Curve::EaseInOut(0.5f));

    // The screens stand in a column inside the safe area; the popups and their backdrop cover
    // the whole screen.
    engine::RectTransform& safeArea = UiParts::Stretched(root, "safeArea");
    engine::RectTransform& column = UiParts::Stretched(safeArea.node(), "column");
    // The layout comes before the screens for the sake of its backing; what it must know about the
    // level map is added once that is built.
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
    // bar), the flying icons, the result and purchase popups, the pause menu, and the settings
    // over everything.
    const HomeWidgets home = BuildHome(build, column.node());
    // Made before the heads-up display and the banner because both take it. Those two still lie
    // under the icons: they go into the column, inside safeArea, which joined root before the
    // flight's layer did.
    const MoveView& flight = BuildFlight(build, root, mainCamera);
    HudWidgets hud = BuildHud(build, column.node(), flight);
    HintView& hint = BuildHint(build, build.Top(hud.hud.node()), values.Child("hint"));
    NextVehicleView& nextVehicle = BuildNextVehicle(build, column.node(), mainCamera);
    // The number of goals is read while hud.goals still holds them; the move into UiWidgets
    // further down empties the list.
    BannerWidgets banner =
        BuildBanner(build, column.node(), flight, bannerGoalsShowTime, hud.goals.size());
    LevelMapScreen& levelMap = BuildLevelMap(build, column.node());
    // The map's own rectangle and its backdrop go into separate lists, since the two are fitted to
    // different bounds. BuildLevelMap has to leave a child named "backdrop" with a RectTransform,
    // because the result of Find is used unchecked.
    layout.acrossSafeArea.push_back(levelMap.node().GetBehaviour<engine::RectTransform>());
    layout.toScreenEdges.push_back(
        levelMap.node().Find("backdrop")->GetBehaviour<engine::RectTransform>());
    const InfoPowerWidgets info = BuildInfoPower(build, column.node());
    const PopupLayer popups = BuildPopups(build, root);
    // The menu hangs on root, over the popups, but also takes the "top" node of the heads-up
    // display, which must exist by now under that name.
    PauseMenu& pause = BuildPauseMenu(build, root, *hud.hud.node().Find("top"));
    SettingsScreen& settings = BuildSettings(build, root);

    // Both goal lists are moved into the manager, so neither hud.goals nor banner.goals may be
    // read after this.
    UIManager& manager = root.AddBehaviour<UIManager>(
        UiWidgets{
            .home = home.home,
            .homeLevelText = home.levelText,
            .playBtn = home.playBtn,
            .infoPower = info.panel,
            .infoGoldText = info.goldText,
            .infoPowerText = info.powerText,
            .infoRefillText = info.refillText,
            .hud = hud.hud,
            .levelView = hud.levelView,
            .stepView = hud.stepView,
            .hudGoalAdjust = hud.goalAdjust,
            .hudGoals = std::move(hud.goals),
            .goalBanner = banner.banner,
            .bannerGoals = std::move(banner.goals),
            .popup = popups.popup,
            .retryBtn = popups.retryBtn,
            .nextBtn = popups.nextBtn,
            .finishBtn = popups.finishBtn,
            .winHomeBtn = popups.winHomeBtn,
            .failHomeBtn = popups.failHomeBtn,
            .winShare = popups.winShare,
            .finishShare = popups.finishShare,
        },
        ctx.services.Effects(), ctx.services.Vehicles());
    // The timings are set after construction, so the manager's constructor cannot rely on them.
    manager.finishShowDelay = finishShowDelay;
    manager.bannerGoalsShowTime = bannerGoalsShowTime;
    manager.goalMoveCurve = std::move(goalMoveCurve);
    // Has to follow every builder above, or the buttons of a later one would stay silent.
    AddPressSounds(root, ctx.services.Effects());
    // The result only refers to objects that belong to their nodes, so it must not be used once
    // the interface's tree is destroyed.
    return {
        .manager = manager,
        .canvas = uiCanvas,
        .layout = layout,
        .buyPowerBtn = info.buyPowerBtn,
        .settingsBtn = home.settingsBtn,
        .mapBtn = home.mapBtn,
        .levelMap = levelMap,
        .root = root,
        .nextVehicle = nextVehicle,
        .pause = pause,
        .hint = hint,
        .settings = settings,
    };
}

}  // namespace game
