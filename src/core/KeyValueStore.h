#pragma once
// The persistent key-value store the game saves into. Every write is durable when it returns
// true; a write that could not be stored answers false and leaves the old value.
#include <memory>
#include <string>
#include <vector>

namespace lp {

/// What the player is told about saving (the game shows each as a short toast).
enum class StoreNotice {
    RunningOnMemory,  ///< the save could not be opened: this run is kept in memory only
    WriteFailed,      ///< progress just made could not be written
};

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual bool SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual bool DeleteKey(const std::string& key) = 0;
    virtual bool DeleteAll() = 0;

    /// The store the game uses; a memory store until the app installs a durable one.
    static KeyValueStore& Ins();
    static void Install(std::unique_ptr<KeyValueStore> store);

    /// The notices raised since the last call, oldest first; the same notice twice in a row
    /// is kept once.
    static std::vector<StoreNotice> TakeNotices();

protected:
    static void Raise(StoreNotice notice);
};

}  // namespace lp
