/*
 * Measures a drag from its press point and, when it ends, asks the lobby for the neighbouring map
 * if it went far enough.
 */
#include "lobby/SlidingChoiceMap.h"

#include <cmath>

#include "core/Canvas.h"
#include "lobby/LobbyUIManager.h"

namespace lp {

bool SlidingChoiceMap::OnBeginDrag(const PointerEvent&) {
    _offsetX = 0;
    return true;
}

namespace {
// Makes the swipe threshold independent of canvas scale: 60 pixels at scale 2 are 30 units, below
// kMinSwipe. A scale of zero or less counts as 1, avoiding a division by zero.
float CanvasUnits(const Transform* t, float pixels) {
    Canvas* canvas = Canvas::Of(t);
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    return pixels / (scale > 0 ? scale : 1.0f);
}
}  // namespace

bool SlidingChoiceMap::OnDrag(const PointerEvent& e) {
    _offsetX = CanvasUnits(transform, e.position.x - e.pressPosition.x);
    return true;
}

bool SlidingChoiceMap::OnEndDrag(const PointerEvent& e) {
    _offsetX = CanvasUnits(transform, e.position.x - e.pressPosition.x);
    if (std::abs(_offsetX) >= kMinSwipe)
        if (LobbyUIManager* lobby = LobbyUIManager::Ins())
            lobby->SelectMapBtn(_offsetX > 0 ? -1 : 1);
    _offsetX = 0;
    return true;
}

}  // namespace lp
