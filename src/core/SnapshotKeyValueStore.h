#pragma once
// A store in front of another that remembers how it found every key the game touched (its value
// then, or that it did not exist). The replay recorder writes that into the replay, so the replay
// starts from the same saved state without carrying the whole save.
#include <map>
#include <memory>

#include "core/KeyValueStore.h"
#include "core/ReplayLog.h"

namespace lp {

class SnapshotKeyValueStore : public KeyValueStore {
public:
    explicit SnapshotKeyValueStore(std::unique_ptr<KeyValueStore> inner);

    int GetInt(const std::string& key, int defaultValue = 0) override;
    bool SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    bool DeleteKey(const std::string& key) override;
    bool DeleteAll() override;

    /// Every key touched so far, as it was before the game first touched it.
    const std::map<std::string, ReplayStoredValue>& firstSeen() const { return firstSeen_; }

private:
    void Remember(const std::string& key);

    std::unique_ptr<KeyValueStore> inner_;
    std::map<std::string, ReplayStoredValue> firstSeen_;
    bool wiped_ = false;  ///< after DeleteAll every untouched key starts out absent
};

}  // namespace lp
