#include "platform/CurlLibrary.h"

#include <dlfcn.h>

#include <string>

#include "core/Log.h"

namespace lp {

namespace {
/// The names the shared library goes by (the ABI has been version 4 since 2006).
constexpr const char* kLibraryNames[] = {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.4.dylib",
                                         "libcurl.so"};

template <class F>
bool Find(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(library, name));
    if (!out) Log::Error(std::string("网络库缺少函数: ") + name);
    return out != nullptr;
}
}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    static const CurlLibrary* loaded = [] {
        static CurlLibrary library;
        return library.Load() ? &library : nullptr;
    }();
    return loaded;
}

bool CurlLibrary::Load() {
    void* library = nullptr;
    for (const char* name : kLibraryNames)
        if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
    if (!library) {
        Log::Error(std::string("网络库无法加载: ") + dlerror());
        return false;
    }
    // kept open for the life of the process: transfers and their callbacks live in it
    bool ok = Find(library, "curl_global_init", global_init);
    ok = Find(library, "curl_multi_init", multi_init) && ok;
    ok = Find(library, "curl_multi_cleanup", multi_cleanup) && ok;
    ok = Find(library, "curl_multi_add_handle", multi_add_handle) && ok;
    ok = Find(library, "curl_multi_remove_handle", multi_remove_handle) && ok;
    ok = Find(library, "curl_multi_perform", multi_perform) && ok;
    ok = Find(library, "curl_multi_info_read", multi_info_read) && ok;
    ok = Find(library, "curl_easy_init", easy_init) && ok;
    ok = Find(library, "curl_easy_cleanup", easy_cleanup) && ok;
    ok = Find(library, "curl_easy_setopt", easy_setopt) && ok;
    ok = Find(library, "curl_easy_getinfo", easy_getinfo) && ok;
    ok = Find(library, "curl_easy_strerror", easy_strerror) && ok;
    if (ok && global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Error("网络库初始化失败");
        ok = false;
    }
    return ok;
}

}  // namespace lp
