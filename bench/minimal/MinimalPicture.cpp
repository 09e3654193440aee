// The smallest SDL2 program that shows a picture in its first frame: the bare window of
// MinimalWindow.cpp, plus as many textured, blended quads as the game's first frame draws
// (the boot scene's eight pictures and eleven text blocks, at about their sizes), uploaded and
// presented once. Pixels are filled, not painted: this is the least any first frame with
// pictures costs on the machine's GL driver (docs/performance.md).
#include "BareWindow.h"

#include <cstdint>
#include <vector>

namespace {
struct Size {
    int w, h;
};
// the boot scene's pictures (background, logo, frames, buttons) and its text blocks
constexpr Size kQuads[] = {{360, 640}, {256, 256}, {192, 192}, {96, 96},   {256, 96},
                           {192, 104}, {192, 104}, {128, 48},  {420, 110}, {330, 36},
                           {280, 30},  {470, 44},  {100, 28},  {400, 40},  {490, 190},
                           {130, 30},  {130, 30},  {90, 36},   {60, 36}};
}  // namespace

int main(int, char**) {
    BareWindow bare;
    if (!bare.Open("minimal picture")) return 1;
    bare.Clear();
    std::vector<SDL_Texture*> textures;
    float y = 0;
    for (const Size& s : kQuads) {
        SDL_Texture* t = SDL_CreateTexture(bare.renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, s.w, s.h);
        if (!t) continue;
        const std::vector<uint32_t> pixels(static_cast<size_t>(s.w) * s.h, 0xC0A08060u);
        SDL_UpdateTexture(t, nullptr, pixels.data(), s.w * 4);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        const float w = static_cast<float>(s.w), h = static_cast<float>(s.h);
        const SDL_Color white{255, 255, 255, 255};
        const SDL_Vertex quad[4] = {{{0, y}, white, {0, 0}},
                                    {{w, y}, white, {1, 0}},
                                    {{w, y + h}, white, {1, 1}},
                                    {{0, y + h}, white, {0, 1}}};
        const int corners[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(bare.renderer, t, quad, 4, corners, 6);
        textures.push_back(t);
        y = y + 40 > 800 ? 0 : y + 40;
    }
    SDL_RenderPresent(bare.renderer);
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    bare.Close();
    return 0;
}
