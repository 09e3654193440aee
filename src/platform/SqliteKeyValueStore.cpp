/*
 * Stores integers and text in one SQLite table and runs each read or write through a statement
 * prepared when the store opens. The constructor picks one of three outcomes: the file itself, a
 * fresh file after damage, or a database in memory. A failed opening step leaves its code in
 * lastCode_, which makes that choice, and its wording in reason for the log. Later calls share the
 * prepared statements, so each call resets the one it used; where a statement is null, reads give
 * the default and writes report failure.
 */
#include "platform/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <system_error>
#include <utility>

#include "core/Clock.h"
#include "core/Log.h"

namespace lp {

namespace {
// No declared type on `value`: SQLite keeps integers as integers and text as text, which is
// how a value stored as the other type is told apart.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM kv WHERE key = ?1";
// Replacing the row replaces the type of its value too: after SetString on a key that held an
// integer, GetInt answers its default.
constexpr const char* kUpsert = "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)";
constexpr const char* kDelete = "DELETE FROM kv WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM kv";
// How long SQLite waits on another connection's lock before it reports busy, which IsDamage does
// not count as damage.
constexpr int kBusyTimeoutMs = 2000;
// Files SQLite keeps beside the store; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Clears a statement when the reading or writing code leaves, whatever path it takes.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    // A SELECT left on its row keeps a read transaction open, and binding to a statement in
    // mid-run fails. A reset keeps the bindings, so they are cleared separately.
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

// Indexes start at 1. The explicit length keeps embedded zero bytes, and SQLITE_TRANSIENT has
// SQLite take its own copy, so `text` need not outlive the call.
bool BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8) == SQLITE_OK;
}

// Year 2024, month 3, day 5 at 07:08:09 gives ".bad-20240305-070809", 20 characters and well
// within the buffer.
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
    // Two files set aside within one second would share a name, and a rename can replace an
    // existing file, so later ones get "-2", "-3" and so on. A lookup error counts as a taken
    // name.
    for (int n = 2; std::filesystem::exists(candidate, ec) || ec; ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}
}  // namespace

void SqliteKeyValueStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file, std::string vfs)
    : file_(std::move(file)), vfs_(std::move(vfs)) {
    std::error_code ec;
    // The error is not examined here: without the directory, OpenAt fails and supplies the reason.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    // A directory where the file belongs holds no save: it goes aside like a damaged file.
    if (std::filesystem::is_directory(file_, ec)) SetAside("存档位置是一个文件夹");
    std::string reason;
    if (OpenAt(file_.string(), reason)) return;
    // A failed opening can still leave a handle and statements behind; they are released before
    // SetAside renames the file. lastCode_ survives this.
    Close();
    if (!IsDamage(lastCode_)) {
        // Read-only, full, locked or failing for now: the save stays exactly where it is and
        // is read again at the next start; this run plays on a copy in memory.
        Log::Error("存档暂时无法打开，文件保持原样，本次游戏只存在内存中：" + file_.string() +
                   "（" + reason + "）");
        FallBackToMemory(true);
        return;
    }
    SetAside(reason);
    // If the rename failed, the damaged file is still at this path, fails again and the run goes
    // to memory.
    if (OpenAt(file_.string(), reason)) return;
    Log::Error("新存档也无法创建，本次的存档只在内存中：" + file_.string() + "（" + reason + "）");
    Close();
    FallBackToMemory(false);
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    Close();
}

// Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
// 0xff is 11, SQLITE_CORRUPT.
bool SqliteKeyValueStore::IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Order matters: the soundness check precedes anything that writes, and the table must exist
// before statements naming it can be prepared. On failure db_ and any statements already made stay
// set until Close.
bool SqliteKeyValueStore::OpenAt(const std::string& path, std::string& reason) {
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             vfs_.empty() ? nullptr : vfs_.c_str());
    if (rc != SQLITE_OK) {
        lastCode_ = db_ ? sqlite3_extended_errcode(db_) : rc;
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // SQLite may open a write-protected file read-only although writing was asked for, so a
    // successful open does not prove that values can be saved.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        lastCode_ = SQLITE_READONLY;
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
        lastCode_ = sqlite3_extended_errcode(db_);
        reason = sqlite3_errmsg(db_);
        return false;
    }
    Statement check(raw);
    if (sqlite3_step(check.get()) != SQLITE_ROW) {
        lastCode_ = sqlite3_extended_errcode(db_);
        reason = sqlite3_errmsg(db_);
        return false;
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string text = verdict ? verdict : "quick_check failed";
    if (text == "ok") return true;
    // A check that finds faults still runs without an SQLite error, so the code is set by hand;
    // IsDamage then sends the file aside.
    lastCode_ = SQLITE_CORRUPT;
    // One log line: the findings joined, and only the first few.
    std::replace(text.begin(), text.end(), '\n', ' ');
    reason = text.substr(0, 160);
    return false;
}

