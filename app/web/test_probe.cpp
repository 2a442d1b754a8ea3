#include "app/web/test_probe.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "app/desktop/desktop_session.h"
#include "engine/rendering/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_input.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/common/ui_camera.h"
#include "game/flow/game_controller.h"
#include "game/player/audio_settings.h"
#include "game/player/player_manager.h"
#include "game/ui/save_warning.h"
#include "game/ui/shared/screen_layout.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"

namespace web {
namespace {

desktop::DesktopSession* probed = nullptr;

// CSS pixels of the canvas per drawn pixel, across and up.
glm::dvec2 CssPerDrawnPixel(int& drawnHeight) {
    int width = 0;
    emscripten_get_canvas_element_size("#canvas", &width, &drawnHeight);
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    return {cssWidth / std::max(width, 1), cssHeight / std::max(drawnHeight, 1)};
}

// Drawable pixels from the bottom left (as the cameras give them) to CSS pixels of the canvas
// from the top left.
nlohmann::json CssPoint(glm::vec2 pixels) {
    int height = 0;
    const glm::dvec2 scale = CssPerDrawnPixel(height);
    return {{"x", pixels.x * scale.x}, {"y", (height - pixels.y) * scale.y}};
}

// The layout's insets (drawable pixels) in CSS pixels: [top, bottom, left, right].
nlohmann::json CssInsets(const game::ScreenInsets& insets) {
    int height = 0;
    const glm::dvec2 scale = CssPerDrawnPixel(height);
    return {insets.top * scale.y, insets.bottom * scale.y, insets.left * scale.x,
            insets.right * scale.x};
}

// Kept between calls: the page reads the text before the next call.
const char* Answer(const nlohmann::json& answer) {
    static std::string text;
    text = answer.dump();
    return text.c_str();
}

}  // namespace

void SetProbedSession(desktop::DesktopSession* session) {
    probed = session;
}

}  // namespace web

extern "C" {

// {"frame", "state", "levelRunning", "away" (paused while the page is hidden), "step", "level",
// "gold", "power", "music", "sound", "saveWarning" (what the strip about saving says, "" while
// hidden),
//  "frameMs" and "frameMs99" (mean and 99th percentile of the frames' times so far),
//  "insets" (the safe area the layout keeps clear, CSS pixels: top, bottom, left, right),
//  "controlled": {"id", "x", "y"} or null, "vehicles": [{"id", "x", "z"}]}.
EMSCRIPTEN_KEEPALIVE const char* merge_cars_probe() {
    if (web::probed == nullptr) {
        return web::Answer(nullptr);
    }
    game::Game& game = web::probed->GameOf();
    game::GameController& controller = game.Controller();
    nlohmann::json answer{{"frame", game.Assembly().Scene().FrameCount()},
                          {"state", std::string(game::TurnStateName(controller.CurrentState()))},
                          {"levelRunning", controller.IsLevelRunning()},
                          {"away", web::probed->Away()},
                          {"step", controller.Step()},
                          {"level", game.Player().Level()},
                          {"gold", game.Player().Gold()},
                          {"power", game.Player().Power()},
                          {"music", game.Volumes().Music()},
                          {"sound", game.Volumes().Sound()},
                          {"saveWarning", game.SaveNotice().Shown()},
                          {"frameMs", web::probed->Times().Mean()},
                          {"frameMs99", web::probed->Times().Percentile99()},
                          {"insets", web::CssInsets(game.Assembly().Layout().Insets())},
                          {"controlled", nullptr},
                          {"vehicles", nlohmann::json::array()}};
    if (game::Vehicle* shot = controller.ControlledVehicle()) {
        const glm::vec3 seen =
            game.Assembly().Common().mainCamera.WorldToScreenPoint(shot->node().WorldPosition());
        answer["controlled"] = web::CssPoint(glm::vec2(seen));
        answer["controlled"]["id"] = shot->SpawnId();
    }
    for (game::Vehicle* vehicle :
         game.Assembly().Vehicles().node().GetBehavioursInChildren<game::Vehicle>()) {
        const glm::vec3 at = vehicle->node().WorldPosition();
        answer["vehicles"].push_back({{"id", vehicle->SpawnId()}, {"x", at.x}, {"z", at.z}});
    }
    return web::Answer(answer);
}

// {"x", "y", "interactable"} for the middle of the button whose node has the name, or null.
EMSCRIPTEN_KEEPALIVE const char* merge_cars_button(const char* name) {
    if (web::probed == nullptr) {
        return web::Answer(nullptr);
    }
    game::Game& game = web::probed->GameOf();
    const engine::Camera& camera = game.Assembly().Common().uiCamera.Camera();
    engine::Button* button =
        engine::UiInput(game.Assembly().Interface().canvas, camera).FindButton(name);
    if (button == nullptr) {
        return web::Answer(nullptr);
    }
    const auto corners = button->node().GetBehaviour<engine::RectTransform>()->WorldCorners();
    const glm::vec3 pixels = camera.WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    nlohmann::json answer = web::CssPoint(glm::vec2(pixels));
    answer["interactable"] = button->IsInteractable();
    return web::Answer(answer);
}

// What a finger meets on every screen, in CSS pixels as the layout places it (before any clip
// scales it): {"buttons": [{"name", "width", "height", "shown"}], "texts": [{"text", "size",
// "shown"}]}, every button and every text with words of the interface, on the screens shown and
// those hidden (a text's size is its font size at the canvas's scale).
EMSCRIPTEN_KEEPALIVE const char* merge_cars_layout() {
    if (web::probed == nullptr) {
        return web::Answer(nullptr);
    }
    engine::Canvas& canvas = web::probed->GameOf().Assembly().Interface().canvas;
    int height = 0;
    const glm::dvec2 css = web::CssPerDrawnPixel(height) * double(canvas.ScaleFactor());
    nlohmann::json answer{{"buttons", nlohmann::json::array()}, {"texts", nlohmann::json::array()}};
    for (engine::Button* button : canvas.node().GetBehavioursInChildren<engine::Button>(true)) {
        const glm::vec2 size = button->node().GetBehaviour<engine::RectTransform>()->Size();
        answer["buttons"].push_back({{"name", button->node().Name()},
                                     {"width", size.x * css.x},
                                     {"height", size.y * css.y},
                                     {"shown", button->node().ActiveInHierarchy()}});
    }
    for (engine::Text* text : canvas.node().GetBehavioursInChildren<engine::Text>(true)) {
        if (!text->text.empty()) {
            answer["texts"].push_back({{"text", text->text},
                                       {"size", text->fontSize * css.y},
                                       {"shown", text->node().ActiveInHierarchy()}});
        }
    }
    return web::Answer(answer);
}
}
