#pragma once
// A store kept in memory only: tests and headless runs that must not touch the disk.
#include <map>
#include <variant>

#include "core/KeyValueStore.h"

namespace lp {

class MemoryKeyValueStore : public KeyValueStore {
public:
    int GetInt(const std::string& key, int defaultValue = 0) override;
    bool SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    bool DeleteKey(const std::string& key) override;
    bool DeleteAll() override;

    /// Every stored value by key (a run's saved state, for determinism checks).
    const std::map<std::string, std::variant<int, std::string>>& values() const { return values_; }

private:
    std::map<std::string, std::variant<int, std::string>> values_;
};

}  // namespace lp
