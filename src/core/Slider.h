#pragma once
// A value between minValue and maxValue shown by a fill rectangle and a handle, both placed
// through their anchors. Pressing the track jumps to the pointer; dragging follows it
// (pressing the handle itself keeps the grab offset, so it doesn't jump).
#include "core/Selectable.h"
#include "core/UiEvent.h"

namespace lp {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    /// Stretched from the start of its parent to the value.
    RectTransform* fillRect = nullptr;
    /// Anchored at the value across its parent (the slide area).
    RectTransform* handleRect = nullptr;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    /// Clamps (and rounds with wholeNumbers), moves the fill and handle, tells the listeners.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    /// Places the fill and handle for the current value (after editing the fields).
    void UpdateVisuals();

    void Awake() override;
    void OnEnable() override;
    bool OnPointerDown(const PointerEvent& e) override;
    bool OnBeginDrag(const PointerEvent& e) override;
    bool OnDrag(const PointerEvent& e) override;
    bool OnEndDrag(const PointerEvent& e) override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    bool horizontal() const;
    bool reversed() const;
    /// The rectangle the pointer is measured against.
    RectTransform* slideArea() const;
    Vec2 PointerInSlideArea(Vec2 screenPx) const;
    void FollowPointer(Vec2 screenPx);
    static void SetAxisAnchors(RectTransform* rt, bool horizontal, float from, float to);

    float value_ = 0;
    Vec2 grabOffset_;
};

}  // namespace lp
