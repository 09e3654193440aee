/*
 * Walks a fixed list of offsets and keeps the first whose label box meets none of the remembered
 * ones, or failing that the least covered. Each call forgets expired labels, then remembers its
 * own choice for the next.
 */
#include "chain/ScoreLabelPlacer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace lp {

namespace {
/// Offsets tried in turn: straight up, higher, then beside, as near the ball as they come.
constexpr std::array<Vec2, 9> kCandidates{{{0, 0.35f},
                                           {0, 0.67f},
                                           {0.52f, 0.35f},
                                           {-0.52f, 0.35f},
                                           {0.52f, 0.67f},
                                           {-0.52f, 0.67f},
                                           {0, 0.99f},
                                           {0.52f, 0.99f},
                                           {-0.52f, 0.99f}}};
}  // namespace

float ScoreLabelPlacer::Overlap(Vec2 centre) const {
    float area = 0;
    for (const Placed& p : placed_) {
        // Equal boxes overlap by their size less the distance between centres: 0.32 apart in
        // height leaves 0.3 - 0.32, below zero, so clear.
        const float w = kWidth - std::abs(p.centre.x - centre.x);
        const float h = kHeight - std::abs(p.centre.y - centre.y);
        // Both must be positive, or two negative sides would multiply into a false area.
        if (w > 0 && h > 0) area += w * h;
    }
    return area;
}

Vec2 ScoreLabelPlacer::Place(Vec2 ball, double now) {
    std::erase_if(placed_, [now](const Placed& p) { return now - p.at >= kShowSeconds; });
    Vec2 best = kCandidates.front();
    float bestOverlap = std::numeric_limits<float>::infinity();
    for (Vec2 offset : kCandidates) {
        const float overlap = Overlap(ball + offset);
        // On a tie the earlier offset stays.
        if (overlap < bestOverlap) best = offset, bestOverlap = overlap;
        if (overlap <= 0) break;
    }
    placed_.push_back({ball + best, now});
    return best;
}

}  // namespace lp
