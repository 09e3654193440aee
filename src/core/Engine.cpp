#include "core/Engine.h"

#include <algorithm>
#include <unordered_set>
#include <cstdio>
#include <cstdlib>

#include "core/Component.h"
#include "core/EventSystem.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Physics.h"
#include "core/RenderBackend.h"
#include "core/RenderPipeline.h"
#include "core/SceneManager.h"
#include "core/Time.h"
#include "core/Tween.h"
#include "core/WebClient.h"

namespace lp {

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine()
    : tweens_(std::make_unique<TweenManager>()),
      physics_(std::make_unique<Physics>()),
      events_(std::make_unique<EventSystem>()),
      scenes_(std::make_unique<SceneManager>()) {
    if (g_engine) {
        std::fprintf(stderr, "two engines at once\n");
        std::abort();
    }
    g_engine = this;
    Time::deltaTime_ = 0;
    Time::time_ = 0;
    Time::frameCount_ = 0;
    Input::Reset();
}

namespace {
std::vector<std::function<void()>>& WorldEndHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

Engine::~Engine() {
    // Routines first: their frames may hold pointers into objects.
    routines_.Clear();
    invokes_.Clear();
    tweens_->Clear();
    flushing_ = true;
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
        for (auto& c : (*it)->components_) c->OnDestroy();
    objects_.clear();
    g_engine = nullptr;
    // What one world left in process-wide state goes with it: the pointer's state and every
    // value that registered for the end of a world.
    Input::Reset();
    for (const auto& hook : WorldEndHooks()) hook();
}

void Engine::AtWorldEnd(std::function<void()> hook) {
    WorldEndHooks().push_back(std::move(hook));
}

Engine& Engine::Ins() {
    if (!g_engine) {
        std::fprintf(stderr, "no engine is running\n");
        std::abort();
    }
    return *g_engine;
}

bool Engine::Exists() {
    return g_engine != nullptr;
}

GameObject* Engine::CreateObject(const std::string& name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(name, nextObjectId_++));
    GameObject* raw = go.get();
    objects_.push_back(std::move(go));
    if (parent) raw->transform.SetParent(parent, false);
    return raw;
}

void Engine::RegisterComponent(Component* c) {
    components_.push_back(c);
    if (c->hooks_ & ComponentHooks::kUpdate) updaters_.push_back(c);
    if (c->hooks_ & ComponentHooks::kFixedUpdate) fixedUpdaters_.push_back(c);
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(c);
    } else {
        c->awoken_ = true;
        c->Awake();
        if (c->isActiveAndEnabled()) c->OnEnable();
    }
    pendingStart_.push_back(c);
    ++pendingAdds_;
}

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    RunPendingAwakes();
}

void Engine::RunPendingAwakes() {
    // Awakes may build more templates; those join the list and wake in turn.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        if (c->awoken_ || c->gameObject->isDestroyed()) continue;
        c->awoken_ = true;
        c->Awake();
        if (c->isActiveAndEnabled()) c->OnEnable();
    }
    pendingAwake_.clear();
}

