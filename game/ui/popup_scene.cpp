// The popup layer and its popups.
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/popup_renderer.h"
#include "game/ui/ui_build.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

using UiParts::Label;
using UiParts::Picture;

// Positions below count from the panel's centre, so its edges lie at x ±220 and y ±210.
constexpr glm::vec2 PANEL{440.0f, 420.0f};
constexpr glm::vec2 WIDE_BUTTON{220.0f, 84.0f};
constexpr glm::vec2 CLOSE_BUTTON{56.0f, 56.0f};
// Comes to (190, 180). With half of the 56-unit button added, its right edge is at 218 and its top
// at 208, just inside the panel.
constexpr glm::vec2 CLOSE_AT{PANEL.x * 0.5f - 30.0f, PANEL.y * 0.5f - 30.0f};

// Builds the popups of one layer: each a hidden panel with a title.
class PopupBuilder {
public:
    // Only references to the build and the layer are kept, so both must outlive the builder. The
    // texts come from "popups" / "texts" in the build's values.
    PopupBuilder(UiBuild& build, engine::Node& layer)
        : build_(build), layer_(layer), texts_(build.values.Child("popups").Child("texts")) {}

    // The title's text is looked up as name + ".title", for example "win.title", and the title
    // argument is the fallback.
    engine::Node& Panel(const std::string& name, const std::string& title) {
        engine::Node& panel =
            Picture(layer_, name, build_.sprites.panel, {0.0f, 0.0f}, PANEL).node();
        // The child's name "title" matters: BuildPopups finds the tip's title by it. The label is
        // centred at y = 210 - 60 = 150 and is 360 wide, which leaves 40 units free at each side.
        Label(panel, "title", Text(name + ".title", title), {0.0f, PANEL.y * 0.5f - 60.0f},
              {PANEL.x - 80.0f, 56.0f}, 40.0f);
        // Hidden before the caller adds the rest, so a panel under construction does not show.
        panel.SetActive(false);
        return panel;
    }
    // An icon with a number at its right. The icon's node takes the text's name plus "Icon", and
    // the returned text is what the popup later writes the amount to.
    engine::Text& Amount(engine::Node& panel, const std::string& name, const std::string& icon,
                         float y) {
        Picture(panel, name + "Icon", icon, {-60.0f, y}, {64.0f, 64.0f});
        return Label(panel, name, "+0", {40.0f, y}, {160.0f, 64.0f}, 44.0f);
    }
    engine::Text& Line(engine::Node& panel, const std::string& name, const std::string& text,
                       float y) {
        // The text is used as given, with no lookup by key; callers that want the data's wording
        // pass it through Text first.
        return Label(panel, name, text, {0.0f, y}, {PANEL.x - 40.0f, 48.0f}, 28.0f);
    }
    engine::Button& Wide(engine::Node& panel, const std::string& name, const std::string& label) {
        // The button's name is also the key of its label. Its centre is at y = -210 + 70 = -140,
        // so its lower edge at -182 stays 28 units above the panel's edge.
        return UiParts::PushButton(panel, name, Text(name, label), {0.0f, -PANEL.y * 0.5f + 70.0f},
                                   WIDE_BUTTON, build_.sprites.button, build_.clips);
    }
    engine::Button& Close(engine::Node& panel, const std::string& name) {
        // The "X" does not go through Text, so the data's texts cannot replace it.
        return UiParts::PushButton(panel, name, "X", CLOSE_AT, CLOSE_BUTTON, build_.sprites.button,
                                   build_.clips);
    }
    // A tip with one line of text and a confirm button.
    engine::Node& Tip(const std::string& name, const std::string& title, const std::string& text,
                      engine::Button*& sure) {
        // For "dragTip" the keys are "dragTip.title", "dragTip.content" and "dragTipSureBtn". The
        // button comes back through sure, because the return value is the panel.
        engine::Node& panel = Panel(name, title);
        Line(panel, "content", Text(name + ".content", text), 10.0f);
        sure = &Wide(panel, name + "SureBtn", "OK");
        return panel;
    }
    // A text of the data's "texts" object, by key.
    std::string Text(const std::string& key, const std::string& fallback) const {
        return texts_.String(key, fallback);
    }

private:
    UiBuild& build_;
    engine::Node& layer_;
    SceneValues texts_;
};

}  // namespace

