/*
 * Turns a pointer position into a value within a range and shows it through the anchors of the
 * fill and the handle. A press or drag goes through FollowPointer to a 0..1 position, then through
 * SetNormalizedValue to Set, which limits the value, redraws and notifies. Direction only decides
 * the axis and whether that position is mirrored, both when reading the pointer and when drawing.
 */
#include "core/Slider.h"

#include <cmath>

#include "core/Canvas.h"
#include "core/Graphic.h"
#include "core/Log.h"
#include "core/RectTransform.h"

namespace lp {

void Slider::Awake() {
    Selectable::Awake();
    // Limits the starting value without notifying the listeners.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

bool Slider::horizontal() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::ClampValue(float v) const {
    // The limits may be given in either order, since std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    // A NaN would pass through the clamp and never compare equal to the stored value.
    if (!std::isfinite(v)) {
        Log::Warning("滑动条收到无效数值，保持原值");
        return;
    }
    v = ClampValue(v);
    if (v == value_) {
        // Redrawn even when the value is the same, because the range or the direction may have
        // changed since.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    float span = maxValue - minValue;
    // The span keeps its sign, so a range from 10 down to 0 works too: 7.5 gives -2.5 / -10 =
    // 0.25. An empty range gives 0 instead of a division by zero.
    return std::abs(span) < 1e-9f ? 0.0f : Clamp01((value_ - minValue) / span);
}

void Slider::SetNormalizedValue(float n) {
    if (!std::isfinite(n)) return;
    SetValue(Lerp(minValue, maxValue, Clamp01(n)));
}

// Changing anchors would move the rectangles (local positions are the truth), so their
// anchored positions are kept across the change.
void Slider::SetAxisAnchors(RectTransform* rt, bool horiz, float from, float to) {
    Vec2 anchored = rt->anchoredPosition();
    if (horiz) {
        rt->anchorMin = {from, 0};
        rt->anchorMax = {to, 1};
    } else {
        rt->anchorMin = {0, from};
        rt->anchorMax = {1, to};
    }
    rt->SetAnchoredPosition(anchored);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool h = horizontal();
    if (fillRect) {
        if (reversed())
            SetAxisAnchors(fillRect, h, 1 - n, 1);
        else
            SetAxisAnchors(fillRect, h, 0, n);
    }
    if (handleRect) {
        float at = reversed() ? 1 - n : n;
        SetAxisAnchors(handleRect, h, at, at);
    }
}

// Prefers the handle's parent, then the fill's, because their anchors are fractions of that
// rectangle. The slider's own rectangle is the fallback.
RectTransform* Slider::slideArea() const {
    Transform* area = nullptr;
    if (handleRect) area = handleRect->transform->parent();
    if (!area && fillRect) area = fillRect->transform->parent();
    if (area && area->rect()) return area->rect();
    return transform->rect();
}

Vec2 Slider::PointerInSlideArea(Vec2 screenPx) const {
    RectTransform* area = slideArea();
    Canvas* canvas = Canvas::Of(transform);
    if (!area || !canvas) return {};
    return canvas->ScreenToLocal(*area->transform, screenPx);
}

void Slider::FollowPointer(Vec2 screenPx) {
    RectTransform* area = slideArea();
    if (!area) return;
    Rect r = area->localRect();
    Vec2 p = PointerInSlideArea(screenPx) - grabOffset_;
    // With an area starting at -100 and 200 wide, a pointer at 50 gives 0.75, or 0.25 when
    // reversed. An area without size gives 0 before mirroring.
    float n = horizontal() ? (r.w > 0 ? (p.x - r.x) / r.w : 0) : (r.h > 0 ? (p.y - r.y) / r.h : 0);
    SetNormalizedValue(reversed() ? 1 - n : n);
}

bool Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return true;
    grabOffset_ = {};
    RectTransform* area = slideArea();
    if (handleRect && area) {
        // Grabbing the handle keeps its offset; elsewhere the value jumps to the pointer.
        Canvas* canvas = Canvas::Of(transform);
        Vec2 onHandle = canvas->ScreenToLocal(*handleRect->transform, e.position);
        if (handleRect->localRect().Contains(onHandle)) {
            Vec3 centre = handleRect->transform->TransformPoint(
                {handleRect->localRect().x + handleRect->size().x * 0.5f,
                 handleRect->localRect().y + handleRect->size().y * 0.5f, 0});
            Vec3 inArea = area->transform->InverseTransformPoint(centre);
            Vec2 pointer = PointerInSlideArea(e.position);
            // A pointer at 55 on a handle centred at 50 stores 5, which FollowPointer subtracts
            // again, so taking hold of the handle doesn't shift the value.
            grabOffset_ = {pointer.x - inArea.x, pointer.y - inArea.y};
        }
    }
    FollowPointer(e.position);
    return true;
}

bool Slider::OnBeginDrag(const PointerEvent&) {
    return IsInteractable();
}

bool Slider::OnDrag(const PointerEvent& e) {
    // Checked on each move because the slider can be switched off during a drag; the event is
    // still consumed.
    if (IsInteractable()) FollowPointer(e.position);
    return true;
}

bool Slider::OnEndDrag(const PointerEvent&) {
    return true;
}

}  // namespace lp
