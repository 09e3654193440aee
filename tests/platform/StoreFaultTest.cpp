// A healthy save meets a passing fault: a read-only file or folder, a full disk, failing reads,
// a lock held by someone else. The file is never given up for it, the run goes on in memory
// with the saved values where they can be read, a failed write is reported as failed, and the
// player is told once.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/AutomationDriver.h"
#include "core/Engine.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/MemoryKeyValueStore.h"
#include "helpers/FaultyVfs.h"
#include "helpers/ScratchDirectory.h"
#include "platform/SqliteKeyValueStore.h"
#include "scenes/NoticeToast.h"

namespace lp {
namespace {

// The faults and the pending notices belong to the whole process, not to a store, so they are
// cleared around each test to keep one test's fault out of the next.
class StoreFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        FaultyVfs::Reset();
        // Taking the notices also removes them; the result is dropped here to discard what earlier
        // tests left.
        KeyValueStore::TakeNotices();
        Log::StartCapture();
    }
    void TearDown() override {
        FaultyVfs::Reset();
        Log::StopCapture();
    }
    std::filesystem::path StoreFile() const { return dir_ / "longpo.db"; }

    /// A store closed cleanly with a purchase and a star in it.
    void SaveProgress() {
        // No VFS name is passed, so this save does not go through the faulty one.
        SqliteKeyValueStore s(StoreFile());
        ASSERT_TRUE(s.SetInt("Gold", 1500));
        ASSERT_TRUE(s.SetString("PassLevelArr", "[3,2,-1]"));
    }
    // Lists every other name in the folder, so a set-aside copy shows up whatever it is called.
    std::vector<std::string> FilesBesideTheStore() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_.path()))
            if (e.path() != StoreFile()) names.push_back(e.path().filename().string());
        return names;
    }

    ScratchDirectory dir_;
};

struct PassingFault {
    const char* what;
    std::function<void(FaultyVfs::Faults&)> apply;
    bool valuesReadable;  ///< whether this run can still show the saved values
};

TEST_F(StoreFaultTest, StoreKeepsAHealthySaveWhenOpeningFailsForAPassingReason) {
    const PassingFault cases[] = {
        {"read-only file", [](auto& f) { f.readOnlyFiles = true; }, true},
        {"read-only folder", [](auto& f) { f.readOnlyFolder = true; }, true},
        {"I/O error", [](auto& f) { f.readErrors = true; }, false},
    };
    for (const PassingFault& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir_.path());
        std::filesystem::create_directory(dir_.path());
        SaveProgress();
        // Read after SaveProgress has closed its store, so these are the bytes that the faulty run
        // must leave alone.
        const std::string before = ScratchDirectory::ReadFile(StoreFile());
        KeyValueStore::TakeNotices();
        {
            // The fault is switched on before the constructor runs, so it strikes while the file
            // is being opened.
            c.apply(FaultyVfs::faults());
            SqliteKeyValueStore s(StoreFile(), FaultyVfs::kName);
            EXPECT_FALSE(s.isDurable());
            EXPECT_TRUE(s.setAsideFile().empty());
            // When the file can be read, its values are carried into memory. With failing reads
            // the key is simply absent and the default comes back.
            EXPECT_EQ(s.GetInt("Gold", -1), c.valuesReadable ? 1500 : -1);
            EXPECT_TRUE(s.SetInt("Gold", 99)) << "this run keeps playing in memory";
            EXPECT_EQ(s.GetInt("Gold"), 99);
        }
        EXPECT_EQ(KeyValueStore::TakeNotices(),
                  std::vector<StoreNotice>{StoreNotice::RunningOnMemory});
        EXPECT_TRUE(Log::Contains("文件保持原样"));
        FaultyVfs::Reset();
        EXPECT_EQ(FilesBesideTheStore(), std::vector<std::string>{}) << "nothing set aside";
        // The 99 set above lived in memory alone, so the file must match byte for byte.
        EXPECT_EQ(ScratchDirectory::ReadFile(StoreFile()), before);

        SqliteKeyValueStore next(StoreFile());  // the next start picks the file up again
        EXPECT_TRUE(next.isDurable());
        EXPECT_EQ(next.GetInt("Gold"), 1500);
        EXPECT_EQ(next.GetString("PassLevelArr"), "[3,2,-1]");
    }
}

TEST_F(StoreFaultTest, StoreKeepsAHealthySaveWhileAnotherProcessHoldsItsLock) {
    SaveProgress();
    sqlite3* holder = nullptr;
    // A second connection in this process plays the other one: SQLite's locks keep connections
    // apart within a process as well.
    ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &holder), SQLITE_OK);
    // BEGIN EXCLUSIVE takes the lock at once instead of at the first write, and the locking mode
    // keeps it beyond the transaction.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        SqliteKeyValueStore s(StoreFile());
        EXPECT_FALSE(s.isDurable());
        EXPECT_TRUE(s.setAsideFile().empty());
    }
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    // COMMIT alone would not free the file: in exclusive locking mode the lock is held until the
    // connection closes.
    sqlite3_close(holder);
    EXPECT_EQ(FilesBesideTheStore(), std::vector<std::string>{});
    SqliteKeyValueStore next(StoreFile());
    EXPECT_TRUE(next.isDurable());
    EXPECT_EQ(next.GetInt("Gold"), 1500);
}

