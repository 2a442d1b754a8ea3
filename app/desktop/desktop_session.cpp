#include "app/desktop/desktop_session.h"

#include <ctime>
#include <future>
#include <iostream>
#include <vector>

#include "app/desktop/png_file.h"
#include "app/sim/run_sim.h"
#include "app/sim/script.h"
#include "engine/audio/sdl/sdl_audio_device.h"
#include "engine/core/aside.h"
#include "engine/core/input_file.h"
#include "engine/input/pointer.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/gl/gl_renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_path.h"
#include "engine/ui/canvas.h"
#include "game/art/mesh_dresser.h"
#include "game/art/sprite_painter.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/common/ui_camera.h"
#include "game/replay/replay_code.h"
#include "game/ui/shared/screen_layout.h"
#include "game/ui/ui_manager.h"

namespace desktop {
namespace {

constexpr glm::vec4 SKY{0.55f, 0.74f, 0.90f, 1.0f};

}  // namespace

DesktopSession::DesktopSession(const DesktopOptions& options, const engine::FontFamily& fonts)
    : options_(options),
      silence_([this] { return std::chrono::duration<double>(Clock::now() - start_).count(); }) {
    std::ostream* trace = nullptr;
    if (options.run.trace == "-") {
        trace = &std::cout;
    } else if (!options.run.trace.empty()) {
        try {
            engine::CheckOutputFile(options.run.trace, "the trace file");
        } catch (const engine::InputFileRefused& e) {
            throw StartError(e.what(), sim::EXIT_BAD_SCRIPT);
        }
        traceFile_.open(options.run.trace);
        if (!traceFile_) {
            throw StartError("cannot write the trace file \"" + options.run.trace + "\"",
                             sim::EXIT_BAD_SCRIPT);
        }
        trace = &traceFile_;
    }
    try {
        window_ = std::make_unique<engine::SdlWindow>(
            engine::WindowSettings{"Merge Cars", options.size, options.fullScreen, options.vsync});
    } catch (const engine::WindowError& e) {
        throw StartError(e.what(), 1);
    }

    // The sound device and the game need neither the window nor its context: they are made
    // aside while the renderer compiles its shaders here, on the thread that holds the context.
    // Should the renderer fail, the future waits for the game and lets it go. A browser, which
    // makes the game on this same thread, compiles the shaders aside meanwhile: they are waited
    // for only once the game is made.
    std::future<std::unique_ptr<GameRun>> started =
        engine::RunAside([this, trace] { return StartRun(trace); });
    try {
        renderer_ = std::make_unique<engine::gl::GlRenderer>(fonts, nullptr);
    } catch (const std::exception& e) {
        throw StartError(std::string("the renderer could not start: ") + e.what(), 1);
    }
    try {
        run_ = started.get();
    } catch (const StartError& e) {
        // A save the game cannot keep (another copy playing on it, a read-only folder) is the
        // player's to mend: the window says so before it closes.
        if (e.status == sim::EXIT_BAD_SCRIPT) {
            window_->ShowError(std::string("The game cannot start: ") + e.what());
        }
        throw;
    }

    try {
        renderer_->FinishPrograms();
    } catch (const std::exception& e) {
        throw StartError(std::string("the renderer could not start: ") + e.what(), 1);
    }
    pictures_ = std::make_unique<game::SpritePainter>(
        GameOf().Assembly().Palette(), [this](const std::string& text, int pixels) {
            // Painted letters are the badges' numbers and signs.
            return renderer_->Texts().Letters(text, pixels, engine::FontWeight::Heavy);
        });
    renderer_->SetSprites(pictures_.get());
    if (options.benchVehicles > 0) {
        bench_ = std::make_unique<BenchBoard>(GameOf(), options.benchVehicles);
    }
    GameOf().Assembly().UI().SetSharing(&clipboard_);
}

std::unique_ptr<GameRun> DesktopSession::StartRun(std::ostream* trace) {
    std::string noSound;
    speaker_ = engine::SdlAudioDevice::Open(noSound);
    if (!speaker_) {
        std::cerr << "merge-cars: no sound device (" << noSound << "); playing silently\n";
    }
    engine::AudioDevice& audio = speaker_ ? static_cast<engine::AudioDevice&>(*speaker_) : silence_;
    try {
        return options_.Watching() ? WatchGame(options_, trace) : PlayGame(options_, audio);
    } catch (const engine::SaveFileRefused& e) {
        throw StartError(e.what(), sim::EXIT_BAD_SCRIPT);
    } catch (const engine::InputFileRefused& e) {
        throw StartError(e.what(), sim::EXIT_BAD_SCRIPT);
    } catch (const sim::ScriptError& e) {
        throw StartError(e.what(), sim::EXIT_BAD_SCRIPT);
    } catch (const game::ReplayCodeError& e) {
        throw StartError(e.what(), sim::EXIT_BAD_SCRIPT);
    } catch (const std::exception& e) {
        throw StartError(std::string("the game could not start: ") + e.what(),
                         sim::EXIT_START_FAILED);
    }
}

// The game goes first, then the renderer that draws it; the sound and the window after them.
DesktopSession::~DesktopSession() {
    bench_.reset();
    run_.reset();
    renderer_.reset();
}

bool DesktopSession::Update() {
    frameStart_ = Clock::now();
    engine::Pointer& pointer = run_->WindowPointer();
    engine::WindowEvents events = window_->Poll(pointer);
    if (events.paused && options_.waitWhileAway) {
        // In the background nothing runs and nothing sounds until the window is back.
        SetAway(true);
        while (!events.quit && window_->Paused()) {
            events = window_->Wait(pointer);
        }
        SetAway(false);
    }
    if (events.quit) {
        run_->Quit();
        return false;
    }
    // The window may change shape at any time: the interface and the view follow it.
    GameOf().Assembly().Layout().Apply(glm::vec2(window_->DrawableSize()), options_.insets);
    if (bench_) {
        bench_->BeforeFrame();
    }
    try {
        over_ = !run_->Frame();
    } catch (const engine::InputFileRefused& e) {
        // The level table is read in the first frame.
        std::cerr << "merge-cars: " << e.what() << '\n';
        refused_ = true;
        over_ = true;
        return false;
    } catch (const std::exception& e) {
        // The game's start-up runs in its first frame: a bad level table stops it there.
        std::cerr << "merge-cars: the game stopped: " << e.what() << '\n';
        failed_ = true;
        over_ = true;
        return false;
    }
    return true;
}

void DesktopSession::SetAway(bool away) {
    if (away == away_) {
        return;
    }
    away_ = away;
    run_->Pause(away);
    if (speaker_) {
        speaker_->SetPaused(away);
    }
}

void DesktopSession::Draw() {
    game::Game& game = GameOf();
    engine::Scene& scene = game.Assembly().Scene();
    const glm::ivec2 pixels = window_->DrawableSize();
    const auto frame = static_cast<long long>(scene.FrameCount());
    // A bench's first frames start the game and build its board: start-up, not play, so they
    // are left out of its figures.
    const bool measured = !options_.benchFrames || frame > BENCH_WARM_UP_FRAMES;
    const bool last =
        over_ || (options_.benchFrames && measured &&
                  static_cast<long long>(times_.Count()) + 1 >= *options_.benchFrames);
    // A benchmark's last frame counts what each pass shades.
    const bool countFragments = last && options_.benchFrames;
    renderer_->CountFragments(countFragments);
    if (!dresser_ || !dresser_->Watches(scene)) {
        dresser_ = std::make_unique<game::MeshDresser>(scene);
    }
    dresser_->Dress();
    renderer_->Begin(pixels, SKY);
    renderer_->DrawScene(scene, game.Assembly().Common().mainCamera);
    renderer_->DrawCanvas(game.Assembly().Interface().canvas,
                          game.Assembly().Common().uiCamera.Camera());
    renderer_->End();
    for (const Screenshot& shot : options_.screenshots) {
        if (shot.frame ? *shot.frame == frame : last) {
            if (!WritePng(shot.file, pixels.x, pixels.y, renderer_->ReadPixels())) {
                std::cerr << "merge-cars: cannot write the screenshot " << shot.file << '\n';
            }
        }
    }
    window_->Present();
    if (firstFrameShown_ == 0.0) {
        firstFrameShown_ =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                .count();
    }

    if (measured) {
        times_.Add(std::chrono::duration<double, std::milli>(Clock::now() - frameStart_).count());
        drawCalls_ += renderer_->DrawCalls();
        quadDrawCalls_ += renderer_->QuadDrawCalls();
        meshTriangles_ += renderer_->MeshTriangles();
    }
    if (options_.benchFrames && (frame == BENCH_WARM_UP_FRAMES || last)) {
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        (last ? cpuAtEnd_ : cpuAtStart_) =
            static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * 1e-9;
    }
    if (countFragments) {
        fragments_ = renderer_->FragmentCounts();
        fragmentsWindow_ = static_cast<long long>(pixels.x) * pixels.y;
    }
    over_ = last;
}

}  // namespace desktop
