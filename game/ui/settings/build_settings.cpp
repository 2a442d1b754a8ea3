// The settings screen: its panel of settings, the two asks before a reset, and the credits.
#include "game/ui/settings/build_settings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/popups/build_popups.h"
#include "game/ui/popups/title_ribbon.h"
#include "game/ui/settings/settings_screen.h"
#include "game/ui/shared/landscape_place.h"

namespace game {
namespace {

using UiParts::Label;
using UiParts::PushButton;

// Positions on a panel are from its middle, so this one runs from y 430 down to -430.
constexpr glm::vec2 PANEL{480.0f, 860.0f};
constexpr glm::vec2 ASK_PANEL{440.0f, 420.0f};
constexpr glm::vec2 WIDE_BUTTON{400.0f, 84.0f};
constexpr glm::vec2 PAIR_BUTTON{190.0f, 84.0f};  // two side by side

// In landscape the settings and the credits take a wider, shorter panel of two sides: four
// rows of buttons under the ribbon, the settings at the left and what leaves them at the
// right; the credits' lines at the left and their page buttons at the right. Canvas units from
// the panel's middle.
constexpr glm::vec2 LANDSCAPE_PANEL{880.0f, 500.0f};
// The middle of a side: a wide button there spans x 10 to 410, inside the panel's edge at 440.
constexpr float SIDE_X = 210.0f;
// Rows 96 apart leave 12 between buttons 84 high, and the last ends at -234, above the panel's
// edge at -250.
constexpr float ROWS_Y[] = {96.0f, 0.0f, -96.0f, -192.0f};
constexpr float LANDSCAPE_LINES_TOP = 100.0f;
constexpr float LANDSCAPE_LINES_HEIGHT = 336.0f;

// Holds what every widget of the screen needs, so that BuildSettings gives only names, texts and
// places. A widget's name is also the key of its text in the "settings" values, so renaming one
// changes which text it takes. It keeps references to build and screen, and is used only while
// BuildSettings runs.
class SettingsBuilder {
public:
    SettingsBuilder(UiBuild& build, engine::Node& screen)
        : build_(build), screen_(screen), values_(build.values.Child("settings")) {}