TEST_F(StoreFaultTest, ReadOnlyDataFolderSaysSoOnceInsteadOfSilentlyStartingANewPlayer) {
    FaultyVfs::faults().readOnlyFolder = true;  // and no save in it yet
    {
        SqliteKeyValueStore s(StoreFile(), FaultyVfs::kName);
        EXPECT_FALSE(s.isDurable());
        // Writes count as done once the store has settled on memory, and five of them add nothing
        // to the single notice from opening.
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.SetInt("Gold", i));
    }
    EXPECT_EQ(KeyValueStore::TakeNotices(), std::vector<StoreNotice>{StoreNotice::RunningOnMemory});
    EXPECT_TRUE(Log::Contains("内存"));
}

TEST_F(StoreFaultTest, FailedWritesAreReportedAsFailedNotDone) {
    SaveProgress();
    // Opened while the disk still works, so the store is durable. A fault during opening would
    // send it to memory, where the writes below would succeed.
    SqliteKeyValueStore s(StoreFile(), FaultyVfs::kName);
    ASSERT_TRUE(s.isDurable());
    KeyValueStore::TakeNotices();
    FaultyVfs::faults().diskFull = true;
    EXPECT_FALSE(s.SetInt("Gold", 2000));
    EXPECT_FALSE(s.SetString("PassLevelArr", "[3,3,1]"));
    EXPECT_FALSE(s.DeleteKey("Gold"));
    EXPECT_FALSE(s.DeleteAll());
    // Two deletions failed as well, so reading 1500 shows that neither took the value away.
    EXPECT_EQ(s.GetInt("Gold"), 1500) << "the old value stands";
    EXPECT_EQ(KeyValueStore::TakeNotices(), std::vector<StoreNotice>{StoreNotice::WriteFailed})
        << "one notice for a run of failures";

    FaultyVfs::faults().diskFull = false;
    EXPECT_TRUE(s.SetInt("Gold", 2100));
    // The first notice has been taken and a write has succeeded since, so this new failure must be
    // told again.
    FaultyVfs::faults().diskFull = true;
    EXPECT_FALSE(s.SetInt("Gold", 2200));
    EXPECT_EQ(KeyValueStore::TakeNotices(), std::vector<StoreNotice>{StoreNotice::WriteFailed});
    FaultyVfs::Reset();
    EXPECT_EQ(s.GetInt("Gold"), 2100);
}

TEST_F(StoreFaultTest, FailedWritesAreReportedAsFailedToTheAutomation) {
    // The driver is given no store; its commands reach the one installed here for the whole
    // process.
    KeyValueStore::Install(std::make_unique<SqliteKeyValueStore>(StoreFile(), FaultyVfs::kName));
    AutomationDriver driver;
    auto ask = [&](const char* line) { return Json::parse(driver.HandleLine(line)); };
    EXPECT_TRUE(ask(R"({"cmd":"store.set","key":"Gold","value":5})")["ok"].get<bool>());
    FaultyVfs::faults().diskFull = true;
    for (const char* line : {R"({"cmd":"store.set","key":"Gold","value":6})",
                             R"({"cmd":"store.set","key":"Name","value":"x"})",
                             R"({"cmd":"store.delete","key":"Gold"})"}) {
        Json answer = ask(line);
        EXPECT_FALSE(answer["ok"].get<bool>()) << line;
        EXPECT_NE(answer["error"].get<std::string>().find("could not"), std::string::npos);
    }
    FaultyVfs::Reset();
    EXPECT_EQ(ask(R"({"cmd":"store.get","key":"Gold","type":"int"})")["value"], 5);
    // Puts a memory store in place, so later tests do not go on using one whose file is in this
    // test's folder.
    KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
}

TEST_F(StoreFaultTest, ThePlayerSeesEachStoreNoticeAsAShortToast) {
    Engine engine;
    NoticeToast* toast = NoticeToast::Install();
    ASSERT_EQ(NoticeToast::Install(), toast) << "one toast for the whole run";
    dir_.WriteFile("plain", "a file where the data folder should be");
    // The path leads through a plain file, so the store falls back to memory and leaves a notice
    // for the toast to pick up in the next engine step.
    SqliteKeyValueStore onMemory(dir_ / "plain" / "longpo.db");
    engine.Run(1, 0.1f);
    EXPECT_EQ(toast->text(), NoticeToast::kRunningOnMemoryText);

    SqliteKeyValueStore full(StoreFile(), FaultyVfs::kName);
    // Set after the store has opened, so that its writes fail and the second kind of notice is
    // raised.
    FaultyVfs::faults().diskFull = true;
    full.SetInt("Gold", 1);
    full.SetInt("Gold", 2);
    engine.Run(1, 0.1f);
    EXPECT_EQ(toast->text(), NoticeToast::kWriteFailedText);
    // One toast for running on memory and one for both failed writes together.
    EXPECT_EQ(toast->shownCount(), 2);
    // 30 steps of 0.1 s are 3 s of game time, enough for the toast to go; the count below shows
    // that it did not come up again.
    engine.Run(30, 0.1f);
    EXPECT_EQ(toast->text(), "") << "gone after a few seconds";
    EXPECT_EQ(toast->shownCount(), 2);
}

}  // namespace
}  // namespace lp
