// The home screen and the gasoline and gold bar over the screens.
#include "game/ui/home/build_home.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/shared/landscape_place.h"
#include "game/ui/shared/ui_parts.h"

namespace game {
namespace {

using UiParts::Label;
using UiParts::Picture;
using UiParts::PushButton;

constexpr float TOP_BAR_Y = 440.0f;  // canvas units above the reference screen's centre
constexpr float HALF_X = 135.0f;     // canvas units from the column's middle to a half's middle

// The button at the middle of the column's right half, as high as upright.
void PlaceAtRightHalf(engine::Button& button) {
    const float y = button.node().GetBehaviour<engine::RectTransform>()->AnchoredPosition().y;
    PlaceInLandscape(button, {HALF_X, y});
}

}  // namespace

HomeWidgets BuildHome(UiBuild& build, engine::Node& column) {
    const SceneValues values = build.values.Child("home");
    engine::Node& home = UiParts::Stretched(column, "home").node();
    engine::Node& top = build.Top(home);
    // In landscape the title stands under the gasoline and gold bar, the level at the left half
    // below it and the buttons at the right half, each as far from the column's edge as upright.
    engine::Text& title = Label(top, "title", values.String("title", "MERGE CARS"), {0.0f, 260.0f},
                                {500.0f, 80.0f}, 64.0f, engine::FontWeight::Heavy);
    PlaceInLandscape(title.Rect(), {0.0f, 340.0f});
    engine::Text& levelLabel = Label(top, "levelLabel", values.String("levelLabel", "LEVEL"),
                                     {0.0f, 120.0f}, {300.0f, 50.0f}, 36.0f);
    PlaceInLandscape(levelLabel.Rect(), {-HALF_X, 230.0f}, {250.0f, 50.0f});
    engine::Text& levelText = Label(top, "homeLevelText", "1", {0.0f, 40.0f}, {300.0f, 110.0f},
                                    96.0f, engine::FontWeight::Heavy);
    PlaceInLandscape(levelText.Rect(), {-HALF_X, 150.0f}, {250.0f, 110.0f});
    engine::Node& bottom = build.Bottom(home);
    engine::Button& playBtn =
        PushButton(bottom, "playBtn", values.String("play", "PLAY"), {0.0f, -245.0f},
                   {260.0f, 100.0f}, build.sprites.button, build.clips);
    engine::Button& mapBtn =
        PushButton(bottom, "mapBtn", values.String("map", "LEVELS"), {0.0f, -336.0f},
                   {220.0f, 70.0f}, build.sprites.button, build.clips);
    // Under play the level map's button and the settings': all below the board, which ends
    // about 300 units above the bottom; the last keeps the level map's 30 units off the bottom.
    engine::Button& settingsBtn =
        PushButton(bottom, "settingsBtn", values.String("settings", "SETTINGS"), {0.0f, -415.0f},
                   {220.0f, 70.0f}, build.sprites.button, build.clips);
    for (engine::Button* button : {&playBtn, &mapBtn, &settingsBtn}) {
        PlaceAtRightHalf(*button);
    }
    return {home, levelText, playBtn, mapBtn, settingsBtn};
}

InfoPowerWidgets BuildInfoPower(UiBuild& build, engine::Node& column) {
    engine::Node& panel = UiParts::Stretched(column, "infoPower").node();
    engine::Node& info = build.Top(panel);
    Picture(info, "gasolineIcon", build.sprites.gasoline, {-190.0f, TOP_BAR_Y}, {48.0f, 48.0f});
    // Clear of the "+" beside it, which a fingertip's size makes wider than its picture.
    engine::Text& powerText = Label(info, "infoPowerText", "0", {-120.0f, TOP_BAR_Y},
                                    {72.0f, 48.0f}, 34.0f, engine::FontWeight::Heavy);
    engine::Button& buy = PushButton(info, "buyPowerBtn", "+", {-50.0f, TOP_BAR_Y}, {48.0f, 48.0f},
                                     build.sprites.plus, build.clips);
    // Under the gasoline and its "+", shown while the tank is not full.
    engine::Text& refillText = Label(info, "infoRefillText", "", {-120.0f, TOP_BAR_Y - 42.0f},
                                     {260.0f, 30.0f}, 22.0f, engine::FontWeight::Body);
    refillText.node().SetActive(false);
    Picture(info, "coinIcon", build.sprites.coin, {80.0f, TOP_BAR_Y}, {48.0f, 48.0f});
    engine::Text& goldText = Label(info, "infoGoldText", "0", {170.0f, TOP_BAR_Y}, {130.0f, 48.0f},
                                   34.0f, engine::FontWeight::Heavy);
    return {panel, powerText, goldText, refillText, buy};
}

}  // namespace game
