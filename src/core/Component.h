#pragma once
// Base of every behaviour attached to a scene object. The engine calls the virtual hooks in
// the tick order written down in Engine.cpp.
#include <functional>
#include <string>

#include "core/GameObject.h"
#include "core/Routine.h"

namespace lp {

class Collider;

/// A pointer event delivered to UI widgets (positions in screen pixels, y up).
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
    GameObject* pressed = nullptr;  ///< the object the press started on
};

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    bool enabled = true;

    /// Right when it is attached, before any builder fills its fields: engine-internal wiring.
    virtual void OnAttach() {}
    /// When the component is created (after its template is fully built).
    virtual void Awake() {}
    /// Once, before its first frame.
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnContact(Collider* other) {}
    /// The primary pointer went down on this object's own collider (not over a widget).
    virtual void OnHitAreaPressed() {}
    // UI pointer events; return true when handled, which stops the bubbling to parents.
    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    virtual bool OnPointerUp(const PointerEvent&) { return false; }
    virtual bool OnPointerClick(const PointerEvent&) { return false; }
    virtual bool OnBeginDrag(const PointerEvent&) { return false; }
    virtual bool OnDrag(const PointerEvent&) { return false; }
    virtual bool OnEndDrag(const PointerEvent&) { return false; }
    /// The application went to the background (true: a phone's suspend, a desktop window
    /// minimised or left for another) or came back (false).
    virtual void OnApplicationPause(bool) {}

    bool isActiveAndEnabled() const { return enabled && gameObject->activeInHierarchy(); }
    /// The ComponentHooks its type overrides.
    unsigned hooks() const { return hooks_; }

    /// Calls `fn` after `delay` seconds of game time; `name` is the key to cancel it.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delay, float interval,
                         std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    /// Runs the routine now up to its first wait; it stops with this component's object.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const {
        return gameObject->GetComponent<T>();
    }

private:
    friend class Engine;
    friend class GameObject;
    bool awoken_ = false;
    bool started_ = false;
    /// ComponentHooks of its type, set when it is attached.
    unsigned hooks_ = 0;
    /// GameObject::TypeKey of its type, set when it is attached.
    const void* typeKey_ = nullptr;
};

}  // namespace lp