    // Made as the popups' panels are, so that they look alike.
    engine::Node& Panel(const std::string& name, const std::string& title, glm::vec2 size) {
        // A panel's title has its own key, such as "creditsPanel.title".
        return BuildPopupPanel(build_, screen_, name, Text(name + ".title", title), size);
    }
    engine::Button& Button(engine::Node& panel, const std::string& name, const std::string& label,
                           glm::vec2 pos, glm::vec2 size = WIDE_BUTTON) {
        return PushButton(panel, name, Text(name, label), pos, size, build_.sprites.button,
                          build_.clips);
    }
    engine::Text& Line(engine::Node& panel, const std::string& name, const std::string& text,
                       float y, float width, float fontSize = 28.0f) {
        // The box is 1.6 times the font size high: 44.8 for a font of 28.
        return Label(panel, name, Text(name, text), {0.0f, y}, {width, fontSize * 1.6f}, fontSize);
    }
    // A panel that asks before the reset: a title, a line, and the buttons to go on or not.
    struct Ask {
        engine::Node& panel;
        engine::Button& sure;
        engine::Button& cancel;
    };
    // The name is the prefix of the parts' names and keys: "resetAsk" gives "resetAskText",
    // "resetAskSureBtn" and "resetAskCancelBtn". Two asks therefore need different names to have
    // texts of their own.
    Ask AskPanel(const std::string& name, const std::string& title, const std::string& text,
                 const std::string& sure) {
        engine::Node& panel = Panel(name, title, ASK_PANEL);
        Line(panel, name + "Text", text, 20.0f, ASK_PANEL.x - 40.0f);
        // The buttons' middles are 70 above the lower edge, at y -140, and 103 to either side,
        // which leaves 16 between the two.
        const float y = -ASK_PANEL.y * 0.5f + 70.0f;
        const float x = PAIR_BUTTON.x * 0.5f + 8.0f;
        // Going on stands at the left, apart from where the settings panel's buttons were.
        engine::Button& go = Button(panel, name + "SureBtn", sure, {-x, y}, PAIR_BUTTON);
        engine::Button& cancel = Button(panel, name + "CancelBtn", "KEEP", {x, y}, PAIR_BUTTON);
        return {panel, go, cancel};
    }
    // The wording in the code is the fallback for the one in the interface's data.
    std::string Text(const std::string& key, const std::string& fallback) const {
        return values_.String(key, fallback);
    }
    const SceneValues& Values() const { return values_; }

private:
    UiBuild& build_;
    engine::Node& screen_;
    SceneValues values_;
};

}  // namespace

// Makes every widget first, since SettingsWidgets holds references that must be bound when it is
// made. The behaviour then takes its texts and sprites, and Init wires the buttons and hides the
// screen.
SettingsScreen& BuildSettings(UiBuild& build, engine::Node& root) {
    engine::Node& screen = UiParts::Stretched(root, "settings").node();
    SettingsBuilder b(build, screen);
    // The backdrop keeps touches off whatever the screen covers.
    screen.AddBehaviour<engine::Image>().color =
        b.Values().Colour("backColour", {0.0f, 0.0f, 0.0f, 0.6f});

    engine::Node& panel = b.Panel("settingsPanel", "SETTINGS", PANEL);
    // 105 to either side: the pair spans x -200 to 200, as wide as one WIDE_BUTTON, with 20
    // between.
    const float pairX = PAIR_BUTTON.x * 0.5f + 10.0f;
    engine::Button& musicBtn = b.Button(panel, "musicBtn", "MUSIC", {-pairX, 290.0f}, PAIR_BUTTON);
    engine::Button& soundBtn = b.Button(panel, "soundBtn", "SOUND", {pairX, 290.0f}, PAIR_BUTTON);
    // The rows from here to RESET PROGRESS are 98 apart, which leaves 14 between buttons 84 high.
    engine::Button& vibrationBtn = b.Button(panel, "vibrationBtn", "VIBRATION", {0.0f, 192.0f});
    engine::Button& motionBtn = b.Button(panel, "motionBtn", "REDUCED MOTION", {0.0f, 94.0f});
    engine::Button& paletteBtn = b.Button(panel, "paletteBtn", "COLOUR-BLIND", {0.0f, -4.0f});
    engine::Button& creditsBtn = b.Button(panel, "creditsBtn", "CREDITS", {0.0f, -102.0f});
    engine::Button& resetBtn = b.Button(panel, "resetBtn", "RESET PROGRESS", {0.0f, -200.0f});
    engine::Text& noticeText = b.Line(panel, "noticeText", "", -268.0f, PANEL.x - 40.0f, 26.0f);
    // Drops any text the lookup gave, as the notice speaks only after a reset.
    noticeText.text.clear();
    engine::Button& backBtn = b.Button(panel, "settingsBackBtn", "BACK", {0.0f, -350.0f});
    PlacePanelInLandscape(panel, PANEL, LANDSCAPE_PANEL);
    // The same 105 to either side as in portrait, so the pair lines up with the wide buttons under
    // it.
    PlaceInLandscape(musicBtn, {-SIDE_X - 105.0f, ROWS_Y[0]});
    PlaceInLandscape(soundBtn, {-SIDE_X + 105.0f, ROWS_Y[0]});
    PlaceInLandscape(vibrationBtn, {-SIDE_X, ROWS_Y[1]});
    PlaceInLandscape(motionBtn, {-SIDE_X, ROWS_Y[2]});
    PlaceInLandscape(paletteBtn, {-SIDE_X, ROWS_Y[3]});
    PlaceInLandscape(creditsBtn, {SIDE_X, ROWS_Y[0]});
    PlaceInLandscape(resetBtn, {SIDE_X, ROWS_Y[1]});
    // The right side has only three buttons, so the notice takes its free row, between RESET
    // PROGRESS and BACK.
    PlaceInLandscape(noticeText.Rect(), {SIDE_X, ROWS_Y[2]}, {WIDE_BUTTON.x, 42.0f});
    PlaceInLandscape(backBtn, {SIDE_X, ROWS_Y[3]});

    const auto ask =
        b.AskPanel("resetAsk", "RESET PROGRESS?", "Levels, stars and gold start again", "RESET");
    const auto askAgain =
        b.AskPanel("resetAskAgain", "ARE YOU SURE?", "This cannot be undone", "RESET");

    engine::Node& credits = b.Panel("creditsPanel", "CREDITS", PANEL);
    PlacePanelInLandscape(credits, PANEL, LANDSCAPE_PANEL);
    engine::Text& creditsTitle =
        b.Line(credits, "creditsTitle", "", PANEL.y * 0.5f - 118.0f, PANEL.x - 40.0f, 26.0f);
    PlaceInLandscape(creditsTitle.Rect(), {0.0f, 130.0f});
    constexpr int MOST_LINES = 40;
    // The lower bound of 1 matters to the divisions by lineCount below.
    const int lineCount = b.Values().Int("creditsLines", 16, 1, MOST_LINES);
    // The lines end clear above the page count, the entry buttons and the page arrows.
    const float lineHeight = 405.0f / static_cast<float>(lineCount);
    const float fontSize = std::min(20.0f, lineHeight * 0.8f);
    std::vector<engine::Text*> lines;
    for (int i = 0; i < lineCount; ++i) {
        // The half step gives the middle of a line: of 16, the first is at 260 - 12.7 = 247.3.
        const float y = PANEL.y * 0.5f - 170.0f - lineHeight * (static_cast<float>(i) + 0.5f);
        engine::Text& line = Label(credits, "line" + std::to_string(i), "", {0.0f, y},
                                   {PANEL.x - 50.0f, lineHeight}, fontSize);
        line.alignment = engine::TextAlignment::MiddleLeft;
        // Landscape keeps the portrait font size, which still fits: it is at most 324 / lineCount,
        // and a line here is 336 / lineCount high.
        const float landscapeHeight = LANDSCAPE_LINES_HEIGHT / static_cast<float>(lineCount);
        PlaceInLandscape(
            line.Rect(),
            {-SIDE_X, LANDSCAPE_LINES_TOP - landscapeHeight * (static_cast<float>(i) + 0.5f)},
            {PANEL.x - 50.0f, landscapeHeight});
        // Top first, because the screen fills its lines by index.
        lines.push_back(&line);
    }
    engine::Text& pageText = b.Line(credits, "creditsPageText", "", -180.0f, 200.0f, 24.0f);
    engine::Button& prevEntryBtn =
        b.Button(credits, "creditsPrevEntryBtn", "< LIBRARY", {-pairX, -252.0f}, PAIR_BUTTON);
    engine::Button& nextEntryBtn =
        b.Button(credits, "creditsNextEntryBtn", "LIBRARY >", {pairX, -252.0f}, PAIR_BUTTON);
    // The arrows and BACK share one row: x -225 to -115, -100 to 100 and 115 to 225, within the
    // panel's 240.
    constexpr glm::vec2 ARROW{110.0f, 84.0f};
    engine::Button& prevBtn = b.Button(credits, "creditsPrevBtn", "<", {-170.0f, -350.0f}, ARROW);
    engine::Button& creditsBackBtn =
        b.Button(credits, "creditsBackBtn", "BACK", {0.0f, -350.0f}, {200.0f, 84.0f});
    engine::Button& nextBtn = b.Button(credits, "creditsNextBtn", ">", {170.0f, -350.0f}, ARROW);
    PlaceInLandscape(pageText.Rect(), {SIDE_X, ROWS_Y[0]});
    // Two buttons 190 wide with their middles 200 apart leave 10 between them, and start at x 15,
    // clear of the lines, which end at 5.
    PlaceInLandscape(prevEntryBtn, {SIDE_X - 100.0f, ROWS_Y[1]});
    PlaceInLandscape(nextEntryBtn, {SIDE_X + 100.0f, ROWS_Y[1]});
    PlaceInLandscape(prevBtn, {SIDE_X - 70.0f, ROWS_Y[2]});
    PlaceInLandscape(nextBtn, {SIDE_X + 70.0f, ROWS_Y[2]});
    PlaceInLandscape(creditsBackBtn, {SIDE_X, ROWS_Y[3]});

    // The behaviour copies this struct, so it refers to the same widgets, and the line pointers go
    // with it.
    SettingsScreen& settings = screen.AddBehaviour<SettingsScreen>(SettingsWidgets{
        .screen = screen,
        .settingsPanel = panel,
        .musicBtn = musicBtn,
        .soundBtn = soundBtn,
        .vibrationBtn = vibrationBtn,
        .motionBtn = motionBtn,
        .paletteBtn = paletteBtn,
        .creditsBtn = creditsBtn,
        .resetBtn = resetBtn,
        .backBtn = backBtn,
        .noticeText = noticeText,
        .askPanel = ask.panel,
        .askSureBtn = ask.sure,
        .askCancelBtn = ask.cancel,
        .askAgainPanel = askAgain.panel,
        .askAgainSureBtn = askAgain.sure,
        .askAgainCancelBtn = askAgain.cancel,
        .creditsPanel = credits,
        .creditsTitle = creditsTitle,
        .creditsLines = std::move(lines),
        .creditsPageText = pageText,
        .creditsPrevBtn = prevBtn,
        .creditsNextBtn = nextBtn,
        .creditsPrevEntryBtn = prevEntryBtn,
        .creditsNextEntryBtn = nextEntryBtn,
        .creditsBackBtn = creditsBackBtn,
    });
    // The field's own value is the fallback, so the default stands in one place, the class.
    settings.resetNotice = b.Text("resetNotice", settings.resetNotice);
    settings.creditsWidth = b.Values().Int("creditsWidth", settings.creditsWidth, 10, 200);
    // ShowCreditsPage sets these faces on the page and entry buttons as they become usable or not.
    settings.buttonFace = build.sprites.button;
    settings.buttonOffFace = build.sprites.buttonLocked;
    settings.Init();
    return settings;
}

}  // namespace game
