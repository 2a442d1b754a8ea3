// The desktop game: the real game in a window, with sound, mouse and touch. It reads top to
// bottom: Init, then Update and Draw once a frame, then De-init.
#include <chrono>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/desktop/desktop_options.h"
#include "app/desktop/frame_times.h"
#include "app/desktop/game_run.h"
#include "app/desktop/png_file.h"
#include "app/sim/run_sim.h"
#include "engine/audio/null_audio_device.h"
#include "engine/input/pointer.h"
#include "engine/platform/sdl/sdl_audio_device.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/gl/gl_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/art/scene_dresser.h"
#include "game/art/sprite_painter.h"
#include "game/common/ui_camera.h"
#include "game/flow/game_setup.h"
#include "game/scene/game_scene.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::vec4 SKY{0.55f, 0.74f, 0.90f, 1.0f};

// The vehicles' colours from the scene data, for the grade badges of the interface.
std::vector<glm::vec4> GradeColours(const std::string& scenePath) {
    std::vector<glm::vec4> colours;
    std::ifstream in(scenePath);
    const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    if (!data.is_object() || !data.contains("vehicles") || !data["vehicles"].contains("grades")) {
        return colours;
    }
    for (const auto& grade : data["vehicles"]["grades"]) {
        glm::vec4 colour{0.8f, 0.8f, 0.8f, 1.0f};
        if (grade.contains("colour") && grade["colour"].is_array()) {
            for (std::size_t c = 0; c < grade["colour"].size() && c < 4; ++c) {
                colour[static_cast<int>(c)] = grade["colour"][c].get<float>();
            }
        }
        colours.push_back(colour);
    }
    return colours;
}

// Cameras and canvas follow the window's size: the main camera's aspect, the canvas's scale.
void FitViews(game::Game& game, glm::ivec2 pixels) {
    const glm::vec2 size(pixels);
    game.Scene().Common().mainCamera->viewportSize = size;
    engine::Camera& ui = game.Scene().Common().uiCamera->Camera();
    ui.viewportSize = size;
    engine::Canvas& canvas = *game.Scene().Interface().canvas;
    if (canvas.ScreenSize() != size) {
        canvas.SetScreenSize(size);
    }
    canvas.FitCamera(ui);
}

}  // namespace

int main(int argc, char** argv) {
    // ---- Init: flags, window, sound, renderer and pictures, the game. ----
    desktop::DesktopOptions options;
    try {
        options = desktop::ParseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc),
                                               DESKTOP_ASSETS_DIR);
    } catch (const sim::UsageError& e) {
        std::cerr << "merge-cars: " << e.what() << '\n' << desktop::DesktopUsage();
        return 2;
    }

    std::unique_ptr<engine::SdlWindow> window;
    try {
        window = std::make_unique<engine::SdlWindow>(
            engine::WindowSettings{"Merge Cars", options.size, options.fullScreen, options.vsync});
    } catch (const engine::WindowError& e) {
        std::cerr << "merge-cars: " << e.what() << '\n';
        return 1;
    }

    const Clock::time_point start = Clock::now();
    engine::NullAudioDevice silence(
        [start] { return std::chrono::duration<double>(Clock::now() - start).count(); });
    std::string noSound;
    std::unique_ptr<engine::SdlAudioDevice> speaker = engine::SdlAudioDevice::Open(noSound);
    if (!speaker) {
        std::cerr << "merge-cars: no sound device (" << noSound << "); playing silently\n";
    }
    engine::AudioDevice& audio = speaker ? static_cast<engine::AudioDevice&>(*speaker) : silence;

    std::unique_ptr<engine::gl::GlRenderer> renderer;
    try {
        renderer = std::make_unique<engine::gl::GlRenderer>(DESKTOP_FONT_FILE, nullptr);
    } catch (const std::exception& e) {
        std::cerr << "merge-cars: the renderer could not start: " << e.what() << '\n';
        return 1;
    }
    const game::SpritePainter pictures(GradeColours(options.run.ScenePath()),
                                       [&renderer](const std::string& text, int pixels) {
                                           return renderer->Texts().Letters(text, pixels);
                                       });
    renderer->SetSprites(&pictures);

    std::ofstream traceFile;
    std::ostream* trace = nullptr;
    if (options.run.trace == "-") {
        trace = &std::cout;
    } else if (!options.run.trace.empty()) {
        traceFile.open(options.run.trace);
        trace = &traceFile;
    }
    std::unique_ptr<desktop::GameRun> run;
    try {
        run = options.Watching() ? desktop::WatchGame(options, trace)
                                 : desktop::PlayGame(options, audio);
    } catch (const std::exception& e) {
        std::cerr << "merge-cars: the game could not start: " << e.what() << '\n';
        return sim::EXIT_START_FAILED;
    }
    game::Game& game = run->GameOf();
    engine::Scene& scene = game.Scene().Scene();

    desktop::FrameTimes times;
    bool running = true;
    while (running) {
        const Clock::time_point frameStart = Clock::now();

        // ---- Update: the window's events, then one frame of the game. ----
        engine::Pointer& pointer = run->WindowPointer();
        pointer.NextFrame();
        engine::WindowEvents events = window->Poll(pointer);
        if (events.paused) {
            // In the background nothing runs and nothing sounds until the window is back.
            run->Pause(true);
            if (speaker) {
                speaker->SetPaused(true);
            }
            while (!events.quit && window->Paused()) {
                events = window->Wait(pointer);
            }
            if (speaker) {
                speaker->SetPaused(false);
            }
            run->Pause(false);
        }
        if (events.quit) {
            run->Quit();
            break;
        }
        const glm::ivec2 pixels = window->DrawableSize();
        FitViews(game, pixels);
        running = run->Frame();

        // ---- Draw: the scene, the interface over it; screenshots; present. ----
        game::DressScene(scene.Root());
        renderer->Begin(pixels, SKY);
        renderer->DrawScene(scene, *game.Scene().Common().mainCamera);
        renderer->DrawCanvas(*game.Scene().Interface().canvas,
                             game.Scene().Common().uiCamera->Camera());
        const auto frame = static_cast<long long>(scene.FrameCount());
        for (const desktop::Screenshot& shot : options.screenshots) {
            if (shot.frame ? *shot.frame == frame : !running) {
                if (!desktop::WritePng(shot.file, pixels.x, pixels.y, renderer->ReadPixels())) {
                    std::cerr << "merge-cars: cannot write the screenshot " << shot.file << '\n';
                }
            }
        }
        window->Present();

        times.Add(std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
        if (options.benchFrames && static_cast<long long>(times.Count()) >= *options.benchFrames) {
            running = false;
        }
    }

    // ---- De-init: report, then everything goes in reverse order of its making. ----
    if (options.benchFrames) {
        std::cout << "frames " << times.Count() << ": mean " << times.Mean()
                  << " ms, 99th percentile " << times.Percentile99() << " ms\n";
    }
    const int status = run->ExitStatus();
    run.reset();
    renderer.reset();
    return status;
}
