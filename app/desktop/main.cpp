// The desktop game: the real game in a window, with sound, mouse and touch. It reads top to
// bottom: Init, then Update and Draw once a frame, then De-init.
#include <iomanip>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/desktop_options.h"
#include "app/desktop/desktop_session.h"
#include "app/sim/sim_options.h"

int main(int argc, char** argv) {
    // ---- Init: flags, then the window, sound, renderer and pictures, and the game. ----
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (sim::AsksForHelp(args)) {
        std::cout << desktop::DesktopUsage();
        return 0;
    }
    desktop::DesktopOptions options;
    try {
        options = desktop::ParseDesktopOptions(args, DESKTOP_ASSETS_DIR);
    } catch (const sim::UsageError& e) {
        std::cerr << "merge-cars: " << e.what() << '\n' << desktop::DesktopUsage();
        return 2;
    }
    std::unique_ptr<desktop::DesktopSession> session;
    try {
        session = std::make_unique<desktop::DesktopSession>(
            options, engine::FontFamily(DESKTOP_FONT_BODY, DESKTOP_FONT_BOLD, DESKTOP_FONT_HEAVY));
    } catch (const desktop::StartError& e) {
        std::cerr << "merge-cars: " << e.what() << '\n';
        return e.status;
    }

    while (!session->Over()) {
        // ---- Update: the window's events, then one frame of the game. ----
        if (!session->Update()) {
            break;  // the window was closed
        }
        // ---- Draw: the scene, the interface over it; screenshots; present. ----
        session->Draw();
    }

    // ---- De-init: report, then everything goes in reverse order of its making. ----
    if (options.benchFrames) {
        const desktop::FrameTimes& times = session->Times();
        std::cout << "frames " << times.Count() << ": mean " << times.Mean()
                  << " ms, 99th percentile " << times.Percentile99() << " ms\n"
                  << "cpu per frame " << session->CpuPerFrame() << " ms\n"
                  << "draw calls per frame " << session->DrawCallsPerFrame() << '\n'
                  << "  of them for meshes "
                  << session->DrawCallsPerFrame() - session->QuadDrawCallsPerFrame()
                  << ", for quads " << session->QuadDrawCallsPerFrame() << '\n'
                  << "mesh triangles per frame " << session->MeshTrianglesPerFrame() << '\n';
        if (!session->Fragments().empty()) {
            long long all = 0;
            const char* separator = " ";
            std::cout << "fragments shaded in the last frame:";
            for (const engine::gl::PassFragments& pass : session->Fragments()) {
                std::cout << separator << pass.pass << ' ' << pass.fragments;
                separator = ", ";
                all += pass.fragments;
            }
            std::cout << "; in all " << all << ", " << std::setprecision(2) << std::fixed
                      << static_cast<double>(all) / static_cast<double>(session->FragmentsWindow())
                      << " times the window's pixels\n";
        }
        std::cout << std::fixed << std::setprecision(6) << "first frame shown at "
                  << session->FirstFrameShown() << " s of Unix time\n";
    }
    const int status = session->ExitStatus();
    session.reset();
    return status;
}
