// The SQLite store: the same answers as the memory store, everything back after a reopen,
// unusable files set aside untouched, and no returned write lost when the process is killed.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/MemoryKeyValueStore.h"
#include "helpers/ScratchDirectory.h"
#include "platform/SqliteKeyValueStore.h"

namespace lp {
namespace {

using namespace std::string_literals;

// Keys come from outside the code (names built from levels, dates, server values): quotes,
// SQL, empty text, CJK and embedded NULs must all be plain keys.
const std::vector<std::string> kAwkwardKeys = {
    "Gold", "", "it's", "'; DROP TABLE kv; --", "金币_3", "a\0b"s, "a", "A", "key with spaces",
};

// ---- The store contract, run on both stores so the SQLite one answers like the memory one.

class StoreContractTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (std::string(GetParam()) == "memory")
            store_ = std::make_unique<MemoryKeyValueStore>();
        else
            store_ = std::make_unique<SqliteKeyValueStore>(dir_ / "longpo.db");
    }
    ScratchDirectory dir_;
    // Declared after dir_, so it is destroyed first and the SQLite file is closed before its
    // folder's owner goes. Every test gets a new fixture and with it an empty store.
    std::unique_ptr<KeyValueStore> store_;
};

TEST_P(StoreContractTest, IntsAndStringsRoundTripAndOverwrite) {
    KeyValueStore& s = *store_;
    // The default 77 is not in the list, so a value that was not stored cannot pass for one that
    // was.
    for (int value : {0, 1, -1, INT_MAX, INT_MIN}) {
        s.SetInt("n", value);
        EXPECT_EQ(s.GetInt("n", 77), value);
    }
    // The s suffix keeps the full length: "nul\0inside"s has 10 characters, where a plain literal
    // would end at the NUL after 3.
    for (const std::string& value : {"x"s, ""s, "珑珀 Longpo"s, "nul\0inside"s, "[1,0,-1]"s}) {
        s.SetString("t", value);
        EXPECT_EQ(s.GetString("t", "default"), value);
    }
    // All keys are written before the first is read, so keys that the store mixed up would show.
    // If "a\0b" (index 5) were cut to "a" (index 6), reading it would give 60 instead of 50.
    for (size_t i = 0; i < kAwkwardKeys.size(); ++i) s.SetInt(kAwkwardKeys[i], int(i) * 10);
    for (size_t i = 0; i < kAwkwardKeys.size(); ++i)
        EXPECT_EQ(s.GetInt(kAwkwardKeys[i], -5), int(i) * 10) << i;
}

TEST_P(StoreContractTest, MissingAndOtherTypeValuesReadAsTheDefault) {
    KeyValueStore& s = *store_;
    EXPECT_EQ(s.GetInt("absent", 42), 42);
    EXPECT_EQ(s.GetString("absent", "none"), "none");
    EXPECT_FALSE(s.HasKey("absent"));

    s.SetInt("number", 5);
    // The text looks like a number on purpose: getting -3 back shows that the store does not
    // convert "12" to an int.
    s.SetString("text", "12");
    EXPECT_EQ(s.GetString("number", "d"), "d");
    EXPECT_EQ(s.GetInt("text", -3), -3);
    EXPECT_TRUE(s.HasKey("number"));
    EXPECT_TRUE(s.HasKey("text"));

    s.SetString("number", "now text");  // a key may change its type
    EXPECT_EQ(s.GetInt("number", 9), 9);
    EXPECT_EQ(s.GetString("number"), "now text");
}

