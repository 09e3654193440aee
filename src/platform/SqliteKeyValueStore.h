#pragma once
// The key-value store kept in an SQLite file. Each write is its own committed transaction in
// WAL mode with full syncing, so a write that has returned true survives the process being
// killed or the machine losing power; a write that fails answers false.
//
// A file SQLite reports as not a database or as malformed is moved aside untouched (renamed
// with a timestamp) and a fresh store takes its place. Any other trouble opening it (read-only,
// a full disk, an I/O error, a lock held past the timeout) leaves the file where it is: the run
// plays on a copy of its values in memory, the player is told, and the next start reads the
// file again.
#include <filesystem>
#include <memory>
#include <string>

#include "core/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lp {

class SqliteKeyValueStore : public KeyValueStore {
public:
    /// Opens or creates the store at `file`, making its directory if needed. `vfs` names an
    /// SQLite file system other than the default (tests inject faults through one).
    explicit SqliteKeyValueStore(std::filesystem::path file, std::string vfs = {});
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) override;
    bool SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    bool DeleteKey(const std::string& key) override;
    bool DeleteAll() override;

    const std::filesystem::path& file() const { return file_; }
    /// Where an unusable store file was moved when this one opened; empty when none was.
    const std::filesystem::path& setAsideFile() const { return setAsideFile_; }
    /// False when this run keeps its values in memory only (the file could not be opened, or
    /// not even a fresh one could be made).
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
    /// Keeps this run in memory; `copySaved` first reads what the file holds, if it can.
    void FallBackToMemory(bool copySaved);
    void CopySavedValues();
    bool CopyFrom(const std::string& name, int flags);
    std::string ImmutableUri() const;
    /// Whether an SQLite result code says the file itself is not a sound store.
    static bool IsDamage(int code);

    /// Runs the lookup for `key`; true with the row in `select_` (reset it after reading).
    bool FindRow(const std::string& key);
    bool RunWrite(sqlite3_stmt* statement, const std::string& key, const char* what);
    bool WriteFailed(const std::string& key, const char* what, const std::string& why);

    std::filesystem::path file_;
    std::filesystem::path setAsideFile_;
    std::string vfs_;
    bool durable_ = true;
    bool writeFailing_ = false;
    int lastCode_ = 0;  ///< SQLite's code for the last failed opening step
    sqlite3* db_ = nullptr;
    Statement select_, upsert_, remove_, removeAll_;
};

}  // namespace lp
