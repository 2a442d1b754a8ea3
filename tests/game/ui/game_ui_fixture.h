#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/audio/null_audio_device.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_input.h"
#include "game/assembly/game_assembly.h"
#include "game/common/ui_camera.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/vehicle_container.h"
#include "tests/support/frames_until.h"

namespace game {

// The whole game assembly built with the default scene values, run at 60 frames per second, with
// the interface's event system to press its buttons as a player would.
class GameUiFixture : public ::testing::Test {
protected:
    static constexpr int GRADES = 10;

    // With debugPanel the developer panel is built, changing those targets.
    explicit GameUiFixture(std::optional<DebugPanelTargets> debugPanel = std::nullopt)
        : game(nlohmann::json::object(), "test scene", audio, debugPanel) {
        game.Vehicles().Init(GRADES);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            realTime += 1.0 / 60.0;
            game.Scene().RunFrame(1.0f / 60.0f, realTime);
        }
    }
    template <typename Predicate>
    int FramesUntil(Predicate done, int limit = 3000) {
        return testing_support::RunFramesUntil([this] { Frames(1); }, done, limit);
    }

    // Presses the button of that node name; false when it is hidden or not usable.
    bool Press(const std::string& name) {
        engine::Button* button = input.FindButton(name);
        EXPECT_NE(button, nullptr) << "no button " << name;
        return button != nullptr && input.Press(*button);
    }

    static bool Shown(const engine::Node& node) { return node.ActiveInHierarchy(); }
    static bool Shown(const engine::Node* node) { return Shown(*node); }

    double realTime = 0.0;
    engine::NullAudioDevice audio{[this] { return realTime; }};
    GameAssembly game;
    UIManager& ui = game.UI();
    PopupView& popup = ui.popup;
    engine::UiInput input{game.Interface().canvas, game.Common().uiCamera.Camera()};
};

}  // namespace game
