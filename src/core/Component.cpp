/*
 * Hands a component's delayed calls and routines to the schedulers of the running engine, passing
 * `this` as the owner when they are added so they can later be found per component. Engine::Ins()
 * aborts without an engine, so none of these may be called outside one's lifetime.
 */
#include "core/Component.h"

#include "core/Engine.h"

namespace lp {

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // The negative interval sets a single call apart from a repeating one.
    Engine::Ins().invokes().Add(this, name, delay, -1.0f, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delay, float interval,
                                std::function<void()> fn) {
    Engine::Ins().invokes().Add(this, name, delay, interval, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) {
    Engine::Ins().invokes().Cancel(this, &name);
}
void Component::CancelInvoke() {
    // A null name means every pending call of this component, as in Engine::DestroyNow.
    Engine::Ins().invokes().Cancel(this, nullptr);
}

bool Component::IsInvoking(const std::string& name) const {
    return Engine::Ins().invokes().IsPending(this, name);
}

RoutineId Component::StartRoutine(Routine routine) {
    return Engine::Ins().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Engine::Ins().routines().Stop(id);
}
void Component::StopAllRoutines() {
    Engine::Ins().routines().StopAll(this);
}

}  // namespace lp
