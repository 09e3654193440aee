#pragma once
// SIGINT and SIGTERM end the game the way closing the window does: the handler only notes the
// signal, and every loop of the app asks for it once a frame, so the store is closed and the
// process leaves through its normal path. A blocked read of the automation input returns at
// once (the handler does not restart it).
namespace lp {

class QuitSignal {
public:
    /// Installs the handlers; called before SDL starts, which then keeps its own out.
    static void Install();
    /// The signal received since Install, or 0.
    static int Received();
    /// The exit code a shell expects after a signal: 128 + its number.
    static int ExitCode() { return 128 + Received(); }
};

}  // namespace lp
