// Copy to tests/<area>/<Subject>Test.cpp. Say here, in a sentence or two, what behaviour these
// tests hold and why it matters to a player or to the save.
#include "helpers/GameSceneTestEnv.h"

namespace lp::test {
namespace {

using SubjectTest = GameSceneTest;

// A behaviour, as a table of cases: each row an input and what must follow.
TEST_F(SubjectTest, WhatMustHoldInPlainWords) {
    struct Case {
        int level;
        int livesLost;
        int livesLeft;
    };
    for (const Case& c : {Case{1, 0, 3}, Case{1, 1, 2}}) {
        LoadPlaying(c.level);
        for (int i = 0; i < c.livesLost; ++i) Gm()->ReducedHealth();
        EXPECT_EQ(Gm()->m_LifeValue, c.livesLeft) << "level " << c.level;
    }
}

// A regression test is named after the fault it pins.
TEST_F(SubjectTest, TheFaultThatWasSeenDoesNotComeBack) {
    LoadPlaying(1);
    Run(1.0f);
    EXPECT_EQ(Gm()->gameState(), GameState::Playing);
}

}  // namespace
}  // namespace lp::test
