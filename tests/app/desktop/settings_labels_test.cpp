// Every label of the settings screen keeps clear of its button's ends and stays readable, measured
// with the game's own typeface as the renderer fits it: a text wider than its rectangle shrinks.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/audio/null_audio_device.h"
#include "engine/scene/node.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/time/local_date_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_input.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/common/ui_camera.h"
#include "game/ui/settings/settings_screen.h"
#include "game/ui/shared/ui_parts.h"

namespace game {
namespace {

constexpr const char* FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The game as it starts, its settings wired, with the interface's event system to press them.
class SettingsLabelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        font_ = TTF_OpenFont(FONT, MEASURED_PIXELS);
        ASSERT_NE(font_, nullptr) << TTF_GetError();
    }
    void TearDown() override {
        if (font_ != nullptr) {
            TTF_CloseFont(font_);
        }
        TTF_Quit();
    }

    // The width of a text drawn fontSize canvas units tall, in canvas units.
    float Width(const std::string& text, float fontSize) const {
        int width = 0;
        int height = 0;
        EXPECT_EQ(TTF_SizeUTF8(font_, text.c_str(), &width, &height), 0) << text;
        return static_cast<float>(width) * fontSize / static_cast<float>(MEASURED_PIXELS);
    }

    // Each of the screen's labels as shown now: its text, as the renderer fits it, clear of its
    // face's ends by LABEL_MARGIN, and drawn no smaller than the credits' lines, the smallest text
    // the screen has.
    void ExpectLabelsFit(const std::string& shape) {
        SettingsScreen& screen = game.Interface().settings;
        const float smallest = screen.creditsLines.front()->fontSize;
        for (engine::Button* button : screen.screen.GetBehavioursInChildren<engine::Button>(true)) {
            const engine::Text* label = UiParts::LabelOf(*button);
            if (label == nullptr || label->text.empty()) {
                continue;
            }
            const std::string where =
                shape + " " + button->node().Name() + " \"" + label->text + "\"";
            const float face = button->node().GetBehaviour<engine::RectTransform>()->Rect().size.x;
            const float room = label->Rect().Rect().size.x;
            const float natural = Width(label->text, label->fontSize);
            const float drawn = std::min(natural, room);
            EXPECT_LE(drawn, face - 2.0f * UiParts::LABEL_MARGIN + 0.01f) << where;
            EXPECT_GE(label->fontSize * drawn / natural, smallest) << where << " shrinks too far";
        }
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            realTime_ += 1.0 / 60.0;
            game_.Assembly().Scene().RunFrame(1.0f / 60.0f, realTime_);
        }
    }

    static constexpr int MEASURED_PIXELS = 100;
    double realTime_ = 0.0;
    engine::NullAudioDevice audio_{[this] { return realTime_; }};
    engine::MemoryKeyValueStore store_;
    engine::FixedLocalDate today_{{2026, 12, 22}};
    Game game_{ASSETS_DIR "/scene.json", ASSETS_DIR "/levels.json", store_, today_, audio_};
    GameAssembly& game = game_.Assembly();
    engine::UiInput input{game.Interface().canvas, game.Common().uiCamera.Camera()};
    TTF_Font* font_ = nullptr;
};

TEST_F(SettingsLabelsTest, EveryButtonsLabelFitsWithAMarginInEveryStateAndShape) {
    const std::vector<glm::vec2> shapes{{540, 960}, {540, 1200}, {768, 1024}, {960, 540}};
    game.Interface().settings.Open();
    for (const glm::vec2 shape : shapes) {
        game.Interface().canvas.SetScreenSize(shape);
        Frames(1);
        const std::string name = std::to_string(static_cast<int>(shape.x)) + "x" +
                                 std::to_string(static_cast<int>(shape.y));
        ExpectLabelsFit(name);
        // Every state of every switch: the volumes step through theirs.
        SettingsScreen& screen = game.Interface().settings;
        for (engine::Button* button : {&screen.musicBtn, &screen.soundBtn, &screen.vibrationBtn,
                                       &screen.motionBtn, &screen.paletteBtn}) {
            for (int press = 0; press < 6; ++press) {
                ASSERT_TRUE(input.Press(*button)) << button->node().Name();
                Frames(1);
                ExpectLabelsFit(name);
            }
        }
    }
}

}  // namespace
}  // namespace game
