#include "platform/SdlLibrary.h"

#include <cstdio>
#include <cstdlib>

#include "platform/RuntimeLibrary.h"

namespace lp {

const SdlLibrary* SdlLibrary::Get() {
    static const SdlLibrary* loaded = [] {
        static SdlLibrary library;
        return library.Load() ? &library : nullptr;
    }();
    return loaded;
}

bool SdlLibrary::Load() {
    // the names the shared library goes by (the SDL 2.0 ABI)
    const RuntimeLibrary library({"libSDL2-2.0.so.0", "libSDL2-2.0.0.dylib", "libSDL2.so"},
                                 "SDL 库");
    if (!library.loaded()) return false;
    bool ok = true;
#define LONGPO_SDL_FIND(name) ok = library.Find("SDL_" #name, name) && ok;
    LONGPO_SDL_FUNCTIONS(LONGPO_SDL_FIND)
#undef LONGPO_SDL_FIND
    return ok;
}

const SdlLibrary& Sdl() {
    const SdlLibrary* library = SdlLibrary::Get();
    if (!library) {
        // every backend checks before it is made; reaching this is a broken installation
        std::fputs("longpo: SDL2 (libSDL2-2.0.so.0) could not be loaded\n", stderr);
        std::exit(1);
    }
    return *library;
}

}  // namespace lp
