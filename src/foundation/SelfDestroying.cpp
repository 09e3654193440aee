#include "foundation/SelfDestroying.h"

namespace lp {

// Started in Start rather than Awake so a Delay set right after AddComponent is honoured.
void SelfDestroying::Start() {
    StartRoutine(DestroyLater());
}

Routine SelfDestroying::DestroyLater() {
    co_await WaitSeconds(Delay);
    GameObject::Destroy(gameObject);
}

}  // namespace lp
