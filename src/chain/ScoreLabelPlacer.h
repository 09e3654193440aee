#pragma once
// Where the "+10" labels rise to: each a little above its ball and clear of the labels still
// showing (of the same removal, or of the one a chain reaction made just before), whichever way
// the lane runs (on an upright lane the balls stand 0.46 above each other, so labels that only
// rose ran into one blur).
#include <vector>

#include "core/Math.h"

namespace lp {

class ScoreLabelPlacer {
public:
    /// The "+10" label's size in world units (with a little air round it).
    static constexpr float kWidth = 0.52f;
    static constexpr float kHeight = 0.3f;

    /// How long after its ball goes a label stops showing (its wait and its rise), seconds.
    static constexpr double kShowSeconds = 0.75;

    /// Nothing placed.
    void Clear() { placed_.clear(); }
    /// The offset from the ball at `ball` (world) to where its label, shown at `now` (game
    /// seconds), stops rising: the first of a few places above and beside it that is clear of
    /// the labels still showing, else the one that overlaps them least.
    Vec2 Place(Vec2 ball, double now);

private:
    struct Placed {
        Vec2 centre;
        double at;
    };
    float Overlap(Vec2 centre) const;

    std::vector<Placed> placed_;  ///< labels placed within the last kShowSeconds
};

}  // namespace lp
