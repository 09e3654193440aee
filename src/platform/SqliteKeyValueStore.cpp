#include "platform/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <system_error>

#include "core/Clock.h"
#include "core/Log.h"

namespace lp {

namespace {
// No declared type on `value`: SQLite keeps integers as integers and text as text, which is
// how a value stored as the other type is told apart.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM kv WHERE key = ?1";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)";
constexpr const char* kDelete = "DELETE FROM kv WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM kv";
constexpr int kBusyTimeoutMs = 2000;
// Files SQLite keeps beside the store; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Clears a statement when the reading or writing code leaves, whatever path it takes.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

bool BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8) == SQLITE_OK;
}

std::string TimestampSuffix() {
    DateTime t = Clock::FromEpochSeconds(Clock::UtcSeconds());
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, ".bad-%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return buffer;
}

std::filesystem::path UnusedAsideName(const std::filesystem::path& file) {
    std::string base = file.string() + TimestampSuffix();
    std::filesystem::path candidate = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(candidate, ec) || ec; ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}
}  // namespace

void SqliteKeyValueStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::string reason;
    if (OpenAt(file_.string(), reason)) return;
    Close();
    SetAside(reason);
    if (OpenAt(file_.string(), reason)) return;
    Log::Error("新存档也无法创建，本次的存档只在内存中：" + file_.string() + "（" + reason + "）");
    Close();
    FallBackToMemory();
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    Close();
}

bool SqliteKeyValueStore::OpenAt(const std::string& path, std::string& reason) {
    int rc =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (sqlite3_db_readonly(db_, "main") == 1) {
        reason = "文件只读";
        return false;
    }
    // The check reads only, so a bad file is still untouched when it is moved aside.
    return IsSound(reason) && Execute("PRAGMA journal_mode=WAL", reason) &&
           Execute("PRAGMA synchronous=FULL", reason) && Execute(kCreateTable, reason) &&
           PrepareStatements(reason);
}

bool SqliteKeyValueStore::IsSound(std::string& reason) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &raw, nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(db_);
        return false;
    }
    Statement check(raw);
    if (sqlite3_step(check.get()) != SQLITE_ROW) {
        reason = sqlite3_errmsg(db_);
        return false;
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string text = verdict ? verdict : "quick_check failed";
    if (text == "ok") return true;
    // One log line: the findings joined, and only the first few.
    std::replace(text.begin(), text.end(), '\n', ' ');
    reason = text.substr(0, 160);
    return false;
}

bool SqliteKeyValueStore::Execute(const char* sql, std::string& reason) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    reason = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

bool SqliteKeyValueStore::PrepareStatements(std::string& reason) {
    auto prepare = [&](const char* sql, Statement& into) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK) {
            reason = sqlite3_errmsg(db_);
            return false;
        }
        into.reset(raw);
        return true;
    };
    return prepare(kSelect, select_) && prepare(kUpsert, upsert_) && prepare(kDelete, remove_) &&
           prepare(kDeleteAll, removeAll_);
}

void SqliteKeyValueStore::Close() {
    select_.reset();
    upsert_.reset();
    remove_.reset();
    removeAll_.reset();
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqliteKeyValueStore::SetAside(const std::string& reason) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        Log::Error("存档文件无法创建：" + file_.string() + "（" + reason + "）");
        return;
    }
    std::filesystem::path aside = UnusedAsideName(file_);
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        Log::Error("存档文件无法打开，也无法移到一旁：" + file_.string() + "（" + reason + "；" +
                   ec.message() + "）");
        return;
    }
    for (const char* companion : kCompanions) {
        std::filesystem::path from = file_.string() + companion;
        if (std::filesystem::exists(from, ec))
            std::filesystem::rename(from, aside.string() + companion, ec);
    }
    setAsideFile_ = aside;
    Log::Error("存档文件无法打开，已原样移到 " + aside.string() + "，改用新的存档（" + reason +
               "）");
}

void SqliteKeyValueStore::FallBackToMemory() {
    durable_ = false;
    std::string reason;
    if (!OpenAt(":memory:", reason)) Log::Error("内存存档也无法打开：" + reason);
}

bool SqliteKeyValueStore::FindRow(const std::string& key) {
    if (!select_) return false;
    if (!BindText(select_.get(), 1, key)) return false;
    int rc = sqlite3_step(select_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Log::Error("存档读取失败：" + key + "（" + sqlite3_errmsg(db_) + "）");
    return false;
}

int SqliteKeyValueStore::GetInt(const std::string& key, int defaultValue) {
    if (!select_) return defaultValue;
    ResetOnExit reset(select_.get());
    if (!FindRow(key) || sqlite3_column_type(select_.get(), 0) != SQLITE_INTEGER)
        return defaultValue;
    sqlite3_int64 value = sqlite3_column_int64(select_.get(), 0);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        Log::Warning("存档中的整数超出范围：" + key);
        return defaultValue;
    }
    return static_cast<int>(value);
}

std::string SqliteKeyValueStore::GetString(const std::string& key,
                                           const std::string& defaultValue) {
    if (!select_) return defaultValue;
    ResetOnExit reset(select_.get());
    if (!FindRow(key) || sqlite3_column_type(select_.get(), 0) != SQLITE_TEXT) return defaultValue;
    const auto* text = static_cast<const char*>(sqlite3_column_blob(select_.get(), 0));
    int size = sqlite3_column_bytes(select_.get(), 0);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

bool SqliteKeyValueStore::HasKey(const std::string& key) {
    if (!select_) return false;
    ResetOnExit reset(select_.get());
    return FindRow(key);
}

void SqliteKeyValueStore::RunWrite(sqlite3_stmt* statement, const std::string& key,
                                   const char* what) {
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE)
        Log::Error(std::string("存档") + what + "失败：" + key + "（" + sqlite3_errmsg(db_) + "）");
}

void SqliteKeyValueStore::SetInt(const std::string& key, int value) {
    if (!upsert_) return;
    ResetOnExit reset(upsert_.get());
    if (!BindText(upsert_.get(), 1, key) ||
        sqlite3_bind_int64(upsert_.get(), 2, value) != SQLITE_OK)
        return Log::Error("存档写入失败：" + key);
    RunWrite(upsert_.get(), key, "写入");
}

void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    if (!upsert_) return;
    ResetOnExit reset(upsert_.get());
    if (!BindText(upsert_.get(), 1, key) || !BindText(upsert_.get(), 2, value))
        return Log::Error("存档写入失败：" + key);
    RunWrite(upsert_.get(), key, "写入");
}

void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    if (!remove_) return;
    ResetOnExit reset(remove_.get());
    if (!BindText(remove_.get(), 1, key)) return Log::Error("存档删除失败：" + key);
    RunWrite(remove_.get(), key, "删除");
}

void SqliteKeyValueStore::DeleteAll() {
    if (!removeAll_) return;
    ResetOnExit reset(removeAll_.get());
    RunWrite(removeAll_.get(), "*", "清空");
}

}  // namespace lp
