#include "scenes/HudLayout.h"

#include <algorithm>

namespace lp {

namespace {
// What the lanes need, with half a ball (0.23) and a margin (0.05) round them.
constexpr float kLanesTop = 3.75f + 0.28f;
constexpr float kLanesBottom = -4.55f - 0.28f;
constexpr float kLanesHalfWidth = 2.62f + 0.28f;
constexpr float kCompactTopBar = 54;
constexpr float kLargestSlot = 120;
/// Below this a corner slot is too small to hit: the side margins are used instead.
constexpr float kSmallestCornerSlot = 64;
constexpr float kCornerPad = 4;
constexpr float kMarginPad = 3;
/// How low the skill buttons sit in the side margins: clear of the end holes beside the lanes
/// higher up.
constexpr float kMarginY = -2.4f;
}  // namespace

HudLayout HudLayout::For(int screenClass, float canvasHeight, float cameraSize) {
    HudLayout l;
    const float unitsPerWorld = canvasHeight / (2 * cameraSize);
    const float topInset = screenClass == 1 ? kTallTopInset : 0;
    const float topFree = (cameraSize - kLanesTop) * unitsPerWorld - topInset;
    if (topFree < kFullTopBar) {
        l.compact = true;
        l.topBarHeight = kCompactTopBar;
    }
    const float bottomFree = (cameraSize + kLanesBottom) * unitsPerWorld;
    const float corner = std::min(kLargestSlot, bottomFree - 2 * kCornerPad);
    if (corner >= kSmallestCornerSlot) {
        l.skillSlot = corner;
        l.skillPos = {kCornerPad + corner / 2, kCornerPad + corner / 2};
        return l;
    }
    const float halfWidth = cameraSize * 720 / canvasHeight;
    const float sideFree = (halfWidth - kLanesHalfWidth) * unitsPerWorld;
    l.skillsInMargins = true;
    l.skillSlot = std::min(kSmallestCornerSlot, sideFree - 2 * kMarginPad);
    l.skillPos = {kMarginPad + l.skillSlot / 2, kMarginY * unitsPerWorld};
    return l;
}

}  // namespace lp