TEST_P(StoreContractTest, DeleteKeyAndDeleteAll) {
    KeyValueStore& s = *store_;
    s.SetInt("a", 1);
    s.SetString("b", "2");
    s.SetInt("c", 3);
    s.DeleteKey("a");
    s.DeleteKey("never there");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("a", -1), -1);
    EXPECT_TRUE(s.HasKey("b"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_FALSE(s.HasKey("c"));
    s.SetInt("a", 4);  // still usable after clearing
    EXPECT_EQ(s.GetInt("a"), 4);
}

// The lambda makes the parameter the end of the test's name, so a failure tells which store gave
// the wrong answer.
INSTANTIATE_TEST_SUITE_P(BothStores, StoreContractTest, ::testing::Values("memory", "sqlite"),
                         [](const auto& p) { return std::string(p.param); });

// ---- What only a file can do.

class SqliteKeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::StartCapture(); }
    void TearDown() override { Log::StopCapture(); }
    std::filesystem::path StoreFile() const { return dir_ / "longpo.db"; }

    ScratchDirectory dir_;
};

TEST_F(SqliteKeyValueStoreTest, ReopeningSeesEveryWriteAndDeletion) {
    {
        // The inner block closes this store before the second one opens the same file, so what is
        // read below has been through the file.
        SqliteKeyValueStore s(StoreFile());
        for (size_t i = 0; i < kAwkwardKeys.size(); ++i)
            s.SetString(kAwkwardKeys[i], "v" + std::to_string(i));
        // "Gold" is also kAwkwardKeys[0] and held "v0" until here, which is why the reading loop
        // below starts at 1.
        s.SetInt("Gold", 1500);  // overwrite with another type
        s.SetInt("gone", 1);
        s.DeleteKey("gone");
    }
    SqliteKeyValueStore s(StoreFile());
    EXPECT_TRUE(s.isDurable());
    EXPECT_EQ(s.GetInt("Gold"), 1500);
    for (size_t i = 1; i < kAwkwardKeys.size(); ++i)
        EXPECT_EQ(s.GetString(kAwkwardKeys[i]), "v" + std::to_string(i)) << i;
    EXPECT_FALSE(s.HasKey("gone"));
    EXPECT_TRUE(s.setAsideFile().empty());
    EXPECT_FALSE(Log::Contains("存档"));
}

TEST_F(SqliteKeyValueStoreTest, MakesItsDirectory) {
    std::filesystem::path deep = dir_ / "a" / "b" / "longpo.db";
    { SqliteKeyValueStore(deep).SetInt("x", 1); }
    // Each store here is a temporary that closes at the end of its statement, so this second one
    // has to find the value on disk.
    EXPECT_EQ(SqliteKeyValueStore(deep).GetInt("x"), 1);
}

TEST_F(SqliteKeyValueStoreTest, WhenNoFileCanBeMadeTheGameStillRunsFromMemory) {
    // A plain file stands where a folder is needed, so nothing can be created below it, whatever
    // rights the user running the test has.
    dir_.WriteFile("plain", "a file where the data directory should be");
    SqliteKeyValueStore s(dir_ / "plain" / "longpo.db");
    EXPECT_FALSE(s.isDurable());
    EXPECT_TRUE(Log::Contains("内存"));
    s.SetInt("Gold", 12);
    EXPECT_EQ(s.GetInt("Gold"), 12);
    EXPECT_EQ(ScratchDirectory::ReadFile(dir_ / "plain"),
              "a file where the data directory should be");
}

