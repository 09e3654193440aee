/*
 * Ensures the object has a rectangle, keeping one already there.
 */
#include "core/RectMask.h"

#include "core/RectTransform.h"

namespace lp {

void RectMask::OnAttach() {
    if (!transform->rect()) gameObject->AddComponent<RectTransform>();
}

}  // namespace lp
