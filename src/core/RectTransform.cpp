/*
 * Converts between the transform's stored local position and positions measured from anchors in
 * the parent's rectangle. Sizes are worked out on demand by walking up through the parents'
 * rectangles, so a change of parent size shows at the next query. The stored local position does
 * not move by itself when anchors, pivot or parent change; the anchored position read back shifts
 * instead.
 */
#include "core/RectTransform.h"

namespace lp {

RectTransform::RectTransform() = default;

RectTransform::~RectTransform() {
    // Clears the link only if it still points here, as another RectTransform may have taken it
    // over.
    if (transform && transform->rect_ == this) transform->rect_ = nullptr;
}

void RectTransform::OnAttach() {
    transform->rect_ = this;
}

Vec2 RectTransform::parentSize() const {
    Transform* p = transform->parent();
    if (p && p->rect()) return p->rect()->size();
    return {0, 0};
}

Vec2 RectTransform::parentPivot() const {
    Transform* p = transform->parent();
    if (p && p->rect()) return p->rect()->pivot;
    return {0.5f, 0.5f};
}

Vec2 RectTransform::size() const {
    Vec2 ps = parentSize();
    // With anchors 0..1, a parent 800 wide and sizeDelta.x -20, the width is 780; with equal
    // anchors it is sizeDelta alone.
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

namespace {
// Point of the parent's rectangle that anchored positions are measured from, in the parent's frame.
Vec2 AnchorReference(const RectTransform& r) {
    Vec2 ps = r.parentSize();
    Vec2 pp = r.parentPivot();
    Vec2 a{r.anchorMin.x + (r.anchorMax.x - r.anchorMin.x) * r.pivot.x,
           r.anchorMin.y + (r.anchorMax.y - r.anchorMin.y) * r.pivot.y};
    // For a parent 800 wide with pivot 0.5, an anchor at 1 gives x = 400, the right edge.
    return {ps.x * (a.x - pp.x), ps.y * (a.y - pp.y)};
}
}  // namespace

Vec2 RectTransform::anchoredPosition() const {
    Vec2 ref = AnchorReference(*this);
    return {transform->localPosition.x - ref.x, transform->localPosition.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec2 ref = AnchorReference(*this);
    transform->localPosition.x = ref.x + p.x;
    transform->localPosition.y = ref.y + p.y;
}

void RectTransform::SetAnchoredPosition3D(Vec3 p) {
    SetAnchoredPosition({p.x, p.y});
    transform->localPosition.z = p.z;
}

Vec2 RectTransform::offsetMin() const {
    Vec2 a = anchoredPosition();
    return {a.x - sizeDelta.x * pivot.x, a.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 a = anchoredPosition();
    return {a.x + sizeDelta.x * (1 - pivot.x), a.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 cur = offsetMin();
    Vec2 d = v - cur;
    Vec2 a = anchoredPosition();
    // Size and position change together so that the opposite corner stays put: with pivot 0.5,
    // size 100 and position 0, moving the minimum from -50 to -30 gives size 80 and position 10,
    // and the maximum remains 50.
    sizeDelta = sizeDelta - d;
    SetAnchoredPosition({a.x + d.x * (1 - pivot.x), a.y + d.y * (1 - pivot.y)});
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 cur = offsetMax();
    Vec2 d = v - cur;
    Vec2 a = anchoredPosition();
    sizeDelta = sizeDelta + d;
    SetAnchoredPosition({a.x + d.x * pivot.x, a.y + d.y * pivot.y});
}

void RectTransform::Stretch() {
    // Anchors come first because both offsets are measured from them.
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsetMin({0, 0});
    SetOffsetMax({0, 0});
}

Rect RectTransform::localRect() const {
    Vec2 s = size();
    return {-s.x * pivot.x, -s.y * pivot.y, s.x, s.y};
}

Rect RectTransform::worldRect() const {
    Rect l = localRect();
    Vec3 a = transform->TransformPoint({l.x, l.y, 0});
    Vec3 b = transform->TransformPoint({l.x + l.w, l.y + l.h, 0});
    // A negative scale can swap the corners, hence the minimum and the absolute size.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace lp
