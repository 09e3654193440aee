// Two worlds, one after the other, in one process: nothing of the first reaches the second.
// Registrations of single instances end with the world that made them, world values go back
// to their start, and a game played second ends exactly as the same game played first in a
// process of its own (the pinned hash). This is the class of fault behind a HUD that shows
// marks of an earlier run.
#include <gtest/gtest.h>

#include <string>

#include "chain/BallsCannon.h"
#include "chain/ChainHost.h"
#include "core/ServicesBridge.h"
#include "foundation/PoolManager.h"
#include "foundation/SoundManager.h"
#include "game/AutoPlayer.h"
#include "game/GameFXManager.h"
#include "game/GameManager.h"
#include "game/GameUIManager.h"
#include "game/RunFx.h"
#include "game/RunUi.h"
#include "helpers/FixedGame.h"
#include "services/Android_SDkManager.h"
#include "services/UmengGameUApp.h"
#include "services/WXSDK.h"

namespace lp::test {
namespace {

/// What of a world is still registered or changed once it has ended; empty when nothing.
std::string LeftOver() {
    std::string out;
    auto check = [&out](bool left, const char* what) {
        if (left) out += std::string(what) + "; ";
    };
    check(GameManager::Ins(), "GameManager");
    check(GameUIManager::Ins(), "GameUIManager");
    check(GameFXManager::Ins(), "GameFXManager");
    check(BallsCannon::Ins(), "BallsCannon");
    check(PoolManager::Ins(), "PoolManager");
    check(SoundManager::Ins(), "SoundManager");
    check(Android_SDkManager::Ins(), "Android_SDkManager");
    check(WXSDK::Ins(), "WXSDK");
    check(UmengGameUApp::Ins(), "UmengGameUApp");
    check(ChainHost::Current(), "ChainHost");
    check(RunUi::Current(), "RunUi");
    check(RunFx::Current(), "RunFx");
    check(ServicesBridge::Current(), "ServicesBridge");
    check(AutoPlayer::Exists(), "an autoplayer");
    check(!GameUIManager::IsVideoBtn, "the success page's video offer turned to a share");
    check(GameFXManager::effMpaIndex != 0, "the effects' track count");
    return out;
}

TEST(TwoWorldsTest, NothingOfAFinishedWorldReachesTheNext) {
    // The first world plays a two-track level to its end and leaves its marks on the way.
    GameUIManager::IsVideoBtn = false;
    const FixedGameOutcome first = PlayFixedGame("level", 6, 7, 60 * 600);
    EXPECT_EQ(LeftOver(), "") << "after " << first.summary;
    GameUIManager::IsVideoBtn = false;  // as the first world's video offer would leave it
    // The second plays the endless game of the pinned scenario: the same end, to the bit.
    const FixedGameOutcome second = PlayFixedGame("endless", 0, 11, 60 * 90);
    EXPECT_EQ(second.hash, 13676899173739385400ull) << second.summary;
    EXPECT_EQ(LeftOver(), "");
    // And the first game played again, after both, ends as it did.
    EXPECT_EQ(PlayFixedGame("level", 6, 7, 60 * 600).hash, first.hash);
}

}  // namespace
}  // namespace lp::test
