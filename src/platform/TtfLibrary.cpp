/*
 * Loads the font library at run time, once per process, and fills the function pointers the text
 * renderer calls through.
 */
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
    bool ok = true;
// The lookup stands before `&& ok`, so the remaining names are tried even after one is missing.
#define LONGPO_TTF_FIND(name) ok = library.Find("TTF_" #name, name) && ok;
    LONGPO_TTF_FUNCTIONS(LONGPO_TTF_FIND)
#undef LONGPO_TTF_FIND
    return ok;
}

}  // namespace lp
