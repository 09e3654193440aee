/*
 * Answers two fixed questions about a level number by searching short literal tables: a listed
 * level gets its table's value, any other gets the default of one track or no ridges.
 */
#include "foundation/LevelData.h"

#include <algorithm>
#include <array>

namespace lp {

namespace {
constexpr std::array kTwoTrackLevels = {6, 8, 14, 15, 22, 23, 29, 30, 38, 39, 44, 50, 51, 57, 66};

struct RidgeGroup {
    int ridges;
    std::initializer_list<int> levels;
};
}  // namespace

int LevelData::NumberOfTrackOf(int level) {
    bool two =
        std::find(kTwoTrackLevels.begin(), kTwoTrackLevels.end(), level) != kTwoTrackLevels.end();
    return two ? 2 : 1;
}

int LevelData::RidgeCountOf(int level) {
    static const RidgeGroup kGroups[] = {
        {1, {5, 13, 36, 37, 43, 53, 55, 60, 63, 72, 73, 74}},
        {2, {40, 45, 61, 62, 67, 69, 70}},
        {3, {75}},
        {4, {66, 68}},
    };
    // No level stands in two groups, so their order does not matter: 68 gives 4, while 41 is in
    // none and gives 0.
    for (const RidgeGroup& g : kGroups)
        if (std::find(g.levels.begin(), g.levels.end(), level) != g.levels.end()) return g.ridges;
    return 0;
}

}  // namespace lp
