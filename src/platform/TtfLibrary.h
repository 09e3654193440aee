#pragma once
// SDL2_ttf, opened with dlopen when text is first measured or drawn. Headless runs never draw
// text, and the library with FreeType, HarfBuzz and their own dependencies was a large part of
// every start-up. Only its header is used at build time: the functions come from the library.
#include <SDL_ttf.h>

namespace lp {

class TtfLibrary {
public:
    /// The library, loaded on the first call; null (logged once) when it cannot be loaded,
    /// and every later call answers the same.
    static const TtfLibrary* Get();

    decltype(&::TTF_Init) Init = nullptr;
    decltype(&::TTF_Quit) Quit = nullptr;
    decltype(&::TTF_OpenFontRW) OpenFontRW = nullptr;
    decltype(&::TTF_CloseFont) CloseFont = nullptr;
    decltype(&::TTF_SetFontOutline) SetFontOutline = nullptr;
    decltype(&::TTF_SizeUTF8) SizeUTF8 = nullptr;
    decltype(&::TTF_FontLineSkip) FontLineSkip = nullptr;
    decltype(&::TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;

private:
    TtfLibrary() = default;
    /// Opens the library and finds every function; false if anything is missing.
    bool Load();
};

}  // namespace lp