bool SqliteKeyValueStore::Execute(const char* sql, std::string& reason) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    lastCode_ = sqlite3_extended_errcode(db_);
    // The message is copied into `reason` before it is freed; sqlite3_free accepts null.
    reason = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

bool SqliteKeyValueStore::PrepareStatements(std::string& reason) {
    auto prepare = [&](const char* sql, Statement& into) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
            SQLITE_OK) {
            lastCode_ = sqlite3_extended_errcode(db_);
            reason = sqlite3_errmsg(db_);
            return false;
        }
        into.reset(raw);
        return true;
    };
    return prepare(kSelect, select_) && prepare(kUpsert, upsert_) && prepare(kDelete, remove_) &&
           prepare(kDeleteAll, removeAll_);
}

// Statements go first, because sqlite3_close_v2 keeps a connection alive while any remain. Nulling
// db_ lets the destructor call this again after the constructor has.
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
    // The -wal file can hold commits not yet in the main file, and SQLite finds it by name. Giving
    // it the same new stem keeps the pair together and leaves no old log beside the fresh store.
    for (const char* companion : kCompanions) {
        std::filesystem::path from = file_.string() + companion;
        if (std::filesystem::exists(from, ec))
            std::filesystem::rename(from, aside.string() + companion, ec);
    }
    setAsideFile_ = aside;
    Log::Error("存档文件无法打开，已原样移到 " + aside.string() + "，改用新的存档（" + reason +
               "）");
}

void SqliteKeyValueStore::FallBackToMemory(bool copySaved) {
    durable_ = false;
    Raise(StoreNotice::RunningOnMemory);
    std::string reason;
    const std::string vfs = std::exchange(vfs_, {});  // memory needs no file system
    // OpenAt serves here unchanged: a memory database keeps its own journal mode when asked for
    // WAL, without an error.
    if (!OpenAt(":memory:", reason)) return Log::Error("内存存档也无法打开：" + reason);
    // Put back before copying, since CopyFrom reads the saved file through the same file system.
    vfs_ = vfs;
    if (copySaved) CopySavedValues();
}

bool SqliteKeyValueStore::CopyFrom(const std::string& name, int flags) {
    sqlite3* saved = nullptr;
    bool copied = false;
    sqlite3_stmt* raw = nullptr;
    const int opened =
        sqlite3_open_v2(name.c_str(), &saved, flags, vfs_.empty() ? nullptr : vfs_.c_str());
    if (opened == SQLITE_OK) sqlite3_busy_timeout(saved, kBusyTimeoutMs);
    if (opened == SQLITE_OK &&
        sqlite3_prepare_v2(saved, "SELECT key, value FROM kv", -1, &raw, nullptr) == SQLITE_OK) {
        Statement rows(raw);
        int count = 0, rc = 0;
        while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
            ResetOnExit reset(upsert_.get());
            // Binding the column's value directly carries its type across, so integers and text
            // stay distinguishable in the copy.
            sqlite3_bind_value(upsert_.get(), 1, sqlite3_column_value(rows.get(), 0));
            sqlite3_bind_value(upsert_.get(), 2, sqlite3_column_value(rows.get(), 1));
            count += sqlite3_step(upsert_.get()) == SQLITE_DONE;
        }
        // A partial copy counts: three rows and then an error is a success, as is an empty table
        // read to its end. An error before the first row answers false, and the caller tries
        // another way.
        copied = rc == SQLITE_DONE || count > 0;
        if (copied) Log::Info("本次游戏读取了存档中的 " + std::to_string(count) + " 项数据");
    }
    sqlite3_close_v2(saved);
    return copied;
}

