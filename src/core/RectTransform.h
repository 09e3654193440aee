#pragma once
// The rectangle of a UI object inside its parent's rectangle: anchors, pivot, anchored
// position and size, in canvas units (the canvas centre is the origin, y up).
// The transform's local position stays the stored truth; the anchored position is derived
// from it and the parent's rectangle.
#include "core/Component.h"

namespace lp {

class RectTransform : public Component {
public:
    RectTransform();
    ~RectTransform() override;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    void SetAnchoredPosition3D(Vec3 p);
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    /// Fill the parent: anchors 0..1, offsets zero.
    void Stretch();

    /// Size of the rectangle in canvas units.
    Vec2 size() const;
    /// The rectangle in the object's own frame (pivot at the origin).
    Rect localRect() const;
    /// Corners in world (canvas) space: lower-left, upper-right (no rotation considered).
    Rect worldRect() const;
    /// Size of the parent rectangle (the canvas size at the root).
    Vec2 parentSize() const;
    Vec2 parentPivot() const;

    void OnAttach() override;
};

}  // namespace lp
