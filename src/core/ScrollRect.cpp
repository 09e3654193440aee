/*
 * Moves a content rectangle behind a viewport by drag, glide or direct request. Positions are
 * compared in the viewport's frame, ClampOffset works out the correction that keeps the view
 * covered, and MoveContentTo applies the result and tells the listeners. During a drag OnDrag
 * places the content while Update measures its speed; after release Update spends that speed as a
 * glide.
 */
#include "core/ScrollRect.h"

#include <cmath>

#include "core/Canvas.h"
#include "core/RectTransform.h"
#include "core/Time.h"

namespace lp {

namespace {
constexpr float kTolerance = 0.001f;

// Returns the shift that closes a gap. For a view 0..100, content at 10..210 gives -10 and content
// at -150..50 gives 50. The tolerance keeps rounding errors from counting as gaps.
float AxisOffset(float viewMin, float viewMax, float contentMin, float contentMax) {
    float minOffset = viewMin - contentMin;  // < 0: a gap at the start edge
    float maxOffset = viewMax - contentMax;  // > 0: a gap at the end edge
    if (minOffset < -kTolerance) return minOffset;
    if (maxOffset > kTolerance) return maxOffset;
    return 0;
}

// For a view 0..100 and content 300 long starting at -50, this gives 50 / 200 = 0.25. Content that
// can't scroll answers 0 or 1, which also avoids dividing by zero.
float AxisNormalized(float viewMin, float viewSize, float contentMin, float contentSize) {
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}
}  // namespace

RectTransform* ScrollRect::view() const {
    return viewport ? viewport : transform->rect();
}

Rect ScrollRect::ViewBounds() const {
    return view() ? view()->localRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* v = view();
    if (!content || !v) return {};
    Rect l = content->localRect();
    Vec3 a = v->transform->InverseTransformPoint(content->transform->TransformPoint({l.x, l.y, 0}));
    Vec3 b = v->transform->InverseTransformPoint(
        content->transform->TransformPoint({l.x + l.w, l.y + l.h, 0}));
    Rect c{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    Rect vb = ViewBounds();
    // Smaller content can't scroll: pad it to the view's size, growing away from its pivot.
    if (c.w < vb.w) {
        // Content 60 wide in a view of 100 with pivot 0.5 moves 20 to the left and becomes 100
        // wide. Being exactly as large as the view, it has a single resting place under
        // ClampOffset.
        c.x -= (vb.w - c.w) * content->pivot.x;
        c.w = vb.w;
    }
    if (c.h < vb.h) {
        c.y -= (vb.h - c.h) * content->pivot.y;
        c.h = vb.h;
    }
    return c;
}

Vec2 ScrollRect::ClampOffset(Vec2 delta) const {
    Rect v = ViewBounds(), c = ContentBounds();
    Vec2 offset;
    if (horizontal) offset.x = AxisOffset(v.x, v.x + v.w, c.x + delta.x, c.x + c.w + delta.x);
    if (vertical) offset.y = AxisOffset(v.y, v.y + v.h, c.y + delta.y, c.y + c.h + delta.y);
    return offset;
}

Vec2 ScrollRect::normalizedPosition() const {
    if (!content || !view()) return {};
    Rect v = ViewBounds(), c = ContentBounds();
    return {AxisNormalized(v.x, v.w, c.x, c.w), AxisNormalized(v.y, v.h, c.y, c.h)};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    if (!content || !view() || !std::isfinite(n.x) || !std::isfinite(n.y)) return;
    Rect v = ViewBounds(), c = ContentBounds();
    Vec2 pos = content->anchoredPosition();
    // The bracket is where the content's start edge should be, and subtracting c.x leaves the
    // shift. For a view 0..100, content 300 wide and n.x = 0.25, the edge goes to -50.
    if (horizontal && c.w > v.w) pos.x += (v.x - Clamp01(n.x) * (c.w - v.w)) - c.x;
    if (vertical && c.h > v.h) pos.y += (v.y - Clamp01(n.y) * (c.h - v.h)) - c.y;
    MoveContentTo(pos);
    StopMovement();
}

void ScrollRect::Reveal(RectTransform* target) {
    RectTransform* v = view();
    if (!content || !v || !target) return;
    StopMovement();
    const Rect l = target->localRect();
    const Vec3 centre = v->transform->InverseTransformPoint(
        target->transform->TransformPoint({l.x + l.w * 0.5f, l.y + l.h * 0.5f, 0}));
    const Rect vb = ViewBounds();
    const Vec2 delta{vb.x + vb.w * 0.5f - centre.x, vb.y + vb.h * 0.5f - centre.y};
    // ClampOffset takes back what would pass an edge. With a view 0..100, content 0..200 and a
    // target centred at 180, delta is -130, the correction is 30 and the content moves by -100.
    MoveContentTo(content->anchoredPosition() + delta + ClampOffset(delta));
}

// Keeps a disabled axis where it is, and stays silent when nothing moves, so Update can call it
// every frame without raising events.
void ScrollRect::MoveContentTo(Vec2 anchored) {
    Vec2 current = content->anchoredPosition();
    if (!horizontal) anchored.x = current.x;
    if (!vertical) anchored.y = current.y;
    if (anchored == current) return;
    content->SetAnchoredPosition(anchored);
    onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollRect::PointerInView(Vec2 screenPx) const {
    Canvas* canvas = Canvas::Of(transform);
    if (!canvas || !view()) return {};
    return canvas->ScreenToLocal(*view()->transform, screenPx);
}

bool ScrollRect::OnPointerDown(const PointerEvent&) {
    StopMovement();
    return false;  // a press on the list still belongs to what is under it
}

bool ScrollRect::OnBeginDrag(const PointerEvent& e) {
    if (!content || !view() || !(horizontal || vertical) || !isActiveAndEnabled()) return false;
    StopMovement();
    dragging_ = true;
    // From where the finger went down, so the content doesn't lag the drag threshold behind.
    pointerStart_ = PointerInView(e.pressPosition);
    contentStart_ = content->anchoredPosition();
    // Starts the speed measurement here, so movement from before the drag doesn't count.
    lastContentPos_ = contentStart_;
    return true;
}

bool ScrollRect::OnDrag(const PointerEvent& e) {
    if (!dragging_ || !content) return true;
    // Measured from the start of the drag rather than added up per event, so after a pull past an
    // edge the content moves again only once the finger is back in range.
    Vec2 target = contentStart_ + (PointerInView(e.position) - pointerStart_);
    Vec2 offset = ClampOffset(target - content->anchoredPosition());
    MoveContentTo(target + offset);
    return true;
}

bool ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    return true;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollRect::Update() {
    if (!content || !view()) return;
    float dt = Time::deltaTime();
    Vec2 pos = content->anchoredPosition();
    if (dragging_ && inertia && dt > 0) {
        // Smoothed drag speed, taken over when the finger lets go.
        Vec2 speed = (pos - lastContentPos_) * (1.0f / dt);
        // A frame of 0.02 s blends in a fifth of the new speed, and from 0.1 s on it replaces the
        // old one. A finger held still therefore lets the speed fade before release.
        velocity = velocity + (speed - velocity) * std::min(1.0f, dt * 10);
    } else if (!dragging_ && dt > 0 && (velocity.x != 0 || velocity.y != 0)) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: 0.135 leaves
        // about 0.37 after half a second. Without inertia the speed drops to zero at once.
        float keep = inertia ? std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt) : 0.0f;
        velocity = velocity * keep;
        if (std::abs(velocity.x) < 1) velocity.x = 0;
        if (std::abs(velocity.y) < 1) velocity.y = 0;
        pos = pos + velocity * dt;
    }
    // Content may also have been resized or moved by code: keep it inside.
    Vec2 offset = ClampOffset(pos - content->anchoredPosition());
    // An axis that had to be corrected has reached its edge, so its glide ends while the other
    // axis may go on.
    if (offset.x != 0) velocity.x = 0;
    if (offset.y != 0) velocity.y = 0;
    MoveContentTo(pos + offset);
    lastContentPos_ = content->anchoredPosition();
}

}  // namespace lp