// Damage written over a real store: the header still says SQLite, the pages are rubbish.
void DamagePages(const std::filesystem::path& file) {
    {
        // 400 values of 50 characters are at least 20000 bytes, so the file reaches well past the
        // stretch overwritten below.
        SqliteKeyValueStore s(file);
        for (int i = 0; i < 400; ++i) s.SetString("key" + std::to_string(i), std::string(50, 'x'));
    }
    // Opening with both in and out keeps the existing content. The junk covers bytes 4096 to
    // 12287, so SQLite's header at the start of the file stays intact.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096);
    std::string junk(8192, '\xAB');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

TEST_F(SqliteKeyValueStoreTest, AnUnusableFileIsSetAsideUntouchedAndAFreshStoreWorks) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
        bool isDirectory;
    };
    const Case cases[] = {
        {"not a database",
         [](const auto& f) {
             std::ofstream(f) << "Gold=100\nDiamond=5\n" << std::string(600, 'z');
         },
         false},
        {"damaged pages", DamagePages, false},
        {"a directory in the way",
         [](const auto& f) {
             std::filesystem::create_directory(f);
             std::ofstream(f / "inside.txt") << "keep me";
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so the folder is emptied by hand; otherwise a case would
        // meet the store and the set-aside file of the one before.
        std::filesystem::remove_all(dir_.path());
        std::filesystem::create_directory(dir_.path());
        Log::StartCapture();
        c.spoil(StoreFile());
        // Taken after the spoiling and before the store opens. A folder has no bytes of its own to
        // compare, so the file inside it is read instead.
        std::string before = c.isDirectory ? ScratchDirectory::ReadFile(StoreFile() / "inside.txt")
                                           : ScratchDirectory::ReadFile(StoreFile());

        std::filesystem::path aside;
        {
            SqliteKeyValueStore s(StoreFile());
            aside = s.setAsideFile();
            ASSERT_FALSE(aside.empty());
            EXPECT_TRUE(s.isDurable());
            // DamagePages wrote "key1", so finding it here would mean that the fresh store took
            // over rows from the damaged one.
            EXPECT_FALSE(s.HasKey("key1"));
            s.SetInt("Gold", 7);
        }
        EXPECT_EQ(aside.parent_path(), dir_.path());
        // rfind with position 0 tries just the start of the name, so a result of 0 means that it
        // begins with this prefix.
        EXPECT_EQ(aside.filename().string().rfind("longpo.db.bad-", 0), 0u) << aside;
        std::string after = c.isDirectory ? ScratchDirectory::ReadFile(aside / "inside.txt")
                                          : ScratchDirectory::ReadFile(aside);
        EXPECT_EQ(after, before);
        bool logged = false;
        for (const auto& line : Log::Captured())
            logged |= line.level == LogLevel::Error &&
                      line.text.find(aside.string()) != std::string::npos;
        EXPECT_TRUE(logged);

        // Opened after the block above closed the fresh store: the replacement must itself be a
        // file that the next start accepts.
        SqliteKeyValueStore reopened(StoreFile());
        EXPECT_TRUE(reopened.setAsideFile().empty());
        EXPECT_EQ(reopened.GetInt("Gold"), 7);
    }
}

TEST_F(SqliteKeyValueStoreTest, EachSetAsideFileGetsItsOwnName) {
    std::vector<std::filesystem::path> asides;
    for (int i = 0; i < 3; ++i) {
        // From the second pass on, this truncates the fresh store left by the previous pass, so
        // the same path holds junk again. Were a name reused, an earlier file would be lost and
        // its number below would not match.
        std::ofstream(StoreFile()) << "junk number " << i << std::string(600, '!');
        asides.push_back(SqliteKeyValueStore(StoreFile()).setAsideFile());
    }
    // "junk number 0" is 13 characters long, so the prefix compared ends with the digit that tells
    // the files apart.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ScratchDirectory::ReadFile(asides[i]).substr(0, 13),
                  "junk number " + std::to_string(i));
}

// ---- Killed in the middle of writing.

// A child process writes a stream of values and reports each write through a pipe only after
// it has returned; the parent kills it at some point with SIGKILL, reopens the store and
// looks for every reported write.
class KilledWriter {
public:
    // The round becomes part of each key ("r1n5" is write 5 of round 1), because the rounds share
    // one file and a value left by an earlier round must not count for a later one.
    KilledWriter(std::filesystem::path file, int round) : file_(std::move(file)), round_(round) {}

