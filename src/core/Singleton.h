#pragma once
// Base of every scene-level manager and panel: a component of T registers itself as T's single
// instance when it is created, replacing any earlier one. Destroying it does not clear the
// registration (Ins then still names the destroyed component until the next scene makes one).
#include "core/Component.h"

namespace lp {

template <class T>
class Singleton : public Component {
public:
    static T* Ins() { return static_cast<T*>(_instance); }
    /// For tests that tear an engine down and build another.
    static void ResetInstance() { _instance = nullptr; }

protected:
    // Kept as the base: T is not constructed yet here, so the cast to T waits until Ins().
    Singleton() { _instance = this; }

private:
    static inline Singleton* _instance = nullptr;
};

}  // namespace lp
