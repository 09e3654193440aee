#pragma once
// Turns a horizontal swipe on the widget that carries it (the lobby's map carousel) into a
// map-page change: rightwards to the previous map, leftwards to the next. A drag shorter
// than kMinSwipe canvas units is a tap or a wobble, not a swipe, and changes nothing.
#include "core/Component.h"

namespace lp {

class SlidingChoiceMap : public Component {
public:
    static constexpr float kMinSwipe = 40;

    /// Horizontal drag distance since the drag began, in canvas units.
    float _offsetX = 0;

    bool OnBeginDrag(const PointerEvent& e) override;
    bool OnDrag(const PointerEvent& e) override;
    bool OnEndDrag(const PointerEvent& e) override;
};

}  // namespace lp
