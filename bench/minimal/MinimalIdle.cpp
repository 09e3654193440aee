// The smallest SDL2 program that keeps a window open and does nothing: it waits for events
// until it is closed or told to stop. The yardstick for a minimised game's CPU time
// (docs/performance.md, bench/idle.sh). Same window and renderer as the game.
#include "BareWindow.h"

int main(int, char**) {
    BareWindow bare;
    if (!bare.Open("minimal idle")) return 1;
    bare.Clear();
    SDL_RenderPresent(bare.renderer);
    SDL_Event e;
    while (SDL_WaitEvent(&e))
        if (e.type == SDL_QUIT) break;
    bare.Close();
    return 0;
}
