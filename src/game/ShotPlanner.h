#pragma once
// Picks the autoplayer's next shot from what it sees (BoardView): for the ball in a cannon slot
// it rates every place in the chains where the ball could go, by what the insertion would set
// off (runs of three, the pull-backs and chain reactions after them, special balls removed),
// weighted by how close the balls are to the end hole; then it aims at the best places, leading
// the target by the shot's flight time, and traces the shot's straight line against every ball
// and pickup it passes to make sure it lands where intended (never on a hidden ball). Bomb,
// colour-wild and eliminate balls get their own ratings.
#include <vector>

#include "core/Math.h"
#include "game/BoardView.h"

namespace lp {

class ShotPlanner {
public:
    struct Settings {
        /// Seconds of one frame (the shot moves once a frame).
        float frameTime = 1.0f / 60.0f;
        /// Frames from the decision to the shot's first hit test (press, release, first step).
        int launchFrames = 2;
        /// Blast radius of a bomb shot.
        float bombRadius = 0.5f;
    };
    enum class Kind { None, Insert, Bomb, Eliminate, Pickup, Dump };
    struct Plan {
        Kind kind = Kind::None;
        /// Where to aim: the shot flies from the cannon towards this point.
        Vec3 target;
        /// Rating: about one per ball removed, more for balls near the end hole; below zero
        /// for a shot that only adds a ball.
        float value = -1e9f;
        /// Balls the shot is expected to remove.
        int removes = 0;
    };
    /// A shot thrown off the field (the ball is lost, nothing is added to a chain).
    static constexpr float kDumpValue = -0.8f;

    ShotPlanner(const BoardView& view, const Settings& settings);
    /// The best shot for the ball in cannon slot 0 or 1 (Kind::None when nothing can be hit).
    Plan Best(int slot) const;
    /// A shot that leaves the field without touching anything (Kind::None when there is none).
    Plan Dump() const;

private:
    struct Cell {
        int color = BoardView::kUnknownColor;
        BallType type = BallType::normal;
        float progress = 0;
    };
    using Chain = std::vector<std::vector<Cell>>;
    struct Outcome {
        int removed = 0;
        int groups = 0;       ///< removal steps: 1 for the shot's own run, more for reactions
        float weight = 0;     ///< removed balls weighted by nearness to the end hole
        float specials = 0;   ///< bonus for special balls set off
        bool pair = false;    ///< no removal, but the ball joined one of its colour
        bool joined = false;  ///< a seam closed by a pull-back
    };
    struct Hit {
        enum class What { None, Ball, Pickup } what = What::None;
        int track = -1, segment = -1, index = -1;
        bool after = false;  ///< inserted on the end-hole side of the ball hit
        BallType pickup = BallType::normal;
        Vec3 ballPosition;  ///< where the ball hit is at the moment of the hit
    };
    struct Candidate {
        int track = 0, segment = 0, gap = 0;
        float value = 0;
        int removes = 0;
    };

    Plan BestInsert(int color, BallType type) const;
    Plan BestBomb() const;
    Plan BestEliminate() const;
    Plan BestPickup() const;
    Outcome SimulateInsert(int track, int segment, int gap, Cell cell) const;
    static void RunReactions(Chain& chain, int seg, int idx, float endPoint, Outcome& out);
    float Rate(const Outcome& o, int track, float progress) const;
    /// Tries the aim points of a place in a chain; a plan aimed there when one lands there.
    bool AimAtGap(const Candidate& c, Plan& plan) const;
    /// The point to aim at to meet a ball (now at `progress`, rolling at `speed`) in flight.
    Vec3 Lead(int track, float progress, float speed) const;
    Hit Trace(Vec3 target) const;
    float Weight(int track, float progress) const;
    const BoardView::Segment& SegmentAt(int track, int segment) const {
        return view_.tracks[track].segments[segment];
    }

    const BoardView& view_;
    Settings settings_;
    std::vector<Chain> chains_;
    // Scratch of the simulations and traces (a plan runs hundreds of them), kept so that
    // they reuse their storage.
    struct Near {
        int track, segment, index;
    };
    mutable Chain scratch_;
    mutable std::vector<Near> near_;
    mutable std::vector<const BoardView::Pickup*> nearPickups_;
};

}  // namespace lp
