// The pause button of the heads-up display and the pause menu.
#include "game/ui/popups/build_pause_menu.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/popups/pause_menu.h"
#include "game/ui/popups/title_ribbon.h"
#include "game/ui/shared/landscape_place.h"

namespace game {
namespace {

constexpr glm::vec2 PANEL{440.0f, 720.0f};
constexpr glm::vec2 WIDE_BUTTON{260.0f, 84.0f};
constexpr glm::vec2 VOLUME_BUTTON{190.0f, 64.0f};
// In landscape a wider, shorter panel: what leaves or restarts the level at the left (RESUME
// first), the volumes and the settings at the right.
constexpr glm::vec2 LANDSCAPE_PANEL{760.0f, 480.0f};
constexpr float LANDSCAPE_X = 190.0f;  // from the panel's middle to each side's middle
constexpr glm::vec2 LANDSCAPE_NOTE{340.0f, 30.0f};

}  // namespace

PauseMenu& BuildPauseMenu(UiBuild& build, engine::Node& root, engine::Node& hudTop) {
    const SceneValues values = build.values.Child("pause");
    const UiSprites& s = build.sprites;
    // At the top right of the heads-up display, beside the level bar.
    engine::Button& pause = UiParts::PushButton(hudTop, "pauseBtn", values.String("pause", "II"),
                                                values.Vec2("pausePosition", {222.0f, 425.0f}),
                                                {64.0f, 64.0f}, s.button, build.clips);

    // Over everything, the popups too; the backdrop keeps touches off the board and the HUD.
    engine::Node& menu = UiParts::Stretched(root, "pauseMenu").node();
    engine::Image& back = menu.AddBehaviour<engine::Image>();
    back.color = values.Colour("backColour", {0.0f, 0.0f, 0.0f, 0.6f});
    engine::Node& panel = UiParts::Picture(menu, "panel", s.panel, {0.0f, 0.0f}, PANEL).node();
    TitleRibbon(build, panel, values.String("title", "PAUSED"), PANEL);
    PlacePanelInLandscape(panel, PANEL, LANDSCAPE_PANEL);
    // RESUME is the menu's primary action; the others are secondary.
    const auto wide = [&](const char* name, const char* key, const char* text, float y,
                          const std::string& face) -> engine::Button& {
        return UiParts::PushButton(panel, name, values.String(key, text), {0.0f, y}, WIDE_BUTTON,
                                   face, build.clips);
    };
    // A small line under a button, set as the menu opens.
    const auto note = [&](const char* name, float y) -> engine::Text& {
        engine::Text& text = UiParts::Label(panel, name, "", {0.0f, y}, {PANEL.x - 40.0f, 30.0f},
                                            22.0f, engine::FontWeight::Body);
        text.color = {0.85f, 0.88f, 1.0f, 0.9f};
        return text;
    };
    const auto noteInLandscape = [](engine::Text& text, float y) {
        PlaceInLandscape(text.Rect(), {-LANDSCAPE_X, y}, LANDSCAPE_NOTE);
    };
    engine::Button& resumeBtn = wide("resumeBtn", "resume", "RESUME", 200.0f, s.button);
    engine::Button& restartBtn =
        wide("restartBtn", "restart", "RESTART", 102.0f, s.buttonSecondary);
    engine::Text& restartCostText = note("restartCostText", 44.0f);
    engine::Button& homeBtn = wide("homeBtn", "home", "HOME", -20.0f, s.buttonSecondary);
    engine::Text& homeCostText = note("homeCostText", -78.0f);
    engine::Button& musicBtn =
        UiParts::PushButton(panel, "pauseMusicBtn", values.String("music", "MUSIC"),
                            {-100.0f, -180.0f}, VOLUME_BUTTON, s.buttonSecondary, build.clips);
    engine::Button& soundBtn =
        UiParts::PushButton(panel, "pauseSoundBtn", values.String("sound", "SOUND"),
                            {100.0f, -180.0f}, VOLUME_BUTTON, s.buttonSecondary, build.clips);
    engine::Button& settingsBtn =
        wide("pauseSettingsBtn", "settings", "SETTINGS", -290.0f, s.buttonSecondary);
    PlaceInLandscape(resumeBtn, {-LANDSCAPE_X, 96.0f});
    PlaceInLandscape(restartBtn, {-LANDSCAPE_X, 0.0f});
    noteInLandscape(restartCostText, -58.0f);
    PlaceInLandscape(homeBtn, {-LANDSCAPE_X, -118.0f});
    noteInLandscape(homeCostText, -176.0f);
    PlaceInLandscape(musicBtn, {LANDSCAPE_X, 96.0f});
    PlaceInLandscape(soundBtn, {LANDSCAPE_X, 0.0f});
    PlaceInLandscape(settingsBtn, {LANDSCAPE_X, -118.0f});
    PauseMenu& pauseMenu = menu.AddBehaviour<PauseMenu>(PauseMenuWidgets{
        .menu = menu,
        .pauseBtn = pause,
        .resumeBtn = resumeBtn,
        .restartBtn = restartBtn,
        .restartCostText = restartCostText,
        .homeBtn = homeBtn,
        .homeCostText = homeCostText,
        .musicBtn = musicBtn,
        .soundBtn = soundBtn,
        .settingsBtn = settingsBtn,
    });
    pauseMenu.Init();
    return pauseMenu;
}

}  // namespace game
