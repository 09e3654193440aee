/*
 * Each call that names a key passes through Remember before it reaches inner_, so the record is
 * taken ahead of the first write. Values are always read from inner_; only the first-touch record
 * is kept here.
 */
#include "core/SnapshotKeyValueStore.h"

namespace lp {

SnapshotKeyValueStore::SnapshotKeyValueStore(std::unique_ptr<KeyValueStore> inner)
    : inner_(std::move(inner)) {}

void SnapshotKeyValueStore::Remember(const std::string& key) {
    // The first record stands: a later write must not replace what was found at the start, and a
    // key recorded as absent stays absent.
    if (firstSeen_.count(key)) return;
    if (wiped_ || !inner_->HasKey(key)) {
        firstSeen_[key] = std::monostate{};
        return;
    }
    // The store interface has no type query: an int reads the same whatever the default.
    int a = inner_->GetInt(key, 0), b = inner_->GetInt(key, 1);
    // A stored 5 reads as 5 both times and is kept as an int. Different answers mean the defaults
    // 0 and 1 came through, so the value is taken as a string.
    if (a == b)
        firstSeen_[key] = a;
    else
        firstSeen_[key] = inner_->GetString(key);
}

int SnapshotKeyValueStore::GetInt(const std::string& key, int defaultValue) {
    Remember(key);
    return inner_->GetInt(key, defaultValue);
}
bool SnapshotKeyValueStore::SetInt(const std::string& key, int value) {
    Remember(key);
    return inner_->SetInt(key, value);
}
std::string SnapshotKeyValueStore::GetString(const std::string& key,
                                             const std::string& defaultValue) {
    Remember(key);
    return inner_->GetString(key, defaultValue);
}
bool SnapshotKeyValueStore::SetString(const std::string& key, const std::string& value) {
    Remember(key);
    return inner_->SetString(key, value);
}
bool SnapshotKeyValueStore::HasKey(const std::string& key) {
    Remember(key);
    return inner_->HasKey(key);
}
bool SnapshotKeyValueStore::DeleteKey(const std::string& key) {
    Remember(key);
    return inner_->DeleteKey(key);
}
bool SnapshotKeyValueStore::DeleteAll() {
    wiped_ = true;
    return inner_->DeleteAll();
}

}  // namespace lp
