#pragma once
// The save in the browser: the page's local storage, which survives reloads and restarts of the
// browser. Values are kept as text with their type in front ("i:12", "s:…"), so an int and a
// string of the same key read as they do on the desktop (the other type reads as the default).
#include "core/KeyValueStore.h"

namespace lp {

class LocalStorageKeyValueStore : public KeyValueStore {
public:
    int GetInt(const std::string& key, int defaultValue = 0) override;
    bool SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    bool DeleteKey(const std::string& key) override;
    bool DeleteAll() override;

private:
    /// The stored text of a key ("i:…" or "s:…"), or false when there is none.
    static bool Read(const std::string& key, std::string& out);
};

}  // namespace lp
