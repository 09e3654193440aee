// The smallest SDL2 program that draws at 60 Hz: each frame it clears the window and presents
// it, pacing itself as the game does (waiting on the event queue for the rest of the frame).
// The yardstick for a paused game's CPU time (docs/performance.md, bench/idle.sh). Same
// window and renderer as the game.
#include "BareWindow.h"

int main(int, char**) {
    BareWindow bare;
    if (!bare.Open("minimal present")) return 1;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_Event e;
        bool quit = false;
        while (SDL_PollEvent(&e)) quit |= e.type == SDL_QUIT;
        if (quit) break;
        bare.Clear();
        SDL_RenderPresent(bare.renderer);
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        const int ms = static_cast<int>((1.0 / 60.0 - spent) * 1000.0);
        if (ms > 0 && SDL_WaitEventTimeout(nullptr, ms)) {
        }
    }
    bare.Close();
    return 0;
}
