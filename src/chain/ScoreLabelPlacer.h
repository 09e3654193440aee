#pragma once
// Where the "+10" labels of one removal rise to: each a little above its ball and clear of the
// labels already placed for the same removal, whichever way the lane runs (on an upright lane
// the balls stand 0.46 above each other, so labels that only rise would run into one blur).
#include <vector>

#include "core/Math.h"

namespace lp {

class ScoreLabelPlacer {
public:
    /// The "+10" label's size in world units (with a little air round it).
    static constexpr float kWidth = 0.52f;
    static constexpr float kHeight = 0.3f;

    /// A new removal: nothing placed yet.
    void Clear() { placed_.clear(); }
    /// The offset from the ball at `ball` (world) to where its label stops rising: the first
    /// of a few places above and beside it that is clear of the labels placed so far, else the
    /// one that overlaps them least.
    Vec2 Place(Vec2 ball);

private:
    float Overlap(Vec2 centre) const;

    std::vector<Vec2> placed_;  ///< label centres of this removal
};

}  // namespace lp
