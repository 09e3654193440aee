#include "platform/DesktopAppServices.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/Log.h"

namespace lp {

namespace {
// Only async-signal-safe calls between fork and exec: the process may have other threads
// (curl's resolver), whose locks a forked child must not touch.
[[noreturn]] void ExecDetached(char* const* argv) {
    if (fork() != 0) _exit(0);  // the middle child ends at once, so the opener is never a zombie
    setsid();
    int devNull = open("/dev/null", O_RDWR);
    if (devNull >= 0) {
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        if (devNull > STDERR_FILENO) close(devNull);
    }
    execvp(argv[0], argv);
    _exit(127);
}
}  // namespace

std::string DesktopAppServices::PlatformName() const {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Linux";
#endif
}

std::vector<std::string> DesktopAppServices::BrowserCommand(const std::string& url) const {
    return {opener_, url};
}

bool DesktopAppServices::LaunchBrowser(const std::string& url) {
    std::vector<std::string> args = BrowserCommand(url);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t child = fork();
    if (child < 0) {
        Log::Error(std::string("无法启动浏览器：") + std::strerror(errno));
        return false;
    }
    if (child == 0) ExecDetached(argv.data());
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    Log::Info("打开网页：" + url);
    return true;
}

}  // namespace lp
