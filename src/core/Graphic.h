#pragma once
// Base of every widget that draws something inside its RectTransform (images, texts).
// A graphic with raycastTarget set catches the pointer for the EventSystem.
#include "core/Component.h"

namespace lp {

class RectTransform;
class UiDrawContext;

class Graphic : public Component {
public:
    Color color = Color::White();
    /// Whether the pointer can hit this graphic (and so the widget it belongs to).
    bool raycastTarget = true;
    /// Multiplied into the colour when drawn; selectables use it for press/disabled feedback
    /// so the authored colour stays untouched.
    Color tint = Color::White();

    /// Gives the object a RectTransform when it has none yet.
    void OnAttach() override;

    RectTransform* rectTransform() const;
    Color drawColor() const;
    /// Whether a point of the UI hierarchy's world space lies inside the rectangle
    /// (rotation and scale included).
    bool ContainsWorldPoint(Vec3 world) const;

    virtual void Draw(UiDrawContext& ctx) = 0;

protected:
    /// Screen corners (lower-left, lower-right, upper-right, upper-left) of a rectangle given
    /// in this object's own frame.
    void ScreenCorners(const UiDrawContext& ctx, Rect local, Vec2 out[4]) const;
};

}  // namespace lp