// Builds the whole layer hidden and wires it by pointers: the panels and texts go to the
// PopupRenderer, the buttons that end or restart a level go to the manager, and two buttons go to
// both.
PopupRenderer& BuildPopups(UiBuild& build, engine::Node& root, UIManager& manager) {
    const SceneValues values = build.values.Child("popups");
    const UiSprites& s = build.sprites;
    engine::Node& layer = UiParts::Stretched(root, "popup").node();
    PopupRenderer& popup = layer.AddBehaviour<PopupRenderer>();
    // The default curve overshoots: it climbs from 0 to 1.1 at 0.16 and settles at 1 at 0.26.
    popup.showCurve =
        values.KeyedCurve("showCurve", engine::Curve({{0.0f, 0.0f}, {0.16f, 1.1f}, {0.26f, 1.0f}}));
    popup.hideCurve = values.KeyedCurve("hideCurve", engine::Curve::Linear(0.16f, 1.0f, 0.0f));
    // The backdrop keeps touches off the board while a popup is up.
    engine::Image& back = UiParts::Stretched(layer, "back").node().AddBehaviour<engine::Image>();
    back.color = values.Colour("backColour", {0.0f, 0.0f, 0.0f, 0.6f});
    popup.back = &back.node();
    popup.back->SetActive(false);

    // The backdrop is already a child of the layer here, so the panels come after it.
    PopupBuilder b(build, layer);
    popup.win = &b.Panel("win", "LEVEL CLEAR");
    BuildWinStars(build, *popup.win, values.Child("stars"));
    popup.winGoldText = &b.Amount(*popup.win, "winGoldText", s.coin, -55.0f);
    manager.nextBtn = &b.Wide(*popup.win, "nextBtn", "NEXT");

    popup.fail = &b.Panel("fail", "OUT OF STEPS");
    popup.failPowerText = &b.Amount(*popup.fail, "failPowerText", s.gasoline, 20.0f);
    // The line's box spans y -69 to -21, between the amount above it (down to -12) and the button
    // below it (up to -98).
    popup.failCostText = &b.Line(*popup.fail, "failCostText", "", -45.0f);
    manager.retryBtn = &b.Wide(*popup.fail, "retryBtn", "RETRY");

    popup.finish = &b.Panel("finish", "ALL LEVELS DONE");
    BuildWinStars(build, *popup.finish, values.Child("stars"));
    popup.finishGoldText = &b.Amount(*popup.finish, "finishGoldText", s.coin, -55.0f);
    manager.finishBtn = &b.Wide(*popup.finish, "finishBtn", "CLOSE");

    popup.buyPower = &b.Panel("buyPower", "BUY GASOLINE");
    popup.buyPowerText = &b.Amount(*popup.buyPower, "buyPowerText", s.gasoline, 60.0f);
    popup.buyPowerGoldText = &b.Amount(*popup.buyPower, "buyPowerGoldText", s.coin, -20.0f);
    popup.buyPowerSureBtn = &b.Wide(*popup.buyPower, "buyPowerSureBtn", "BUY");
    popup.buyPowerCloseBtn = &b.Close(*popup.buyPower, "buyPowerCloseBtn");
    popup.buyPowerBalanceText = &b.Line(*popup.buyPower, "buyPowerBalanceText", "", -78.0f);
    // The popup gets both faces, plain and locked, as it is not handed the sprites themselves.
    popup.buttonSprite = s.button;
    popup.buttonOffSprite = s.buttonLocked;

    popup.powerGet = &b.Panel("powerGet", "GASOLINE");
    popup.powerGetText = &b.Amount(*popup.powerGet, "powerGetText", s.gasoline, 20.0f);
    popup.powerGetBtn = &b.Wide(*popup.powerGet, "powerGetSureBtn", "OK");

    popup.tip = &b.Panel("tip", "");
    // Panel returns just the node, so the title's text is fetched by the name Panel gave it. The
    // result is dereferenced at once, so the two names must stay the same.
    popup.tipTitleText = popup.tip->Find("title")->GetBehaviour<engine::Text>();
    popup.tipContentText = &b.Line(*popup.tip, "content", "", 10.0f);
    popup.tipSureBtn = &b.Wide(*popup.tip, "tipSureBtn", "OK");
    popup.tipCloseBtn = &b.Close(*popup.tip, "tipCloseBtn");

    popup.stepTip = &b.Panel("stepTip", "STEPS");
    b.Line(*popup.stepTip, "content",
           b.Text("stepTip.content", "Reach the goals before the steps run out"), 70.0f);
    popup.stepRenderer =
        &BuildStepCounter(build, *popup.stepTip, "step", {0.0f, -10.0f}, values.Child("step"));
    popup.stepTipSureBtn = &b.Wide(*popup.stepTip, "stepTipSureBtn", "OK");

    // Tip writes the button's address straight into the popup's field; the four tips after this
    // one work the same way.
    popup.dragTip =
        &b.Tip("dragTip", "SHOOT", "Pull the car back and let go", popup.dragTipSureBtn);
    popup.angleTip = &b.Tip("angleTip", "AIM", "Pull to the side to aim", popup.angleTipSureBtn);
    popup.columnTip = &b.Tip("columnTip", "COLUMNS", "Columns rise and fall: time your shot",
                             popup.columnTipSureBtn);
    popup.goldTip = &b.Tip("goldTip", "GOLD", "Hit the coins for extra gold", popup.goldTipSureBtn);
    popup.golderTip = &b.Tip("golderTip", "GOLD CARRIER", "Hit the gold carrier for extra gold",
                             popup.golderTipSureBtn);

    // These copy pointers, so they must come after the lines that set the popup's own fields.
    manager.buyPowerCloseBtn = popup.buyPowerCloseBtn;
    manager.powerGetSureBtn = popup.powerGetBtn;
    return popup;
}

}  // namespace game
