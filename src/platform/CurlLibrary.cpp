#include "platform/CurlLibrary.h"

#include "core/Log.h"
#include "platform/RuntimeLibrary.h"

namespace lp {

const CurlLibrary* CurlLibrary::Get() {
    static const CurlLibrary* loaded = [] {
        static CurlLibrary library;
        return library.Load() ? &library : nullptr;
    }();
    return loaded;
}

bool CurlLibrary::Load() {
    // the names the shared library goes by (the ABI has been version 4 since 2006)
    const RuntimeLibrary library(
        {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.4.dylib", "libcurl.so"}, "网络库");
    if (!library.loaded()) return false;
    bool ok = library.Find("curl_global_init", global_init);
    ok = library.Find("curl_multi_init", multi_init) && ok;
    ok = library.Find("curl_multi_cleanup", multi_cleanup) && ok;
    ok = library.Find("curl_multi_add_handle", multi_add_handle) && ok;
    ok = library.Find("curl_multi_remove_handle", multi_remove_handle) && ok;
    ok = library.Find("curl_multi_perform", multi_perform) && ok;
    ok = library.Find("curl_multi_info_read", multi_info_read) && ok;
    ok = library.Find("curl_easy_init", easy_init) && ok;
    ok = library.Find("curl_easy_cleanup", easy_cleanup) && ok;
    ok = library.Find("curl_easy_setopt", easy_setopt) && ok;
    ok = library.Find("curl_easy_getinfo", easy_getinfo) && ok;
    ok = library.Find("curl_easy_strerror", easy_strerror) && ok;
    if (ok && global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Error("网络库初始化失败");
        ok = false;
    }
    return ok;
}

}  // namespace lp
