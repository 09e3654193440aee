#pragma once
// Lets the automation driver reach widgets: where to touch one (the centre of its rectangle
// on screen) and what `find` reports about it (text, fill, interactable, toggle and slider
// state). The first canvas installs it, so every run that has widgets can be driven.
namespace lp {

class GameObject;

class UiAutomation {
public:
    /// Idempotent.
    static void Install();
    /// The screen pixel (bottom-left origin) at the centre of a widget's rectangle.
    static bool Locate(GameObject* go, float& x, float& y);
};

}  // namespace lp