    /// Runs the child until it has reported `killAfter` writes, then kills it; the writes
    /// reported by then (the pipe keeps them), or nothing when the child misbehaved.
    std::vector<int32_t> Run(int killAfter) {
        int fds[2];
        if (pipe(fds) != 0) return {};
        pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            WriteForever(fds[1]);
        }
        // The parent has to give up its copy of the write end: read reports the end of the pipe
        // only when no writer is left, and with this copy open the dead child would look like a
        // stuck one.
        close(fds[1]);
        std::vector<int32_t> reported = ReadReports(fds[0], child, killAfter);
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // WTERMSIG means something only when WIFSIGNALED holds. A child that left through _exit
        // gives false, and the round then fails because nothing was interrupted.
        killedBySignal_ = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        return reported;
    }
    bool killedBySignal() const { return killedBySignal_; }

    std::string IntKey(int i) const {
        return "r" + std::to_string(round_) + "n" + std::to_string(i);
    }
    std::string TextKey(int i) const {
        return "r" + std::to_string(round_) + "s" + std::to_string(i);
    }
    std::string LastKey() const { return "r" + std::to_string(round_) + "last"; }
    // The length changes with i (write 7 has 7 dots, write 301 has 1), so the kill can fall among
    // rows of different sizes.
    static std::string Text(int i) {
        return "第" + std::to_string(i) + "次" + std::string(i % 300, '.');
    }

private:
    [[noreturn]] void WriteForever(int out) {
        // Opened after the fork, since an SQLite connection must not be carried from a parent into
        // its child.
        SqliteKeyValueStore store(file_);
        for (int32_t i = 0; i < 1000000; ++i) {
            // The order matters: number i goes into the pipe after all three writes have returned,
            // so a reported i vouches for each of them.
            store.SetInt(IntKey(i), i);
            store.SetString(TextKey(i), Text(i));
            store.SetInt(LastKey(), i);
            if (write(out, &i, sizeof i) != sizeof i) break;
        }
        // Unlike exit or a return, _exit runs no destructors or exit handlers, so the child does
        // not clean up objects copied from the parent, such as the scratch folder.
        _exit(0);
    }

    static std::vector<int32_t> ReadReports(int in, pid_t child, int killAfter) {
        std::vector<int32_t> reported;
        bool killed = false;
        for (;;) {
            // After the kill the loop keeps reading until the pipe is drained, so the result can
            // be longer than killAfter: writes reported in the meantime must survive too.
            if (!killed && static_cast<int>(reported.size()) >= killAfter) {
                kill(child, SIGKILL);
                killed = true;
            }
            pollfd p{in, POLLIN, 0};
            if (poll(&p, 1, 30000) <= 0) {  // a stuck child: stop it and fail the round
                kill(child, SIGKILL);
                return {};
            }
            int32_t value = 0;
            ssize_t got = read(in, &value, sizeof value);
            if (got == 0) return reported;  // the child is gone and the pipe is drained
            if (got != sizeof value) return {};
            reported.push_back(value);
        }
    }

    std::filesystem::path file_;
    int round_;
    bool killedBySignal_ = false;
};

TEST_F(SqliteKeyValueStoreTest, NoReturnedWriteIsLostWhenTheProcessIsKilled) {
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        KilledWriter writer(StoreFile(), round);
        // The child is killed after at least 1, 61, 121 and 181 reports. From the second round on
        // it opens the file that the previous kill left behind.
        std::vector<int32_t> reported = writer.Run(1 + round * 60);
        ASSERT_TRUE(writer.killedBySignal());
        ASSERT_FALSE(reported.empty());

        SqliteKeyValueStore store(StoreFile());
        EXPECT_TRUE(store.setAsideFile().empty());
        int missing = 0;
        for (int32_t i : reported) {
            // Each comparison adds 1 when the value differs. The default -1 is not a number the
            // child writes, so a lost key counts as missing.
            missing += store.GetInt(writer.IntKey(i), -1) != i;
            missing += store.GetString(writer.TextKey(i)) != KilledWriter::Text(i);
        }
        EXPECT_EQ(missing, 0) << "of " << reported.size() << " reported writes";
        // At least, not equal: the child may have stored the next number and died before reporting
        // it, so with 61 reported last the store may hold 62.
        EXPECT_GE(store.GetInt(writer.LastKey(), -1), reported.back());
    }
}

}  // namespace
}  // namespace lp
