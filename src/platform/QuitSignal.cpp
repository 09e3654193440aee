/*
 * Records quit signals for polling and can pass them on to a callback outside the handler. Note
 * stores the signal number and, while g_wakeFd is set, writes a byte to a pipe; WaitForSignals
 * reads it and calls `wake`. WakeOnSignal and StopWaking own the pipe and thread in g_waker.
 */
#include "platform/QuitSignal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>

#include "core/Log.h"

namespace lp {

namespace {
volatile sig_atomic_t g_received = 0;
/// The pipe's write end while wake-ups are on, else -1; read by the handler.
volatile sig_atomic_t g_wakeFd = -1;

void Note(int signal) {
    g_received = signal;
    const int fd = g_wakeFd;
    if (fd >= 0) {
        const int saved = errno;  // the interrupted code may be about to read errno
        const char byte = 'q';
        [[maybe_unused]] const ssize_t n = write(fd, &byte, 1);  // non-blocking: never waits
        errno = saved;
    }
}

struct Waker {
    int readFd = -1;
    int writeFd = -1;
    std::atomic<bool> stopping{false};
    std::thread thread;
};
Waker g_waker;

void WaitForSignals(int fd, std::function<void()> wake) {
    for (;;) {
        char byte;
        const ssize_t n = read(fd, &byte, 1);
        if (n < 0 && errno == EINTR) continue;
        // `stopping` is tested after the read, so the byte StopWaking sends ends the thread
        // without a call to `wake`.
        if (n <= 0 || g_waker.stopping) return;
        wake();
    }
}
}  // namespace

void QuitSignal::Install() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a read waiting for a command gives up
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int QuitSignal::Received() {
    return g_received;
}

bool QuitSignal::WakeOnSignal(std::function<void()> wake) {
    StopWaking();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        Log::Warning("退出信号无法通知窗口: pipe");
        return false;
    }
    fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    g_waker.readFd = fds[0];
    g_waker.writeFd = fds[1];
    // Reset before the thread starts: an earlier StopWaking leaves it true, and the new thread
    // would quit at its first byte.
    g_waker.stopping = false;
    try {
        g_waker.thread = std::thread(WaitForSignals, fds[0], std::move(wake));
    } catch (const std::system_error&) {
        Log::Warning("退出信号无法通知窗口: thread");
        StopWaking();
        return false;
    }
    // Published last, once both the pipe and its reader exist.
    g_wakeFd = fds[1];
    return true;
}

// Must not be called from within `wake`, since the thread would then join itself.
void QuitSignal::StopWaking() {
    // Cleared before the descriptors close, because their numbers may be reused for other files.
    g_wakeFd = -1;
    if (g_waker.thread.joinable()) {
        g_waker.stopping = true;
        const char byte = 's';
        [[maybe_unused]] const ssize_t n = write(g_waker.writeFd, &byte, 1);
        g_waker.thread.join();
    }
    // Runs even if no thread started, which is how a failed WakeOnSignal releases its pipe.
    for (int* fd : {&g_waker.readFd, &g_waker.writeFd})
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
}

}  // namespace lp
