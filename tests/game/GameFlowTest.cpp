// A game from scene start to the first balls: set-up, the opening ribbon, the state machine.
#include "helpers/GameSceneTestEnv.h"

namespace lp::test {
namespace {

class GameFlowTest : public GameSceneTest {};

TEST_F(GameFlowTest, OpeningRibbonStartsPlayAboutThreeSecondsAfterTheSceneStarts) {
    Load(1);
    EXPECT_EQ(Gm()->gameState(), GameState::Default);
    Run(2.8f);
    EXPECT_EQ(Gm()->gameState(), GameState::Default) << "nothing moves before the ribbon arrives";
    EXPECT_EQ(BallCount(0), 0);
    Run(0.4f);
    EXPECT_EQ(Gm()->gameState(), GameState::Playing);
    Run(1.0f);
    EXPECT_GT(BallCount(0), 3);
}

}  // namespace
}  // namespace lp::test
