// The popup layer and its popups.
#include "game/ui/popups/build_popups.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/hud/build_hud.h"
#include "game/ui/popups/build_goals_left.h"
#include "game/ui/popups/build_win_stars.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/popups/share_button.h"
#include "game/ui/popups/title_ribbon.h"
#include "game/ui/shared/landscape_place.h"

namespace game {
namespace {

using UiParts::Label;
using UiParts::Picture;

// The usual size of a popup. Wide, Line and Close measure from it whatever size their panel has,
// so they fit panels of this size.
constexpr glm::vec2 PANEL{440.0f, 420.0f};
// The fail panel holds more: what was left of the goals above what a retry costs.
constexpr glm::vec2 FAIL_PANEL{440.0f, 500.0f};
constexpr glm::vec2 WIDE_BUTTON{220.0f, 84.0f};
// Two of them with a gap of 16 take 396 of the panel's 440 units.
constexpr glm::vec2 PAIR_BUTTON{190.0f, 84.0f};  // two side by side: go on, and HOME
constexpr glm::vec2 CLOSE_BUTTON{UiParts::FINGER, UiParts::FINGER};
constexpr glm::vec2 SHARE_BUTTON{220.0f, 84.0f};
// SHARE stands under a win's panel, clear of its buttons, and what came of it under SHARE.
constexpr float SHARE_GAP = 18.0f;
constexpr float NOTE_HEIGHT = 44.0f;
// On the panel's corner, half outside it, clear of a long title.
constexpr glm::vec2 CLOSE_AT{PANEL.x * 0.5f - 12.0f, PANEL.y * 0.5f - 12.0f};
// What a popup says under its title: a pale blue, quieter than the title's white.
constexpr glm::vec4 CONTENT{0.86f, 0.90f, 1.0f, 1.0f};

// Builds the popups of one layer: each a hidden panel with a title.
class PopupBuilder {
public:
    PopupBuilder(UiBuild& build, engine::Node& layer)
        : build_(build), layer_(layer), texts_(build.values.Child("popups").Child("texts")) {}

