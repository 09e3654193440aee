/*
 * Registers the object in Awake, so adding the component is enough.
 */
#include "foundation/DontDestroy.h"

namespace lp {

void DontDestroy::Awake() {
    GameObject::DontDestroyOnLoad(gameObject);
}

}  // namespace lp
