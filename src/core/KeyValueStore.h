#pragma once
// The persistent key-value store the game saves into. Every write is durable when it returns.
#include <memory>
#include <string>

namespace lp {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    /// The store the game uses; a memory store until the app installs a durable one.
    static KeyValueStore& Ins();
    static void Install(std::unique_ptr<KeyValueStore> store);
};

}  // namespace lp
