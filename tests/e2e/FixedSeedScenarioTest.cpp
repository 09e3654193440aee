// A fixed-seed game played by the autoplayer inside the test process, on the shipped levels:
// the hash of where it ends (the run's figures, every ball left on the tracks and everything
// saved) is pinned, so a change that alters play, however slightly, shows here. A change meant
// to alter play re-pins both hashes, computed on the commit before it, and says so.
#include <gtest/gtest.h>

#include "helpers/FixedGame.h"

namespace lp::test {
namespace {

TEST(FixedSeedScenarioTest, LevelGameEndsInThePinnedState) {
    const FixedGameOutcome o = PlayFixedGame("level", 6, 7, 60 * 600);
    EXPECT_EQ(o.hash, 2705430925272038613ull) << o.summary;
}

TEST(FixedSeedScenarioTest, EndlessGameEndsInThePinnedState) {
    const FixedGameOutcome o = PlayFixedGame("endless", 0, 11, 60 * 90);
    EXPECT_EQ(o.hash, 13676899173739385400ull) << o.summary;
}

}  // namespace
}  // namespace lp::test
