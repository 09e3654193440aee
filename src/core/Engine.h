#pragma once
// The engine: owns every scene object and runs the tick. One engine runs at a time; the app
// and each test make their own. Subsystems the game reaches are hung off it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/InvokeScheduler.h"
#include "core/RoutineScheduler.h"

namespace lp {

class Component;
class GameObject;
class Transform;
class TweenManager;
class Physics;
class EventSystem;
class RenderBackend;
class AudioBackend;
class SceneManager;
class Camera;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine. Aborts when none exists: there is no hidden default.
    static Engine& Ins();
    static bool Exists();
    /// Runs `hook` each time an engine ends, after its objects are gone: process-wide values
    /// that belong to one world go back to their start here (see core/WorldLocal.h).
    static void AtWorldEnd(std::function<void()> hook);

    /// One frame of `dt` seconds (see the tick order in Engine.cpp).
    void Tick(float dt);
    /// Ticks `frames` frames of `dt` each.
    void Run(int frames, float dt = 1.0f / 60.0f);

    GameObject* CreateObject(const std::string& name, Transform* parent);
    void DestroyObject(GameObject* go);
    /// Destroys every object that does not survive scene loads, now.
    void DestroySceneObjects();
    /// Number of live objects, those marked for destruction included.
    int ObjectCount() const { return static_cast<int>(objects_.size()); }
    /// Root objects in creation order.
    std::vector<GameObject*> Roots() const;
    /// Finds an object by its path from a root ("Canvas/Panel/Button").
    GameObject* Find(const std::string& path) const;

    // While templates or scenes are being built, Awake waits until the outermost build ends,
    // so builders can fill a component's fields before it wakes.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }
    TweenManager& tweens() { return *tweens_; }
    Physics& physics() { return *physics_; }
    EventSystem& events() { return *events_; }
    SceneManager& scenes() { return *scenes_; }

    /// Renders each frame when set. Headless runs may leave it null or use a surface backend.
    void SetRenderBackend(RenderBackend* backend) { render_ = backend; }
    RenderBackend* renderBackend() const { return render_; }
    /// Draws the current frame into the render backend now (also done by Tick).
    void Render();
    void SetAudioBackend(AudioBackend* backend) { audio_ = backend; }
    AudioBackend* audioBackend() const { return audio_; }

    /// Stops the routines and pending calls a component owns (on destroy and deactivation).
    void StopAllRoutines(Component* c);
    void RegisterComponent(Component* c);

    /// Tells every live component that the application went to the background or came back
    /// (OnApplicationPause), between frames.
    void ApplicationPause(bool paused);

    /// Number of physics steps the last frame ran.
    int lastFixedSteps() const { return lastFixedSteps_; }
    /// Longest frame time the tick accepts; a longer frame is clipped (avoids step storms).
    float maxDeltaTime = 0.1f;
    /// Called at each phase boundary with its name: the tick-order probe used by tests.
    std::function<void(const char*)> phaseProbe;
    /// Sees the (clamped) time step of every tick before it runs: the replay recorder.
    std::function<void(float dt)> tickProbe;

private:
    void Phase(const char* name) {
        if (phaseProbe) phaseProbe(name);
    }
    void RunPendingAwakes();
    void RunPendingStarts();
    void FixedStep();
    void UpdateComponents();
    void FlushDestroyed();
    void DestroyNow(GameObject* go);
    /// The components of `list` that run this frame: started, enabled, alive and active.
    /// Taken before the calls, as the calls may add or remove components.
    std::vector<Component*> LiveOf(const std::vector<Component*>& list);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // the components whose type overrides Update / FixedUpdate, in the order they were added
    std::vector<Component*> updaters_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> liveScratch_;
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startScratch_;  ///< RunPendingStarts' other list
    /// Every waiting component's object was inactive at the last check, and the activations
    /// and additions counted then: while neither moves, none of them can start.
    bool pendingAllAsleep_ = false;
    uint64_t pendingActivations_ = 0;
    uint64_t pendingAddsSeen_ = 0;
    uint64_t pendingAdds_ = 0;  ///< components that joined the waiting list, ever
    std::vector<GameObject*> pendingDestroy_;
    RoutineScheduler routines_;
    InvokeScheduler invokes_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<SceneManager> scenes_;
    RenderBackend* render_ = nullptr;
    AudioBackend* audio_ = nullptr;
    double fixedAccumulator_ = 0;
    double fixedTime_ = 0;
    int buildDepth_ = 0;
    int lastFixedSteps_ = 0;
    uint32_t nextObjectId_ = 1;
    bool flushing_ = false;
};

}  // namespace lp
