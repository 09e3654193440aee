#pragma once
// SIGINT and SIGTERM end the game the way closing the window does: the handler only notes the
// signal, and every loop of the app asks for it once a frame, so the store is closed and the
// process leaves through its normal path. A blocked read of the automation input returns at
// once (the handler does not restart it). A loop asleep on its window's events is not woken by
// a signal (SDL waits again), so a window asks to be woken: the handler writes to a pipe and a
// thread of its own, asleep on that pipe, calls the window's wake-up.
#include <functional>

namespace lp {

class QuitSignal {
public:
    /// Installs the handlers; called before SDL starts, which then keeps its own out.
    static void Install();
    /// The signal received since Install, or 0.
    static int Received();
    /// The exit code a shell expects after a signal: 128 + its number.
    static int ExitCode() { return 128 + Received(); }

    /// From now on every quit signal also calls `wake` (on a thread of its own, not in the
    /// handler). One wake-up at a time: a second call replaces the first. False (logged) if
    /// the pipe or the thread cannot be made; signals are still noted.
    static bool WakeOnSignal(std::function<void()> wake);
    /// Ends the wake-ups and their thread; nothing is called after it returns.
    static void StopWaking();
};

}  // namespace lp
