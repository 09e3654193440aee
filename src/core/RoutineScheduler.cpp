/*
 * Runs coroutine routines in steps: a routine starts at once, and Resume continues it whenever its
 * recorded wait matches the phase. Awaiting links parent and child frames through their promises,
 * so an entry holds just the outermost handle and the innermost frame is the one to resume. The
 * scheduler owns the frames it is given and destroys them when they end, are stopped or are
 * cleared.
 */
#include "core/RoutineScheduler.h"

#include <algorithm>

#include "core/Engine.h"

namespace lp {

void Routine::await_suspend(Handle parentHandle) {
    // Release takes the frame away from the awaited Routine object, whose destructor would
    // otherwise destroy it a second time.
    Handle child = Release();
    child.promise().parent = parentHandle;
    parentHandle.promise().child = child;
    parentHandle.promise().wait = RoutineWait::Child;
    child.promise().wait = RoutineWait::None;  // the scheduler runs it at once
}

void RoutineWaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = kind;
    // With now at 10.0, WaitSeconds(0.5f) gives 10.5, and the first Frame pass at or past that
    // time resumes the routine.
    h.promise().resumeAt = Engine::Ins().routines().now + seconds;
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    auto entries = std::move(entries_);
    entries_.clear();
    // A routine stopped since the last walk has left its slot empty; its frame is gone.
    for (auto& e : entries)
        if (e.handle) DestroyChain(e.handle);
}

Routine::Handle RoutineScheduler::Innermost(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

// Destroys from the innermost frame outwards, reading each parent link before the frame that holds
// it goes.
void RoutineScheduler::DestroyChain(Routine::Handle root) {
    Routine::Handle inner = Innermost(root);
    while (inner) {
        Routine::Handle up = inner.promise().parent;
        inner.destroy();
        inner = up;
    }
}

bool RoutineScheduler::Step(Routine::Handle root) {
    for (;;) {
        Routine::Handle h = Innermost(root);
        h.resume();
        auto& p = h.promise();
        if (p.wait == RoutineWait::Child) continue;  // a child was started: run it now
        if (p.wait != RoutineWait::Done) return false;
        if (!p.parent) return true;
        Routine::Handle parent = p.parent;
        // Unlink the child before destroying it, or Innermost would follow a dangling handle on
        // the next turn.
        parent.promise().child = {};
        h.destroy();
        // the parent continues at once after its child ends
    }
}

// A routine may start another one during its step, so the outer running state is saved and put
// back. True means the caller must destroy the chain, which is suspended by then.
bool RoutineScheduler::StepGuarded(Routine::Handle root) {
    Routine::Handle outer = running_;
    bool outerStop = stopRunning_;
    running_ = root;
    stopRunning_ = false;
    bool done = Step(root);
    bool stopped = stopRunning_;
    running_ = outer;
    stopRunning_ = outerStop;
    return done || stopped;
}

void RoutineScheduler::DestroyOrDefer(Routine::Handle root) {
    if (root == running_) {
        stopRunning_ = true;  // destroyed once it has suspended
        return;
    }
    DestroyChain(root);
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    RoutineId id = nextId_++;
    if (StepGuarded(h)) {
        DestroyChain(h);
        return id;
    }
    // Added only after the first step, so a routine that ends in it leaves no entry, and stopping
    // its id does nothing.
    entries_.push_back({id, owner, h});
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.id == id; });
    if (it == entries_.end()) return;
    Routine::Handle h = it->handle;
    // The slot is emptied, not erased, because Resume may be walking entries_ by index.
    it->handle = {};
    it->owner = nullptr;
    DestroyOrDefer(h);
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries_) {
        if (e.owner != owner || !e.handle) continue;
        Routine::Handle h = e.handle;
        e.handle = {};
        e.owner = nullptr;
        DestroyOrDefer(h);
    }
}

void RoutineScheduler::Resume(RoutineWait phase, double t) {
    now = t;
    // Walk a snapshot: routines started during the walk wait for the next pass.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].handle) continue;
        Routine::Handle h = entries_[i].handle;
        auto& p = Innermost(h).promise();
        bool due = p.wait == phase || (phase == RoutineWait::Frame &&
                                       p.wait == RoutineWait::Seconds && t >= p.resumeAt);
        if (!due) continue;
        if (StepGuarded(h)) {
            // entries_ may have grown; find by handle again
            for (auto& e : entries_)
                if (e.handle == h) {
                    e.handle = {};
                    break;
                }
            DestroyChain(h);
        }
    }
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return !e.handle; }),
        entries_.end());
}

}  // namespace lp
