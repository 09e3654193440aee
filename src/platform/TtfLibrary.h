#pragma once
// SDL2_ttf, opened with dlopen when text is first measured or drawn. Headless runs never draw
// text, and the library with FreeType, HarfBuzz and their own dependencies was a large part of
// every start-up. Only its header is used at build time: the functions come from the library.
#include <SDL_ttf.h>

// Every SDL2_ttf function the text renderer calls, by its name without the prefix.
// clang-format off
#define LONGPO_TTF_FUNCTIONS(X)                                                              \
    X(Init) X(Quit) X(OpenFontRW) X(CloseFont) X(SetFontOutline) X(SizeUTF8) X(FontLineSkip) \
    X(RenderUTF8_Blended)
// clang-format on

namespace lp {

class TtfLibrary {
public:
    /// The library, loaded on the first call; null (logged once) when it cannot be loaded,
    /// and every later call answers the same.
    static const TtfLibrary* Get();

#define LONGPO_TTF_POINTER(name) decltype(&::TTF_##name) name = nullptr;
    LONGPO_TTF_FUNCTIONS(LONGPO_TTF_POINTER)
#undef LONGPO_TTF_POINTER

private:
    TtfLibrary() = default;
    /// Opens the library and finds every function; false if anything is missing.
    bool Load();
};

}  // namespace lp
