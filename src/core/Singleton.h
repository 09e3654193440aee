#pragma once
// Base of every scene-level manager and panel: a component of T registers itself as T's single
// instance when it is created, replacing any earlier one. The registration belongs to the
// component: it is cleared when the component is destroyed, so it ends with the scene that
// made it (or, for an object that survives scene loads, with its world, the Engine), and a
// second world in the same process finds no instance of the first.
#include "core/Component.h"

namespace lp {

template <class T>
class Singleton : public Component {
public:
    static T* Ins() { return static_cast<T*>(_instance); }

protected:
    // Kept as the base: T is not constructed yet here, so the cast to T waits until Ins().
    Singleton() { _instance = this; }
    ~Singleton() override { Unregister(); }
    /// Clears the registration now, if it is this one (a bridge that must not be reached from
    /// its OnDestroy on).
    void Unregister() {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline Singleton* _instance = nullptr;
};

}  // namespace lp
