// The smallest SDL2 program that opens a window and presents one frame: the yardstick for the
// game's start-up time and memory in a window (docs/performance.md). It asks for the same
// window and renderer as the game does.
#include "BareWindow.h"

int main(int, char**) {
    BareWindow bare;
    if (!bare.Open("minimal")) return 1;
    bare.Clear();
    SDL_RenderPresent(bare.renderer);
    bare.Close();
    return 0;
}
