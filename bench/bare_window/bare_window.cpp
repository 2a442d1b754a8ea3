// The yardstick for the desktop game's start-up, memory and frames: a bare SDL window with an
// OpenGL 3.3 core context of the game's size that clears once, swaps once and quits. Nothing of
// the game's runs here; the start-up bench times this program beside the game's first frame.
//
//   bare_window [WIDTH HEIGHT] [--frames N]
//
// With --frames it then clears and swaps N more frames and prints the process's CPU time per
// frame (the driver's threads too), which the game's CPU per frame is measured against.
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

double CpuSeconds() {
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 540;  // the game's window, points
    int height = 960;
    long frames = 0;
    int sizeArgs = argc;
    if (argc >= 3 && std::string(argv[argc - 2]) == "--frames") {
        frames = std::atol(argv[argc - 1]);
        sizeArgs = argc - 2;
    }
    if (sizeArgs == 3) {
        width = std::atoi(argv[1]);
        height = std::atoi(argv[2]);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: no display (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        std::fprintf(stderr, "bare_window: no OpenGL 3.3 core context (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    glClearColor(0.55f, 0.74f, 0.90f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    // The moment the start-up bench measures to, as the game prints it.
    const auto shown = std::chrono::system_clock::now().time_since_epoch();
    std::printf("first frame shown at %.6f s of Unix time\n",
                std::chrono::duration<double>(shown).count());
    if (frames > 0) {
        const double before = CpuSeconds();
        for (long i = 0; i < frames; ++i) {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            SDL_GL_SwapWindow(window);
        }
        glFinish();
        std::printf("frames %ld: cpu per frame %.6f ms\n", frames,
                    (CpuSeconds() - before) * 1000.0 / static_cast<double>(frames));
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
