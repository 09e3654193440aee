#pragma once
// libcurl, opened with dlopen when the first web request is made. Most runs never make one,
// and the library with its TLS, LDAP and Kerberos dependencies was a third of every start-up.
// Only its header is used at build time: the functions come from the loaded library.
#include <curl/curl.h>

// Every libcurl function the web client calls, by its name without the prefix.
// clang-format off
#define LONGPO_CURL_FUNCTIONS(X)                                                             \
    X(global_init) X(multi_init) X(multi_cleanup) X(multi_add_handle) X(multi_remove_handle) \
    X(multi_perform) X(multi_info_read) X(easy_init) X(easy_cleanup) X(easy_setopt)          \
    X(easy_getinfo) X(easy_strerror)
// clang-format on

namespace lp {

class CurlLibrary {
public:
    /// The library, loaded and initialised on the first call; null (logged once) when it
    /// cannot be loaded, and every later call answers the same.
    static const CurlLibrary* Get();

#define LONGPO_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
    LONGPO_CURL_FUNCTIONS(LONGPO_CURL_POINTER)
#undef LONGPO_CURL_POINTER

private:
    CurlLibrary() = default;
    /// Opens the library and finds every function; false if anything is missing.
    bool Load();
};

}  // namespace lp
