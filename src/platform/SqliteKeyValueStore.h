#pragma once
// The key-value store kept in an SQLite file. Each write is its own committed transaction in
// WAL mode with full syncing, so a write that has returned survives the process being killed
// or the machine losing power. A file that cannot be opened or is not a sound store is moved
// aside untouched (renamed with a timestamp) and a fresh store takes its place.
#include <filesystem>
#include <memory>
#include <string>

#include "core/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lp {

class SqliteKeyValueStore : public KeyValueStore {
public:
    /// Opens or creates the store at `file`, making its directory if needed.
    explicit SqliteKeyValueStore(std::filesystem::path file);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    const std::filesystem::path& file() const { return file_; }
    /// Where an unusable store file was moved when this one opened; empty when none was.
    const std::filesystem::path& setAsideFile() const { return setAsideFile_; }
    /// False when not even a fresh file could be made and the values live in memory only.
    bool isDurable() const { return durable_; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    bool OpenAt(const std::string& path, std::string& reason);
    bool IsSound(std::string& reason);
    bool Execute(const char* sql, std::string& reason);
    bool PrepareStatements(std::string& reason);
    void Close();
    void SetAside(const std::string& reason);
    void FallBackToMemory();

    /// Runs the lookup for `key`; true with the row in `select_` (reset it after reading).
    bool FindRow(const std::string& key);
    void RunWrite(sqlite3_stmt* statement, const std::string& key, const char* what);

    std::filesystem::path file_;
    std::filesystem::path setAsideFile_;
    bool durable_ = true;
    sqlite3* db_ = nullptr;
    Statement select_, upsert_, remove_, removeAll_;
};

}  // namespace lp
