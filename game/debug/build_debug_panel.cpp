/*
 * Builds the developer panel's nodes under the interface root and wires them to a DebugPanel. The
 * two lists come first because the panel is constructed with them, and the buttons come last
 * because their listeners call the panel. The lists stay without entries here; the panel fills
 * them in its own start-up routine.
 */
#include "game/debug/build_debug_panel.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/debug/debug_panel.h"
#include "game/ui/build_ui.h"
#include "game/ui/shared/ui_build.h"

namespace game {
namespace {

constexpr glm::vec2 CONTROL{100.0f, 40.0f};

engine::Dropdown& List(UiBuild& build, engine::Node& parent, const std::string& name,
                       glm::vec2 pos) {
    engine::Node& node = UiParts::Picture(parent, name, build.sprites.button, pos, CONTROL).node();
    engine::Dropdown& list = node.AddBehaviour<engine::Dropdown>();
    list.captionText =
        engine::HandleTo(UiParts::Label(node, "caption", "", {0.0f, 0.0f}, CONTROL, 24.0f));
    return list;
}

}  // namespace

DebugPanel& BuildDebugPanel(SceneContext& ctx, const UiObjects& ui,
                            const DebugPanelTargets& targets) {
    const SceneValues uiValues = ctx.data.Child("ui");
    UiBuild build = ReadUiBuild(ctx, uiValues);
    engine::Node& root = ui.root;
    const SceneValues values = uiValues.Child("debug");
    const int gold = values.Int("gold", 100, 0, 1000000);
    const int power = values.Int("power", 5, 0, 1000000);
    // Top left, below the gasoline and gold bar; the controls hang down from this point.
    engine::Node& node = UiParts::Rect(root, "debug", {-200.0f, 380.0f}, {0.0f, 0.0f}).node();
    // Rows step down by 50 and controls are 40 high, which leaves a gap of 10: lists at 0 and -50,
    // buttons from -100 to -200.
    engine::Dropdown& chapters = List(build, node, "chapters", {0.0f, 0.0f});
    engine::Dropdown& stages = List(build, node, "stages", {0.0f, -50.0f});
    DebugPanel& panel = node.AddBehaviour<DebugPanel>(DebugPanelParts{
        .ui = ui.manager,
        .player = targets.player,
        .levels = targets.levels,
        .cdd = chapters,
        .sdd = stages,
    });
    const glm::vec2 size{100.0f, 40.0f};
    // The three listeners keep a reference to the panel, which sits on the buttons' parent node,
    // so it must exist as long as they can be pressed.
    UiParts::PushButton(node, "resetData", "RESET", {0.0f, -100.0f}, size, build.sprites.button,
                        build.clips)
        .AddListener([&panel] { panel.ResetData(); });
    // Label and listener use the same amount: 100 shows "+100" and adds 100. It is captured by
    // value because the local ends with this function.
    UiParts::PushButton(node, "addGold", "+" + std::to_string(gold), {0.0f, -150.0f}, size,
                        build.sprites.button, build.clips)
        .AddListener([&panel, gold] { panel.AddGold(gold); });
    UiParts::PushButton(node, "addPower", "+" + std::to_string(power), {0.0f, -200.0f}, size,
                        build.sprites.button, build.clips)
        .AddListener([&panel, power] { panel.AddPower(power); });
    return panel;
}

}  // namespace game
