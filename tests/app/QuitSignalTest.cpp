// SIGINT and SIGTERM end every kind of run cleanly: the process leaves through its normal
// path within a frame, exits with 128 + the signal, and the store holds what was written; a
// window asleep on its events is woken by them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "helpers/ScratchDirectory.h"
#include "platform/DataDirectory.h"
#include "platform/QuitSignal.h"
#include "platform/SqliteKeyValueStore.h"

namespace lp {
namespace {

/// longpo started with a pipe on stdin (held open, so the input never ends by itself) and
/// one on stdout.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::filesystem::path& dataDir) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            close(in[1]);
            close(out[0]);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::vector<std::string> all = {LONGPO_BINARY, "--data-dir", dataDir.string()};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(LONGPO_BINARY, argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
    }
    ~Child() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(toChild_);
        close(fromChild_);
    }

    /// Sends one command and waits for its answer line.
    std::string Ask(const std::string& line) {
        std::string withEnd = line + "\n";
        if (write(toChild_, withEnd.data(), withEnd.size()) < 0) return {};
        std::string answer;
        char c = 0;
        for (;;) {
            pollfd p{fromChild_, POLLIN, 0};
            if (poll(&p, 1, 60000) <= 0 || read(fromChild_, &c, 1) != 1 || c == '\n') break;
            answer += c;
        }
        return answer;
    }
    void Send(const std::string& line) {
        std::string withEnd = line + "\n";
        (void)!write(toChild_, withEnd.data(), withEnd.size());
    }
    void Signal(int sig) { kill(pid_, sig); }

    /// The exit status once it has ended; -1 when it is still running after a minute (a hang
    /// guard, not a speed check).
    int Wait() {
        for (int i = 0; i < 6000; ++i) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                reaped_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    int toChild_ = -1, fromChild_ = -1;
};

struct SignalCase {
    const char* what;
    std::vector<std::string> args;
    int signal;
    const char* inFlight;  ///< a command still running when the signal comes, or null
};

TEST(SignalsEndHeadlessRunsCleanly, EveryModeExitsWithTheSignalsCodeAndTheStoreIntact) {
    const std::string endless = "endless";
    const SignalCase cases[] = {
        {"frames", {"--headless", "--frames", "2000000000"}, SIGTERM, nullptr},
        {"autoplay", {"--headless", "--autoplay", "--mode", endless}, SIGINT, nullptr},
        {"automation, idle", {"--headless", "--automation"}, SIGINT, nullptr},
        {"automation, long step",
         {"--headless", "--automation"},
         SIGTERM,
         R"({"cmd":"step","frames":1000000})"},
    };
    for (const SignalCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDirectory dir;
        const auto data = dir / "data";
        int code = 0;
        {
            Child child(c.args, data);
            const bool automation =
                std::find(c.args.begin(), c.args.end(), "--automation") != c.args.end();
            if (automation) {
                ASSERT_NE(
                    child.Ask(R"({"cmd":"store.set","key":"Gold","value":77})").find("\"ok\":true"),
                    std::string::npos);
                if (c.inFlight) child.Send(c.inFlight);
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            } else {
                // The handlers are in place before the store file is made. The signal goes at
                // once: a whole autoplayed endless run takes a few hundred ms headless.
                for (int i = 0;
                     i < 6000 && !std::filesystem::exists(DataDirectory::StoreFile(data)); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            child.Signal(c.signal);
            code = child.Wait();
        }
        EXPECT_EQ(code, 128 + c.signal);
        SqliteKeyValueStore store(DataDirectory::StoreFile(data));
        EXPECT_TRUE(store.setAsideFile().empty());
        EXPECT_TRUE(store.isDurable());
        if (std::string(c.what).rfind("automation", 0) == 0) {
            EXPECT_EQ(store.GetInt("Gold"), 77);
        }
    }
}

// A window asleep on its events is not woken by a signal: the wake-up it asked for is called
// on a thread of its own for each signal, and never after StopWaking. Run in a child process,
// whose signal state the rest of the suite does not share.
TEST(SignalsWakeASleepingWindow, EachSignalCallsTheWakeUpUntilItIsStopped) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        QuitSignal::Install();
        std::atomic<int> wakes{0};
        std::thread::id wokenOn;
        if (!QuitSignal::WakeOnSignal([&] {
                wokenOn = std::this_thread::get_id();
                ++wakes;
            }))
            _exit(2);
        auto waitFor = [&](int n) {
            for (int i = 0; i < 500 && wakes < n; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return wakes == n;
        };
        raise(SIGTERM);
        if (!waitFor(1) || QuitSignal::Received() != SIGTERM) _exit(3);
        if (wokenOn == std::this_thread::get_id()) _exit(4);  // not in the handler's thread
        raise(SIGINT);
        if (!waitFor(2)) _exit(5);
        QuitSignal::StopWaking();
        raise(SIGINT);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        _exit(wakes == 2 ? 0 : 6);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no pipe or thread, 3/5: a signal woke nothing, "
                                         "4: woken in the handler, 6: woken after StopWaking";
}

}  // namespace
}  // namespace lp
