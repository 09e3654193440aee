#pragma once
// A scroll view: dragging moves the content RectTransform inside the viewport, along the
// enabled axes, never past the content's edges; released with speed it glides and slows
// down. Content smaller than the viewport stays put at its pivot's side. The content must be
// a child of the viewport; a RectMask on the viewport clips it.
#include "core/Component.h"
#include "core/UiEvent.h"

namespace lp {

class RectTransform;

class ScrollRect : public Component {
public:
    RectTransform* content = nullptr;
    /// The visible window; this object's rectangle when left null.
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    /// Fraction of the glide speed left after one second.
    float decelerationRate = 0.135f;
    /// Hears the normalised position (0..1 per axis, 0 = left / bottom) when it changes.
    UiEvent<Vec2> onValueChanged;

    /// Canvas units per second.
    Vec2 velocity;
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging_; }

    /// Scrolls so that `target` (a widget inside the content) is centred in the view, as far as
    /// the content's edges allow.
    void Reveal(RectTransform* target);

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 n);

    void Update() override;
    void OnDisable() override;
    bool OnPointerDown(const PointerEvent& e) override;
    bool OnBeginDrag(const PointerEvent& e) override;
    bool OnDrag(const PointerEvent& e) override;
    bool OnEndDrag(const PointerEvent& e) override;

private:
    RectTransform* view() const;
    /// Content and viewport rectangles in the viewport's frame; the content padded to at
    /// least the viewport's size around its pivot.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    /// How far the content must move back so that, moved by `delta`, it covers the view.
    Vec2 ClampOffset(Vec2 delta) const;
    Vec2 PointerInView(Vec2 screenPx) const;
    void MoveContentTo(Vec2 anchored);

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 lastContentPos_;
};

}  // namespace lp
