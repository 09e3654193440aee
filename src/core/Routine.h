#pragma once
// Stepwise routines as C++20 coroutines:
//
//   Routine Blink(Ball* b) { for (;;) { Show(b); co_await WaitSeconds(0.5f); } }
//   StartRoutine(Blink(ball));
//
// A routine runs at once up to its first wait. It is owned by the component that started it
// and is stopped (its frame destroyed) when that component's object is destroyed or
// deactivated. Awaiting another Routine runs it as a child and resumes when it ends.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace lp {

using RoutineId = uint64_t;

enum class RoutineWait { None, Seconds, Frame, FixedStep, EndOfFrame, Child, Done };

class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double resumeAt = 0;  ///< game time, for RoutineWait::Seconds
        std::coroutine_handle<promise_type> parent;
        std::coroutine_handle<promise_type> child;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            wait = RoutineWait::Done;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine inside another runs it as a child.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parentHandle);
    void await_resume() noexcept {}

private:
    Handle handle_;
};

/// Base of the wait awaitables: records what the routine waits for.
struct RoutineWaitAwaiter {
    RoutineWait kind;
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() noexcept {}
};

/// Resume after `s` seconds of game time (checked once per frame, after the frame's updates).
inline RoutineWaitAwaiter WaitSeconds(float s) {
    return {RoutineWait::Seconds, s};
}
/// Resume in the next frame, after the updates.
inline RoutineWaitAwaiter NextFrame() {
    return {RoutineWait::Frame};
}
/// Resume after the next physics step.
inline RoutineWaitAwaiter NextFixedStep() {
    return {RoutineWait::FixedStep};
}
/// Resume at the end of this frame, after rendering.
inline RoutineWaitAwaiter EndOfFrame() {
    return {RoutineWait::EndOfFrame};
}

}  // namespace lp
