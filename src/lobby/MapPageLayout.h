#pragma once
// The children of one map page of the lobby's carousel, shared by the scene that builds the
// pages and the controller that paints them. A page is an image (tinted while locked) with:
//   0 "Stops": the fifteen level stops along the page's path, level 1 first; each stop holds
//     0 "Done", 1 "Open", 2 "Locked" (the three looks, one shown), 3 "Number" (text) and
//     4 "Stars" (children 0..2 the empty slots, 3..5 the stars)
//   1 "Info": 0 the page's star count, 1 its passed-level count (texts)
//   2 "Lock": the lock overlay
#include <vector>

#include "core/Math.h"

namespace lp {

class Transform;

namespace MapPageLayout {

inline constexpr int kStops = 0;
inline constexpr int kInfo = 1;
inline constexpr int kLock = 2;
inline constexpr int kStarText = 0;
inline constexpr int kPassedText = 1;

inline constexpr int kStopDone = 0;
inline constexpr int kStopOpen = 1;
inline constexpr int kStopLocked = 2;
inline constexpr int kStopNumber = 3;
inline constexpr int kStopStars = 4;

/// Where stop k (0..14, level k + 1 of the map) lies on its page: u 0..1 from the left, v 0..1
/// from the bottom. The levels climb in five rows of three, turning at each row's end; the
/// page art paints its path through these points.
inline Vec2 StopUv(int k) {
    const int row = k / 3, col = row % 2 == 0 ? k % 3 : 2 - k % 3;
    return {0.2f + 0.3f * static_cast<float>(col), 0.1f + 0.17f * static_cast<float>(row)};
}

/// Shows each stop of map `map` as the pass array says: passed with its stars, open, locked.
void PaintLevelStops(Transform* page, int map, const std::vector<int>& pass);

}  // namespace MapPageLayout
}  // namespace lp