std::string SqliteKeyValueStore::ImmutableUri() const {
    // A read-only folder cannot take the files a shared reader makes: read the file as it
    // lies, which is what a cleanly closed store holds.
    std::string uri = "file:";
    // These characters would be read as URI syntax: "a#1.db" becomes "file:a%231.db?immutable=1".
    // Taking bytes as unsigned keeps UTF-8 bytes above 0x7f from passing as control characters.
    for (unsigned char c : file_.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?immutable=1";
}

void SqliteKeyValueStore::CopySavedValues() {
    std::error_code ec;
    if (!upsert_ || !std::filesystem::is_regular_file(file_, ec)) return;
    // The ordinary read comes first because an immutable one ignores the -wal file and would miss
    // commits still held there.
    if (CopyFrom(file_.string(), SQLITE_OPEN_READONLY)) return;
    if (CopyFrom(ImmutableUri(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) return;
    Log::Error("存档暂时无法读取，本次游戏从空白开始：" + file_.string());
}

// False means either no such key or a failed lookup. Nothing is reset here, so callers set up
// ResetOnExit beforehand.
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
    // SQLite integers have 64 bits: 2147483648 would not fit a 32-bit int, so the default is
    // returned instead of a wrapped number.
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
    // The pointer belongs to the statement and lapses at reset; the returned string is built
    // before `reset` is destroyed. A stored empty text gives an empty string, not the default.
    const auto* text = static_cast<const char*>(sqlite3_column_blob(select_.get(), 0));
    int size = sqlite3_column_bytes(select_.get(), 0);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

bool SqliteKeyValueStore::HasKey(const std::string& key) {
    if (!select_) return false;
    ResetOnExit reset(select_.get());
    return FindRow(key);
}

// With no transaction open around it, SQLITE_DONE means the write has committed. Success also
// rearms the player's notice for the next failure.
bool SqliteKeyValueStore::RunWrite(sqlite3_stmt* statement, const std::string& key,
                                   const char* what) {
    if (sqlite3_step(statement) == SQLITE_DONE) {
        writeFailing_ = false;
        return true;
    }
    return WriteFailed(key, what, sqlite3_errmsg(db_));
}

bool SqliteKeyValueStore::WriteFailed(const std::string& key, const char* what,
                                      const std::string& why) {
    Log::Error(std::string("存档") + what + "失败：" + key + "（" + why + "）");
    // The player hears of it once for a run of failures (a full disk fails every write).
    if (!writeFailing_) Raise(StoreNotice::WriteFailed);
    writeFailing_ = true;
    return false;
}

bool SqliteKeyValueStore::SetInt(const std::string& key, int value) {
    if (!upsert_) return WriteFailed(key, "写入", "存档未打开");
    ResetOnExit reset(upsert_.get());
    if (!BindText(upsert_.get(), 1, key) ||
        sqlite3_bind_int64(upsert_.get(), 2, value) != SQLITE_OK)
        return WriteFailed(key, "写入", sqlite3_errmsg(db_));
    return RunWrite(upsert_.get(), key, "写入");
}

bool SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    if (!upsert_) return WriteFailed(key, "写入", "存档未打开");
    ResetOnExit reset(upsert_.get());
    if (!BindText(upsert_.get(), 1, key) || !BindText(upsert_.get(), 2, value))
        return WriteFailed(key, "写入", sqlite3_errmsg(db_));
    return RunWrite(upsert_.get(), key, "写入");
}

// Deleting a key that is absent also answers true, since a DELETE matching no row still finishes
// normally.
bool SqliteKeyValueStore::DeleteKey(const std::string& key) {
    if (!remove_) return WriteFailed(key, "删除", "存档未打开");
    ResetOnExit reset(remove_.get());
    if (!BindText(remove_.get(), 1, key)) return WriteFailed(key, "删除", sqlite3_errmsg(db_));
    return RunWrite(remove_.get(), key, "删除");
}

bool SqliteKeyValueStore::DeleteAll() {
    if (!removeAll_) return WriteFailed("*", "清空", "存档未打开");
    ResetOnExit reset(removeAll_.get());
    // The "*" only fills the key's place in the log.
    return RunWrite(removeAll_.get(), "*", "清空");
}

}  // namespace lp
