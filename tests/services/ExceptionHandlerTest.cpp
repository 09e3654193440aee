// The error-log writer on the engine's log: which lines it keeps, the file of the minute and
// its four lines, the switches that keep it quiet, and the bounds of the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Clock.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "helpers/ScratchDirectory.h"
#include "services/ExceptionHandler.h"

namespace fs = std::filesystem;

namespace lp {
namespace {

// Pins the clock and owns one engine per test, so a file's name and time stamp can be written out
// as literals. The handler is reached only through the engine's log; no test calls it to write.
class ExceptionHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleLevel(LogLevel::Error);
        // 2026-12-25 09:07:30 in a zone 8 hours east of UTC.
        Clock::Set(1'798'160'850, 8 * 3600);
        engine_ = std::make_unique<Engine>();
    }
    void TearDown() override {
        // The engine goes first, while the clock is still pinned, so nothing it does on the way
        // out runs on system time.
        engine_.reset();
        Clock::UseSystem();
        Log::SetConsoleLevel(LogLevel::Info);
    }
    ExceptionHandler* MakeHandler(const std::string& path, bool on = true) {
        GameObject* go = GameObject::Create("ExceptionHandler");
        // LogPath and IsHandler are set between BeginBuild and EndBuild, so both are in place by
        // the time the build is complete.
        engine_->BeginBuild();
        auto* handler = go->AddComponent<ExceptionHandler>();
        handler->LogPath = path;
        handler->IsHandler = on;
        engine_->EndBuild();
        return handler;
    }
    static int LogFiles(const fs::path& dir) {
        int n = 0;
        // The comparison adds 1 or 0. Subfolders are not entered, and notes.txt would not count.
        for (const auto& e : fs::directory_iterator(dir)) n += e.path().extension() == ".log";
        return n;
    }

    ScratchDirectory dir_;
    std::unique_ptr<Engine> engine_;
};

// The exact comparison of the whole file also proves that the Info and Warning lines before the
// error left nothing in it.
TEST_F(ExceptionHandlerTest, ErrorsOfTheEngineLogGoToTheFileOfTheMinute) {
    ExceptionHandler* handler = MakeHandler(dir_.path().string());
    Log::Info("普通信息");
    Log::Warning("一个警告");
    Log::Error("没有这个场景: Scenes/Nowhere");
    const fs::path file = dir_ / "2026_12_25 09_07.log";
    EXPECT_EQ(handler->CurrentFile(), file.string()) << "the platform's separator";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(ScratchDirectory::ReadFile(file),
              "[time]:2026/12/25 09:07:30\r\n[type]:Error\r\n"
              "[exception message]:没有这个场景: Scenes/Nowhere\r\n[stack trace]:\r\n");
    // 09:07:30 plus 60 seconds is 09:08:30, so the next error opens a second file instead of
    // extending the first.
    Clock::Advance(60);
    Log::Error("第二分钟");
    EXPECT_TRUE(fs::exists(dir_ / "2026_12_25 09_08.log"));
    EXPECT_EQ(LogFiles(dir_.path()), 2);
}

TEST_F(ExceptionHandlerTest, NothingIsWrittenWhenSwitchedOffOrWithoutTheFolder) {
    struct Case {
        const char* what;
        std::string path;
        bool on;
    };
    const Case cases[] = {
        {"switched off", dir_.path().string(), false},
        {"folder missing", (dir_ / "missing").string(), true},
        {"no folder set", "", true},
    };
    for (const Case& c : cases) {
        ExceptionHandler* handler = MakeHandler(c.path, c.on);
        Log::Error("不该写下");
        EXPECT_EQ(LogFiles(dir_.path()), 0) << c.what;
        // The writer must not create a folder that is absent, so this is checked as well as the
        // file count.
        EXPECT_FALSE(fs::exists(dir_ / "missing")) << c.what;
        GameObject::Destroy(handler->gameObject);
        // A frame of zero length lets the destruction take effect before the next case builds its
        // own handler.
        engine_->Tick(0);
    }
    // This handler is switched on and has a real folder, so only its destruction can explain the
    // missing file.
    MakeHandler(dir_.path().string());
    GameObject::Destroy(ExceptionHandler::Instance()->gameObject);
    engine_->Tick(0);
    Log::Error("写入者已经不在");
    EXPECT_EQ(LogFiles(dir_.path()), 0) << "a destroyed writer hears nothing";
}

TEST_F(ExceptionHandlerTest, TheFileAndTheFolderAreBounded) {
    // Old files from earlier days fill the folder; the writer makes room by the oldest first.
    const std::string old(300 * 1024, 'x');
    for (const char* name : {"2026_12_20 08_00.log", "2026_12_21 08_00.log", "2026_12_22 08_00.log",
                             "2026_12_23 08_00.log"})
        dir_.WriteFile(name, old);
    // As large as each old log, but it has another extension, so it must neither be deleted nor
    // enter the total below.
    dir_.WriteFile("notes.txt", old);
    MakeHandler(dir_.path().string());
    const std::string message(1000, 'e');
    // One entry takes 28 + 14 + 1022 + 16 = 1080 bytes: time, type, message and stack trace lines
    // with their line ends. 200 of them would need 216,000 bytes, and a file that stops at the
    // first entry that no longer fits has less than 1080 bytes to spare, hence the margin of 1100
    // below.
    for (int i = 0; i < 200; ++i) Log::Error(message);
    const fs::path current = dir_ / "2026_12_25 09_07.log";
    EXPECT_LE(fs::file_size(current), ExceptionHandler::kMaxFileBytes);
    EXPECT_GT(fs::file_size(current), ExceptionHandler::kMaxFileBytes - 1100) << "filled up";
    std::uintmax_t total = 0;
    for (const auto& e : fs::directory_iterator(dir_.path()))
        if (e.path().extension() == ".log") total += e.file_size();
    EXPECT_LE(total, ExceptionHandler::kMaxFolderBytes);
    EXPECT_FALSE(fs::exists(dir_ / "2026_12_20 08_00.log")) << "the oldest went first";
    EXPECT_TRUE(fs::exists(dir_ / "2026_12_23 08_00.log")) << "the newest stayed";
    EXPECT_TRUE(fs::exists(dir_ / "notes.txt")) << "only log files are removed";
}

}  // namespace
}  // namespace lp
