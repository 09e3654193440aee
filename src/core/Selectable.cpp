/*
 * Tracks whether a widget is held down and shows it as a tint and an optional scale. Presses and
 * releases change the state, and ApplyFeedback turns it into a colour, with the disabled look
 * winning over the pressed one. It runs again on every Update, so a tint set elsewhere on the
 * target is overwritten.
 */
#include "core/Selectable.h"

#include "core/Graphic.h"

namespace lp {

Graphic* Selectable::target() const {
    return targetGraphic ? targetGraphic : gameObject->GetComponent<Graphic>();
}

void Selectable::Awake() {
    ApplyFeedback();
}
void Selectable::OnEnable() {
    ApplyFeedback();
}

void Selectable::OnDisable() {
    Release();
    ApplyFeedback();
}

// interactable is a plain field, so its look is brought up to date every frame.
void Selectable::Update() {
    ApplyFeedback();
}

void Selectable::ApplyFeedback() {
    Graphic* g = target();
    if (!g) return;
    if (!interactable)
        g->tint = disabledColor;
    else
        g->tint = pressed_ ? pressedColor : normalColor;
}

bool Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return true;
    pressed_ = true;
    // A second press without a release must not store the shrunken scale as the resting one: at
    // 0.9 the widget would go to 0.81 and come back only to 0.9.
    if (pressedScale != 1.0f && !scaled_) {
        restScale_ = transform->localScale;
        transform->localScale = restScale_ * pressedScale;
        scaled_ = true;
    }
    ApplyFeedback();
    return true;
}

bool Selectable::OnPointerUp(const PointerEvent&) {
    Release();
    ApplyFeedback();
    return true;
}

// Can be called without a press: restScale_ is used only while scaled_ is set.
void Selectable::Release() {
    pressed_ = false;
    if (scaled_) transform->localScale = restScale_;
    scaled_ = false;
}

}  // namespace lp
