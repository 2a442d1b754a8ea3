#pragma once

// game/ui/: The game's interface as a whole: the UI manager over every screen and the builder of
// the whole interface. Each screen, its widgets and its builder, is in a folder below (home, hud,
// level_map, popups); what they share is in shared.

#include "game/scene_data/scene_context.h"

namespace engine {
class Node;
class Button;
class Camera;
class Canvas;
class Text;
}  // namespace engine

namespace game {

class CameraManager;
class HintView;
class LevelMapScreen;
class MainCanvas;
class NextVehicleView;
class PauseMenu;
class ScreenLayout;
class SettingsScreen;
class UIManager;

// The interface and what the game flow wires to it.
struct UiObjects {
    UIManager& manager;
    engine::Canvas& canvas;       // on MainCanvas's node
    ScreenLayout& layout;         // fits the interface and the main camera to the screen
    engine::Button& buyPowerBtn;  // "+" by the gasoline; the flow opens the offer
    engine::Button& settingsBtn;  // home screen: opens the settings
    engine::Button& mapBtn;       // home screen: opens the level map
    engine::Button& dailyBtn;     // home screen: plays today's daily level
    engine::Text& dailyText;      // home screen: the daily level's state, over its button
    LevelMapScreen& levelMap;
    engine::Node& root;            // the interface's root under the canvas
    NextVehicleView& nextVehicle;  // the next vehicle's grade by the launch area
    PauseMenu& pause;              // the pause button and menu; the flow wires them
    HintView& hint;                // teaching words on the heads-up display
    SettingsScreen& settings;      // over everything; the flow wires its settings
};

// Builds the whole interface from the "ui" object of the scene data: a canvas of 540 x 960
// reference pixels on MainCanvas's node, the layout that fits it to the screen, the home screen
// (with its level map and settings buttons and the level map), the heads-up display, the goal
// banner, the popups, the pause menu, the settings screen and the template of the flying merge
// icons. mainCamera
// shows the game scene (the icons start where it shows a merge), and the layout frames its views
// through cameraView. Sprites are names only. Bad
// values throw SceneDataError naming the key.
UiObjects BuildUi(SceneContext& ctx, engine::Camera& mainCamera, CameraManager& cameraView,
                  MainCanvas& canvas);

}  // namespace game
