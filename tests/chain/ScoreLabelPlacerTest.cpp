// The "+10" labels: on a lane that runs any way, each rises above its ball and none covers
// another still showing (on an upright lane labels that only rose ran into one blur).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chain/ScoreLabelPlacer.h"

namespace lp {
namespace {

struct LaneCase {
    const char* name;
    Vec2 step;  ///< from one removed ball to the next (a ball is 0.46 across)
    int balls;
};

const LaneCase kLanes[] = {
    {"along x", {0.46f, 0}, 5},           {"back along x", {-0.46f, 0}, 4},
    {"upright, going up", {0, 0.46f}, 6}, {"upright, going down", {0, -0.46f}, 6},
    {"diagonal", {0.33f, 0.33f}, 5},      {"steep", {0.16f, -0.43f}, 7},
};

bool Overlap(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < ScoreLabelPlacer::kWidth - 1e-4f &&
           std::abs(a.y - b.y) < ScoreLabelPlacer::kHeight - 1e-4f;
}

TEST(ScoreLabelPlacer, LabelsOfOneRemovalRiseAboveTheirBallsAndApartOnAnyLane) {
    for (const LaneCase& lane : kLanes) {
        ScoreLabelPlacer placer;
        std::vector<Vec2> labels;
        for (int i = 0; i < lane.balls; ++i) {
            const Vec2 ball{1 + lane.step.x * i, -2 + lane.step.y * i};
            const Vec2 rise = placer.Place(ball, 10.0);
            EXPECT_GE(rise.y, 0.3f) << lane.name << ": label " << i << " rises";
            EXPECT_LE(std::hypot(rise.x, rise.y), 1.2f) << lane.name << ": label " << i << " near";
            labels.push_back(ball + rise);
        }
        for (std::size_t a = 0; a < labels.size(); ++a)
            for (std::size_t b = a + 1; b < labels.size(); ++b)
                EXPECT_FALSE(Overlap(labels[a], labels[b]))
                    << lane.name << ": labels " << a << " and " << b << " run into each other";
    }
}

// A chain reaction removes the balls beside the last removal a moment later, while its labels
// still show: the new labels keep clear of them; once they are gone the place is free again.
TEST(ScoreLabelPlacer, LabelsStillShowingKeepTheirPlacesUntilTheyGo) {
    ScoreLabelPlacer placer;
    const Vec2 first = placer.Place({0, 0}, 5.0);
    EXPECT_EQ(first.x, 0);
    const Vec2 soon = placer.Place({0, 0}, 5.4);
    EXPECT_TRUE(soon.x != first.x || soon.y != first.y) << "a showing label's place is taken";
    const Vec2 later = placer.Place({3, 0}, 5.0 + ScoreLabelPlacer::kShowSeconds);
    EXPECT_EQ(later.x, first.x);
    const Vec2 again = placer.Place({0, 0}, 5.4 + ScoreLabelPlacer::kShowSeconds);
    EXPECT_EQ(again.x, first.x) << "gone labels free their places";
    EXPECT_EQ(again.y, first.y);
}

}  // namespace
}  // namespace lp
