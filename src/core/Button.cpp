/*
 * Pointer clicks and direct Press calls share one IsInteractable gate.
 */
#include "core/Button.h"

namespace lp {

bool Button::OnPointerClick(const PointerEvent&) {
    Press();
    return true;
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace lp