void Engine::RunPendingStarts() {
    // A component starts before its first frame, once its object is active. Pooled objects
    // wait inactive for many frames: while nothing came alive or joined, they are not checked.
    const uint64_t activations = GameObject::activations(), adds = pendingAdds_;
    if (pendingAllAsleep_ && activations == pendingActivations_ && adds == pendingAddsSeen_) return;
    bool allAsleep = true;
    // the two lists trade storage, so a steady scene checks its waiting ones without allocating
    std::vector<Component*> list;
    list.swap(pendingStart_);
    pendingStart_.swap(startScratch_);
    pendingStart_.clear();
    for (Component* c : list) {
        if (c->gameObject->isDestroyed()) continue;
        if (!c->isActiveAndEnabled() || !c->awoken_) {
            pendingStart_.push_back(c);
            allAsleep = allAsleep && !c->gameObject->activeInHierarchy();
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    list.clear();
    startScratch_.swap(list);
    // what a Start set going is seen at the next check
    pendingAllAsleep_ = allAsleep && adds == pendingAdds_;
    pendingActivations_ = activations;
    pendingAddsSeen_ = adds;
}

void Engine::DestroyObject(GameObject* go) {
    if (go->destroyed_) return;
    go->destroyed_ = true;
    for (Transform* child : go->transform.children()) DestroyObject(child->gameObject);
    pendingDestroy_.push_back(go);
}

void Engine::StopAllRoutines(Component* c) {
    routines_.StopAll(c);
}

std::vector<Component*> Engine::LiveOf(const std::vector<Component*>& list) {
    // the storage of the last walk is reused, so a steady scene walks without allocating
    std::vector<Component*> live = std::move(liveScratch_);
    live.clear();
    for (Component* c : list)
        if (c->started_ && c->enabled && !c->gameObject->isDestroyed() &&
            c->gameObject->activeInHierarchy())
            live.push_back(c);
    return live;
}

void Engine::FixedStep() {
    Time::deltaTime_ = Time::kFixedDeltaTime;
    std::vector<Component*> live = LiveOf(fixedUpdaters_);
    for (Component* c : live)
        if (c->isActiveAndEnabled() && !c->gameObject->isDestroyed()) c->FixedUpdate();
    liveScratch_ = std::move(live);
    physics_->Step();
    routines_.Resume(RoutineWait::FixedStep, Time::time_);
}

void Engine::ApplicationPause(bool paused) {
    // rare (a window minimised, a phone suspended): every component is asked, not a hook list
    std::vector<Component*> live = LiveOf(components_);
    for (Component* c : live)
        if (c->isActiveAndEnabled() && !c->gameObject->isDestroyed()) c->OnApplicationPause(paused);
    liveScratch_ = std::move(live);
}

void Engine::UpdateComponents() {
    std::vector<Component*> live = LiveOf(updaters_);
    for (Component* c : live)
        if (c->isActiveAndEnabled() && !c->gameObject->isDestroyed()) c->Update();
    liveScratch_ = std::move(live);
}

// The tick, in this order (tests/core/EngineTickTest.cpp checks it with a probe):
//   input        queued pointer/key events become this frame's input state
//   start        Start() of components that have not started yet
//   fixed        zero or more physics steps of 0.02 s: FixedUpdate, triggers/contacts,
//                routines waiting for a physics step
//   start        components created during the physics steps
//   events       UI pointer events and presses on hit areas
//   update       Update()
//   routines     routines waiting for a frame or for seconds
//   invokes      delayed calls that are due
//   tweens       tweens advance
//   web          finished web requests complete
//   render       drawing into the backend, when there is one
//   endofframe   routines waiting for the end of the frame
//   destroy      objects marked for destruction go, with their routines, calls and tweens
//   scene        a pending scene change takes effect
void Engine::Tick(float dt) {
    dt = std::clamp(dt, 0.0f, maxDeltaTime);
    if (tickProbe) tickProbe(dt);
    Input::BeginFrame();
    Phase("input");
    RunPendingStarts();
    Phase("start");

    fixedAccumulator_ += dt;
    lastFixedSteps_ = 0;
    while (fixedAccumulator_ + 1e-7 >= Time::kFixedDeltaTime) {
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        fixedTime_ += Time::kFixedDeltaTime;
        ++lastFixedSteps_;
        FixedStep();
        Phase("fixed");
    }
    Time::deltaTime_ = dt;
    Time::time_ += dt;
    routines_.now = Time::time_;
    invokes_.now = Time::time_;
    RunPendingStarts();
    Phase("start");

    events_->Process();
    Phase("events");
    UpdateComponents();
    Phase("update");
    routines_.Resume(RoutineWait::Frame, Time::time_);
    Phase("routines");
    invokes_.Run(Time::time_);
    Phase("invokes");
    tweens_->Update(dt);
    Phase("tweens");
    WebClient::Ins().Poll();
    Phase("web");
    if (render_) Render();
    Phase("render");
    routines_.Resume(RoutineWait::EndOfFrame, Time::time_);
    Phase("endofframe");
    FlushDestroyed();
    Phase("destroy");
    scenes_->EndOfFrame();
    Phase("scene");
    ++Time::frameCount_;
}

void Engine::Run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Tick(dt);
}

void Engine::Render() {
    if (render_) RenderPipeline::Draw(*render_);
}

void Engine::DestroyNow(GameObject* go) {
    for (auto& c : go->components_) {
        routines_.StopAll(c.get());
        invokes_.Cancel(c.get(), nullptr);
    }
    tweens_->Kill(go);
    for (auto& c : go->components_) c->OnDestroy();
}

void Engine::FlushDestroyed() {
    if (pendingDestroy_.empty()) return;
    // OnDestroy may destroy more objects; keep going until none are left.
    std::vector<GameObject*> gone;
    while (!pendingDestroy_.empty()) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (GameObject* go : batch) {
            DestroyNow(go);
            gone.push_back(go);
        }
    }
    // Unlink from the hierarchy, then free.
    for (GameObject* go : gone) go->transform.DetachFromParent();
    for (GameObject* go : gone)
        for (Transform* child : std::vector<Transform*>(go->transform.children_)) {
            child->parent_ = nullptr;
            child->gameObject->RefreshActiveInHierarchy();
        }
    std::unordered_set<const GameObject*> dead(gone.begin(), gone.end());
    auto isDeadComponent = [&](Component* c) { return dead.count(c->gameObject) > 0; };
    std::erase_if(components_, isDeadComponent);
    std::erase_if(updaters_, isDeadComponent);
    std::erase_if(fixedUpdaters_, isDeadComponent);
    std::erase_if(pendingStart_, isDeadComponent);
    std::erase_if(pendingAwake_, isDeadComponent);
    std::erase_if(objects_,
                  [&](const std::unique_ptr<GameObject>& o) { return dead.count(o.get()) > 0; });
}

void Engine::DestroySceneObjects() {
    for (auto& o : objects_) {
        GameObject* root = o->transform.root()->gameObject;
        if (!root->dontDestroy_) DestroyObject(o.get());
    }
    FlushDestroyed();
}

std::vector<GameObject*> Engine::Roots() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform.parent() && !o->destroyed_) roots.push_back(o.get());
    return roots;
}

GameObject* Engine::Find(const std::string& path) const {
    std::string first = path.substr(0, path.find('/'));
    std::string rest = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
    for (GameObject* r : Roots()) {
        if (r->name != first) continue;
        Transform* t = rest.empty() ? &r->transform : r->transform.Find(rest);
        if (t) return t->gameObject;
    }
    return nullptr;
}

}  // namespace lp
