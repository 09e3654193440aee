#include "platform/TtfLibrary.h"

#include "platform/RuntimeLibrary.h"

namespace lp {

const TtfLibrary* TtfLibrary::Get() {
    static const TtfLibrary* loaded = [] {
        static TtfLibrary library;
        return library.Load() ? &library : nullptr;
    }();
    return loaded;
}

bool TtfLibrary::Load() {
    // the names the shared library goes by (the SDL2_ttf 2.0 ABI)
    const RuntimeLibrary library(
        {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf-2.0.0.dylib", "libSDL2_ttf.so"}, "字体库");
    if (!library.loaded()) return false;
    bool ok = library.Find("TTF_Init", Init);
    ok = library.Find("TTF_Quit", Quit) && ok;
    ok = library.Find("TTF_OpenFontRW", OpenFontRW) && ok;
    ok = library.Find("TTF_CloseFont", CloseFont) && ok;
    ok = library.Find("TTF_SetFontOutline", SetFontOutline) && ok;
    ok = library.Find("TTF_SizeUTF8", SizeUTF8) && ok;
    ok = library.Find("TTF_FontLineSkip", FontLineSkip) && ok;
    ok = library.Find("TTF_RenderUTF8_Blended", RenderUTF8_Blended) && ok;
    return ok;
}

}  // namespace lp
