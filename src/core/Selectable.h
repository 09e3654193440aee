#pragma once
// Shared behaviour of widgets the player presses (buttons, toggles, sliders): the
// interactable switch and the press feedback, a colour tint on the target graphic and an
// optional scale. A selectable takes the press, so it never bubbles past it.
#include "core/Component.h"

namespace lp {

class Graphic;

class Selectable : public Component {
public:
    bool interactable = true;
    /// Graphic that shows the feedback; the one on this object when left null.
    Graphic* targetGraphic = nullptr;
    Color normalColor = Color::White();
    Color pressedColor = Color::Rgb(200, 200, 200);
    Color disabledColor = Color::Rgb(200, 200, 200, 128);
    /// Local scale factor while pressed; 1 leaves the scale alone.
    float pressedScale = 1.0f;

    bool isPressed() const { return pressed_; }
    /// Interactable and active: whether presses do anything.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool OnPointerDown(const PointerEvent& e) override;
    bool OnPointerUp(const PointerEvent& e) override;

protected:
    Graphic* target() const;
    /// Shows the state: pressed, disabled or normal.
    void ApplyFeedback();

private:
    void Release();

    bool pressed_ = false;
    bool scaled_ = false;
    Vec3 restScale_ = Vec3::One();
};

}  // namespace lp