    // The title's text is looked up as name + ".title", for example "fail.title". A panel with
    // another size must pass its height to the helpers that take one, such as GoAndHome.
    engine::Node& Panel(const std::string& name, const std::string& title, glm::vec2 size = PANEL) {
        engine::Node& panel =
            Picture(layer_, name, build_.sprites.panel, {0.0f, 0.0f}, size).node();
        // The ribbon gets the panel's size too, so it fits the taller fail panel as well.
        TitleRibbon(build_, panel, Text(name + ".title", title), size);
        panel.SetActive(false);
        return panel;
    }
    engine::Text& Amount(engine::Node& panel, const std::string& name, const std::string& icon,
                         float y) {
        Picture(panel, name + "Icon", icon, {-60.0f, y}, {64.0f, 64.0f});
        return Label(panel, name, "+0", {40.0f, y}, {160.0f, 64.0f}, 44.0f,
                     engine::FontWeight::Heavy);
    }
    // The width is 440 - 40 = 400, which also suits the fail panel, as that is only taller, not
    // wider.
    engine::Text& Line(engine::Node& panel, const std::string& name, const std::string& text,
                       float y) {
        engine::Text& line = Label(panel, name, text, {0.0f, y}, {PANEL.x - 40.0f, 48.0f}, 28.0f,
                                   engine::FontWeight::Body);
        line.color = CONTENT;
        return line;
    }
    engine::Button& Wide(engine::Node& panel, const std::string& name, const std::string& label) {
        // The centre is at y = -210 + 70 = -140, reckoned from PANEL and not from the panel passed
        // in; on a taller panel the button would sit higher above the bottom edge.
        return UiParts::PushButton(panel, name, Text(name, label), {0.0f, -PANEL.y * 0.5f + 70.0f},
                                   WIDE_BUTTON, build_.sprites.button, build_.clips);
    }
    // The button that goes on, at the right, and HOME at its left, along the bottom edge of a
    // panel of that height.
    struct Pair {
        // References to buttons that hang under the panel, so a Pair can be copied and dropped
        // freely while the panel lives.
        engine::Button& go;
        engine::Button& home;
    };
    Pair GoAndHome(engine::Node& panel, const std::string& name, const std::string& label,
                   float height) {
        // Gives -140 for a height of 420 and -180 for the fail panel's 500, so the buttons stay 70
        // units above the bottom edge on both.
        const float y = -height * 0.5f + 70.0f;
        // Comes to 95 + 8 = 103: the right button spans 8 to 198 and the left one mirrors it,
        // which leaves 22 units to each side edge.
        const float x = PAIR_BUTTON.x * 0.5f + 8.0f;
        engine::Button& go = UiParts::PushButton(panel, name, Text(name, label), {x, y},
                                                 PAIR_BUTTON, build_.sprites.button, build_.clips);
        // The panel's name goes in front, as in "winHomeBtn" and "failHomeBtn", so each HOME has
        // its own node name and its own key in the texts.
        const std::string home = panel.Name() + "HomeBtn";
        return {go, UiParts::PushButton(panel, home, Text(home, "HOME"), {-x, y}, PAIR_BUTTON,
                                        build_.sprites.buttonSecondary, build_.clips)};
    }
    // SHARE under the panel of that height, and the note of what came of a press under it; on a
    // screen on its side, which the panel fills from top to bottom, beside the panel's buttons.
    ShareButton& Share(engine::Node& panel, float height) {
        // For a height of 420 this is -210 - 18 - 42 = -270, so the button's top at -228 is 18
        // units under the panel.
        const float y = -height * 0.5f - SHARE_GAP - SHARE_BUTTON.y * 0.5f;
        // The landscape place is 220 + 18 + 110 = 348 to the right, at the height of the panel's
        // bottom buttons (-140 for a height of 420).
        const glm::vec2 beside{PANEL.x * 0.5f + SHARE_GAP + SHARE_BUTTON.x * 0.5f,
                               -height * 0.5f + 70.0f};
        const std::string name = panel.Name() + "ShareBtn";
        engine::Button& button =
            UiParts::PushButton(panel, name, Text(name, "SHARE"), {0.0f, y}, SHARE_BUTTON,
                                build_.sprites.buttonSecondary, build_.clips);
        // The text is a first filling, as the note starts hidden. Its centre is 42 + 22 + 6 = 70
        // units under the button's, at -340 for a height of 420, which leaves 6 units between
        // them.
        engine::Text& note = Label(panel, panel.Name() + "ShareNote",
                                   ShareNote(engine::Sharing::Outcome::CodeCopied),
                                   {0.0f, y - SHARE_BUTTON.y * 0.5f - NOTE_HEIGHT * 0.5f - 6.0f},
                                   {PANEL.x, NOTE_HEIGHT}, 28.0f, engine::FontWeight::Bold);
        // Both start hidden even when the panel is shown; showing them is a separate step from
        // showing the panel.
        note.node().SetActive(false);
        button.node().SetActive(false);
        PlaceInLandscape(button, beside);
        // The same 70 units under the button as in portrait, but only 260 wide, since the note now
        // stands beside the panel.
        PlaceInLandscape(note.Rect(),
                         {beside.x, beside.y - SHARE_BUTTON.y * 0.5f - NOTE_HEIGHT * 0.5f - 6.0f},
                         {SHARE_BUTTON.x + 40.0f, NOTE_HEIGHT});
        // The behaviour sits on the button's own node, which is inactive at this point, and gets
        // the note by reference.
        return button.node().AddBehaviour<ShareButton>(button, note);
    }
    engine::Button& Close(engine::Node& panel, const std::string& name) {
        return UiParts::PushButton(panel, name, "X", CLOSE_AT, CLOSE_BUTTON,
                                   build_.sprites.buttonSecondary, build_.clips);
    }
    // A tip with one line of text and a confirm button.
    struct Tip {
        engine::Node& panel;
        engine::Button& sure;
    };
    // The name makes every key: "goldTip" reads "goldTip.title", "goldTip.content" and
    // "goldTipSureBtn" from the texts.
    Tip OneLineTip(const std::string& name, const std::string& title, const std::string& text) {
        engine::Node& panel = Panel(name, title);
        Line(panel, "content", Text(name + ".content", text), 10.0f);
        return {panel, Wide(panel, name + "SureBtn", "OK")};
    }
    // A text of the data's "texts" object, by key.
    std::string Text(const std::string& key, const std::string& fallback) const {
        return texts_.String(key, fallback);
    }

private:
    // The build and the layer are only referenced, so the builder must not outlive them.
    UiBuild& build_;
    engine::Node& layer_;
    SceneValues texts_;
};

}  // namespace

// Works in three steps: the panels with their widgets are made first, then the PopupView that
// takes references to them all, then the result buttons are returned for the manager. A new widget
// must be made before the view, because a reference cannot be filled in later.
PopupLayer BuildPopups(UiBuild& build, engine::Node& root) {
    const SceneValues values = build.values.Child("popups");
    const UiSprites& s = build.sprites;
    engine::Node& layer = UiParts::Stretched(root, "popup").node();
    // The curves are read here but can only be stored once the view exists, so they wait in locals
    // and are moved in at the end. The default overshoots to 1.1 at 0.16 before it settles at 1.
    engine::Curve showCurve =
        values.KeyedCurve("showCurve", engine::Curve({{0.0f, 0.0f}, {0.16f, 1.1f}, {0.26f, 1.0f}}));
    engine::Curve hideCurve =
        values.KeyedCurve("hideCurve", engine::Curve::Linear(0.16f, 1.0f, 0.0f));
    // The backdrop keeps touches off the board while a popup is up.
    engine::Image& backdrop =
        UiParts::Stretched(layer, "back").node().AddBehaviour<engine::Image>();
    backdrop.color = values.Colour("backColour", {0.0f, 0.0f, 0.0f, 0.6f});
    engine::Node& back = backdrop.node();
    // Hidden from the start like the panels, or it would darken the screen and take touches with
    // no popup up.
    back.SetActive(false);

    // The backdrop is made before any panel, so it comes before them among the layer's children.
    PopupBuilder b(build, layer);
    engine::Node& win = b.Panel("win", "LEVEL CLEAR");
    BuildWinStars(build, win, values.Child("stars"));
    engine::Text& winGoldText = b.Amount(win, "winGoldText", s.coin, -55.0f);
    const auto winButtons = b.GoAndHome(win, "nextBtn", "NEXT", PANEL.y);
    ShareButton& winShare = b.Share(win, PANEL.y);

    // From top to bottom: the goals' heading at 135, their row at 75, the amount at -20, the cost
    // at -72 and the buttons at -180. The button tops at -138 stay clear of the cost line, whose
    // box ends at -96.
    engine::Node& fail = b.Panel("fail", "OUT OF STEPS", FAIL_PANEL);
    GoalsLeftView& goalsLeft =
        BuildGoalsLeft(build, fail, values.Child("goalsLeft"), 135.0f, 75.0f);
    engine::Text& failPowerText = b.Amount(fail, "failPowerText", s.gasoline, -20.0f);
    engine::Text& failCostText = b.Line(fail, "failCostText", "", -72.0f);
    const auto failButtons = b.GoAndHome(fail, "retryBtn", "RETRY", FAIL_PANEL.y);

    engine::Node& finish = b.Panel("finish", "ALL LEVELS DONE");
    // Reads the same "stars" values as the win panel, so a change in the data moves the stars on
    // both.
    BuildWinStars(build, finish, values.Child("stars"));
    engine::Text& finishGoldText = b.Amount(finish, "finishGoldText", s.coin, -55.0f);
    // One wide button here in place of the pair: this panel has no HOME.
    engine::Button& finishBtn = b.Wide(finish, "finishBtn", "CLOSE");
    ShareButton& finishShare = b.Share(finish, PANEL.y);

    engine::Node& buyPower = b.Panel("buyPower", "BUY GASOLINE");
    engine::Text& buyPowerText = b.Amount(buyPower, "buyPowerText", s.gasoline, 60.0f);
    engine::Text& buyPowerGoldText = b.Amount(buyPower, "buyPowerGoldText", s.coin, -20.0f);
    engine::Button& buyPowerSureBtn = b.Wide(buyPower, "buyPowerSureBtn", "BUY");
    engine::Button& buyPowerCloseBtn = b.Close(buyPower, "buyPowerCloseBtn");
    engine::Text& buyPowerBalanceText = b.Line(buyPower, "buyPowerBalanceText", "", -78.0f);

    engine::Node& powerGet = b.Panel("powerGet", "GASOLINE");
    engine::Text& powerGetText = b.Amount(powerGet, "powerGetText", s.gasoline, 20.0f);
    engine::Button& powerGetBtn = b.Wide(powerGet, "powerGetSureBtn", "OK");

    engine::Node& tip = b.Panel("tip", "");
    // Panel returns only the node, so the ribbon's text is found by name. This relies on the
    // ribbon having a child "title" with a Text on it; the result is dereferenced with no check.
    engine::Text& tipTitleText = *tip.Find("title")->GetBehaviour<engine::Text>();
    engine::Text& tipContentText = b.Line(tip, "content", "", 10.0f);
    engine::Button& tipSureBtn = b.Wide(tip, "tipSureBtn", "OK");
    engine::Button& tipCloseBtn = b.Close(tip, "tipCloseBtn");

    engine::Node& stepTip = b.Panel("stepTip", "STEPS");
    // Line does not look texts up, so the key is resolved here. The line stands at 70 to leave
    // room for the step counter at -10.
    b.Line(stepTip, "content",
           b.Text("stepTip.content", "Reach the goals before the steps run out"), 70.0f);
    StepView& stepView =
        BuildStepCounter(build, stepTip, "step", {0.0f, -10.0f}, values.Child("step"));
    engine::Button& stepTipSureBtn = b.Wide(stepTip, "stepTipSureBtn", "OK");

    const auto dragTip = b.OneLineTip("dragTip", "SHOOT", "Pull the car back and let go");
    const auto angleTip = b.OneLineTip("angleTip", "AIM", "Pull to the side to aim");
    const auto columnTip =
        b.OneLineTip("columnTip", "COLUMNS", "Columns rise and fall: time your shot");
    const auto goldTip = b.OneLineTip("goldTip", "GOLD", "Hit the coins for extra gold");
    const auto golderTip =
        b.OneLineTip("golderTip", "GOLD CARRIER", "Hit the gold carrier for extra gold");

    // The widgets are named one by one, and designated initialisers must keep the order in which
    // PopupWidgets declares its fields.
    PopupView& popup = layer.AddBehaviour<PopupView>(
        PopupWidgets{
            .back = back,
            .win = win,
            .winGoldText = winGoldText,
            .fail = fail,
            .failPowerText = failPowerText,
            .failCostText = failCostText,
            .goalsLeft = goalsLeft,
            .finish = finish,
            .finishGoldText = finishGoldText,
            .buyPower = buyPower,
            .buyPowerText = buyPowerText,
            .buyPowerGoldText = buyPowerGoldText,
            .buyPowerSureBtn = buyPowerSureBtn,
            .buyPowerCloseBtn = buyPowerCloseBtn,
            .buyPowerBalanceText = buyPowerBalanceText,
            .powerGet = powerGet,
            .powerGetText = powerGetText,
            .powerGetBtn = powerGetBtn,
            .tip = tip,
            .tipTitleText = tipTitleText,
            .tipContentText = tipContentText,
            .tipSureBtn = tipSureBtn,
            .tipCloseBtn = tipCloseBtn,
            .stepTip = stepTip,
            .stepView = stepView,
            .stepTipSureBtn = stepTipSureBtn,
            .dragTip = dragTip.panel,
            .dragTipSureBtn = dragTip.sure,
            .angleTip = angleTip.panel,
            .angleTipSureBtn = angleTip.sure,
            .columnTip = columnTip.panel,
            .columnTipSureBtn = columnTip.sure,
            .goldTip = goldTip.panel,
            .goldTipSureBtn = goldTip.sure,
            .golderTip = golderTip.panel,
            .golderTipSureBtn = golderTip.sure,
        },
        build.services.Effects());
    popup.showCurve = std::move(showCurve);
    popup.hideCurve = std::move(hideCurve);
    // Defaults to 0.4, with 0 and 5 as the limits given for the data's value.
    popup.pressDelay = values.Float("pressDelay", 0.4f, 0.0f, 5.0f);
    popup.buttonSprite = s.button;
    popup.buttonOffSprite = s.buttonLocked;
    // Filled by position, in the order of PopupLayer's fields. Five of them are Button references,
    // so two swapped entries would still compile and wire the wrong buttons.
    return {popup,     winButtons.go, winButtons.home, failButtons.go, failButtons.home,
            finishBtn, winShare,      finishShare};
}

engine::Node& BuildPopupPanel(UiBuild& build, engine::Node& parent, const std::string& name,
                              const std::string& title, glm::vec2 size) {
    // The builder is a temporary with parent in the layer's place; the panel hangs under parent
    // and outlives it. The title is still looked up in the popups' texts, so name must not clash
    // with a popup's unless they should share a title.
    return PopupBuilder(build, parent).Panel(name, title, size);
}

}  // namespace game
