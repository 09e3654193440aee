#pragma once
// The window and renderer every bare SDL2 yardstick opens (bench/minimal/): the same 540 x 960
// window and the same renderer flags as the game, so the programs differ only in what they do
// with it. Header-only and inline: each program stays one small SDL2 program.
#include <SDL.h>

struct BareWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    /// Starts SDL's video and opens both; false when either cannot be had.
    bool Open(const char* title) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
        window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                  SDL_WINDOW_SHOWN);
        renderer = window ? SDL_CreateRenderer(window, -1,
                                               SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                          : nullptr;
        if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        return renderer != nullptr;
    }
    /// Clears to the game's backdrop colour (the frame is presented by the caller).
    void Clear() {
        SDL_SetRenderDrawColor(renderer, 20, 24, 32, 255);
        SDL_RenderClear(renderer);
    }
    void Close() {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
};
