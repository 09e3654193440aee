#pragma once
// Keeps the running routines and resumes them at their tick phase.
#include <vector>

#include "core/Routine.h"

namespace lp {

class Component;

class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    /// Resumes the routines waiting for `phase`. Frame also resumes due Seconds waits.
    void Resume(RoutineWait phase, double now);
    int RunningCount() const { return static_cast<int>(entries_.size()); }
    void Clear();

    /// Time used when a routine starts waiting for seconds.
    double now = 0;

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        Routine::Handle handle;  ///< the outermost routine; children hang off its promise
    };
    static Routine::Handle Innermost(Routine::Handle h);
    /// Resumes the innermost frame and unwinds finished children. Returns true when done.
    bool Step(Routine::Handle root);
    static void DestroyChain(Routine::Handle root);

    /// Runs a step of `root`, deferring a stop that the routine asks for on itself.
    bool StepGuarded(Routine::Handle root);
    void DestroyOrDefer(Routine::Handle root);

    std::vector<Entry> entries_;
    Routine::Handle running_;
    bool stopRunning_ = false;
    RoutineId nextId_ = 1;
};

}  // namespace lp
