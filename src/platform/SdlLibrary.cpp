#include "platform/SdlLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Log.h"

namespace lp {

namespace {
/// The names the shared library goes by (the SDL 2.0 ABI).
constexpr const char* kLibraryNames[] = {"libSDL2-2.0.so.0", "libSDL2-2.0.0.dylib", "libSDL2.so"};

/// The function `name` of the library, or null (logged).
void* Find(void* library, const char* name) {
    void* function = dlsym(library, name);
    if (!function) Log::Error(std::string("SDL 库缺少函数: ") + name);
    return function;
}
}  // namespace

const SdlLibrary* SdlLibrary::Get() {
    static const SdlLibrary* loaded = [] {
        static SdlLibrary library;
        return library.Load() ? &library : nullptr;
    }();
    return loaded;
}

bool SdlLibrary::Load() {
    void* library = nullptr;
    for (const char* name : kLibraryNames)
        if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
    if (!library) {
        Log::Error(std::string("SDL 库无法加载: ") + dlerror());
        return false;
    }
    // kept open for the life of the process: windows, textures and the audio thread live in it
    bool ok = true;
#define LONGPO_SDL_FIND(name)                                             \
    name = reinterpret_cast<decltype(name)>(Find(library, "SDL_" #name)); \
    ok = ok && name != nullptr;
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
