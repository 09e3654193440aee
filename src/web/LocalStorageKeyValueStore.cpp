/*
 * Stores each value in the page's local storage as text with a two-character type prefix. The
 * setters add the prefix, and the getters go through Read and check it before using the rest.
 */
#include "web/LocalStorageKeyValueStore.h"

#include <charconv>
#include <cstdlib>

#include "web/WebJs.h"

namespace lp {

bool LocalStorageKeyValueStore::Read(const std::string& key, std::string& out) {
    char* value = lp_store_get(key.c_str());
    if (!value) return false;
    // The page's string is copied first and then freed, since this side owns it.
    out = value;
    std::free(value);
    return true;
}

int LocalStorageKeyValueStore::GetInt(const std::string& key, int defaultValue) {
    std::string v;
    if (!Read(key, v) || v.rfind("i:", 0) != 0) return defaultValue;
    int n = 0;
    auto [end, ec] = std::from_chars(v.data() + 2, v.data() + v.size(), n);
    // The number must fill the whole rest of the text: "i:12" gives 12, while "i:12x", "i:" or a
    // value too large for int gives the default.
    return ec == std::errc() && end == v.data() + v.size() ? n : defaultValue;
}

bool LocalStorageKeyValueStore::SetInt(const std::string& key, int value) {
    return lp_store_set(key.c_str(), ("i:" + std::to_string(value)).c_str()) != 0;
}

std::string LocalStorageKeyValueStore::GetString(const std::string& key,
                                                 const std::string& defaultValue) {
    std::string v;
    if (!Read(key, v) || v.rfind("s:", 0) != 0) return defaultValue;
    return v.substr(2);
}

bool LocalStorageKeyValueStore::SetString(const std::string& key, const std::string& value) {
    return lp_store_set(key.c_str(), ("s:" + value).c_str()) != 0;
}

bool LocalStorageKeyValueStore::HasKey(const std::string& key) {
    std::string v;
    // A key counts as present whatever its type, even when the getter of the other type would
    // return its default.
    return Read(key, v);
}

bool LocalStorageKeyValueStore::DeleteKey(const std::string& key) {
    lp_store_delete(key.c_str());
    return true;
}

bool LocalStorageKeyValueStore::DeleteAll() {
    lp_store_clear();
    return true;
}

}  // namespace lp
