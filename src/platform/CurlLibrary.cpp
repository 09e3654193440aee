/*
 * Loads libcurl at run time, fills one function pointer per listed name and initialises the
 * library, once per process.
 */
#include "platform/CurlLibrary.h"

#include "core/Log.h"
#include "platform/RuntimeLibrary.h"

namespace lp {

const CurlLibrary* CurlLibrary::Get() {
    static const CurlLibrary* loaded = [] {
        // Static as well, so the pointer handed out stays valid until the program ends.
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
    bool ok = true;
// Find stands before "&& ok" so that the search goes on after a miss. The entry easy_init looks up
// "curl_easy_init".
#define LONGPO_CURL_FIND(name) ok = library.Find("curl_" #name, name) && ok;
    LONGPO_CURL_FUNCTIONS(LONGPO_CURL_FIND)
#undef LONGPO_CURL_FIND
    if (ok && global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Error("网络库初始化失败");
        ok = false;
    }
    return ok;
}

}  // namespace lp
