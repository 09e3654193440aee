#include "platform/TtfLibrary.h"

#include <dlfcn.h>

#include <string>

#include "core/Log.h"

namespace lp {

namespace {
/// The names the shared library goes by (the SDL2_ttf 2.0 ABI).
constexpr const char* kLibraryNames[] = {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf-2.0.0.dylib",
                                         "libSDL2_ttf.so"};

template <class F>
bool Find(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(library, name));
    if (!out) Log::Error(std::string("字体库缺少函数: ") + name);
    return out != nullptr;
}
}  // namespace

const TtfLibrary* TtfLibrary::Get() {
    static const TtfLibrary* loaded = [] {
        static TtfLibrary library;
        return library.Load() ? &library : nullptr;
    }();
    return loaded;
}

bool TtfLibrary::Load() {
    void* library = nullptr;
    for (const char* name : kLibraryNames)
        if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
    if (!library) {
        Log::Error(std::string("字体库无法加载: ") + dlerror());
        return false;
    }
    // kept open for the life of the process: fonts and their glyph caches live in it
    bool ok = Find(library, "TTF_Init", Init);
    ok = Find(library, "TTF_Quit", Quit) && ok;
    ok = Find(library, "TTF_OpenFontRW", OpenFontRW) && ok;
    ok = Find(library, "TTF_CloseFont", CloseFont) && ok;
    ok = Find(library, "TTF_SetFontOutline", SetFontOutline) && ok;
    ok = Find(library, "TTF_SizeUTF8", SizeUTF8) && ok;
    ok = Find(library, "TTF_FontLineSkip", FontLineSkip) && ok;
    ok = Find(library, "TTF_RenderUTF8_Blended", RenderUTF8_Blended) && ok;
    return ok;
}

}  // namespace lp
