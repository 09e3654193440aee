#pragma once
// libcurl, opened with dlopen when the first web request is made. Most runs never make one,
// and the library with its TLS, LDAP and Kerberos dependencies was a third of every start-up.
// Only its header is used at build time: the functions come from the loaded library.
#include <curl/curl.h>

namespace lp {

class CurlLibrary {
public:
    /// The library, loaded and initialised on the first call; null (logged once) when it
    /// cannot be loaded, and every later call answers the same.
    static const CurlLibrary* Get();

    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;

private:
    CurlLibrary() = default;
    /// Opens the library and finds every function; false if anything is missing.
    bool Load();
};

}  // namespace lp
