/*
 * Holds the store the whole game shares, the queue of notices about saving, and the in-memory
 * store that serves until another is installed. Both shared objects are local statics, built on
 * first use. The memory store keeps one map whose values are either an int or a string, and its
 * writes and deletes always report success.
 */
#include "core/MemoryKeyValueStore.h"

#include <utility>

namespace lp {

namespace {
std::unique_ptr<KeyValueStore>& InstalledStore() {
    static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
    return store;
}
}  // namespace

KeyValueStore& KeyValueStore::Ins() {
    return *InstalledStore();
}

void KeyValueStore::Install(std::unique_ptr<KeyValueStore> store) {
    // The previous store is destroyed here, so references from an earlier Ins() end with it, and
    // its values are not carried over. The new store must not be null, since Ins() dereferences
    // it.
    InstalledStore() = std::move(store);
}

namespace {
std::vector<StoreNotice>& PendingNotices() {
    static std::vector<StoreNotice> pending;
    return pending;
}
}  // namespace

std::vector<StoreNotice> KeyValueStore::TakeNotices() {
    // Hands over the queue and leaves an empty one, so a notice is reported once.
    return std::exchange(PendingNotices(), {});
}

void KeyValueStore::Raise(StoreNotice notice) {
    auto& pending = PendingNotices();
    // Compares with the last notice alone: A, A is kept as A, but A, B, A stays three entries.
    if (pending.empty() || pending.back() != notice) pending.push_back(notice);
}

// A value stored as the other type reads as the default, as on the devices.
int MemoryKeyValueStore::GetInt(const std::string& key, int defaultValue) {
    auto it = values_.find(key);
    // The type check must come first, as std::get throws when the variant holds the other type.
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return defaultValue;
    return std::get<int>(it->second);
}

bool MemoryKeyValueStore::SetInt(const std::string& key, int value) {
    // Replaces a string held under the same key, after which GetString answers its default.
    values_[key] = value;
    return true;
}

std::string MemoryKeyValueStore::GetString(const std::string& key,
                                           const std::string& defaultValue) {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second))
        return defaultValue;
    return std::get<std::string>(it->second);
}

bool MemoryKeyValueStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    return true;
}

bool MemoryKeyValueStore::HasKey(const std::string& key) {
    // True for either type, so GetInt can still answer its default for a key that exists.
    return values_.count(key) > 0;
}
bool MemoryKeyValueStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    return true;
}
bool MemoryKeyValueStore::DeleteAll() {
    values_.clear();
    return true;
}

}  // namespace lp
