#pragma once
// The game scene run headless on the test levels of tests/fixtures/game: level 1 and 5 one
// track of three rows across the top half (level 5 with a ridge on the top row), level 6 two
// tracks; 20 balls a level, stars at 200/400/800, base gold 100, the cannon at (0, -3) and the
// hourglass of track 0 on the top row at (0, 4).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chain/Ball.h"
#include "chain/BallsCannon.h"
#include "chain/BallsFactory.h"
#include "chain/GameLogicManager.h"
#include "foundation/MapConfig.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/Input.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/MemoryKeyValueStore.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "core/SceneManager.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "foundation/PoolManager.h"
#include "foundation/SoundManager.h"
#include "game/GameFXManager.h"
#include "game/GameManager.h"
#include "game/GameUIManager.h"
#include "helpers/PanelDriver.h"
#include "scenes/FreshWorld.h"
#include "scenes/GameScene.h"

namespace lp::test {

class GameSceneTest : public ::testing::Test, protected PanelDriver {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        Log::SetConsoleLevel(LogLevel::Error);
        FreshWorld::Settings settings;
        settings.resources = std::string(LONGPO_SOURCE_DIR) + "/tests/fixtures/game";
        settings.screenWidth = 540;
        settings.screenHeight = 960;
        settings.seed = 20240601;
        settings.content = RegisterGameScene;
        world_ = std::make_unique<FreshWorld>(std::move(settings));
        engine = &world_->engine();
    }
    void TearDown() override {
        engine = nullptr;
        world_.reset();  // the scene's single instances end with it
        Log::SetConsoleLevel(LogLevel::Info);
    }

    /// Loads the game scene on `level` in `mode` (no pre-game props unless set before).
    void Load(int level, GameModel mode = GameModel::CheckPoint) {
        GameData::Ins()->gameModel = mode;
        GameData::Ins()->LevelDataIns.m_Level = level;
        engine->scenes().LoadSceneNow(kGameSceneName);
        engine->Tick(kFrame);
    }
    /// Loads and runs until the opening ribbon has set the game playing.
    void LoadPlaying(int level, GameModel mode = GameModel::CheckPoint) {
        Load(level, mode);
        for (int i = 0; i < 600 && Gm()->gameState() != GameState::Playing; ++i)
            engine->Tick(kFrame);
        ASSERT_EQ(Gm()->gameState(), GameState::Playing);
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i)
            engine->Tick(kFrame);
    }

    static GameManager* Gm() { return GameManager::Ins(); }
    static GameUIManager* Ui() { return GameUIManager::Ins(); }
    static GameFXManager* Fx() { return GameFXManager::Ins(); }
    static BallsCannon* Cannon() { return BallsCannon::Ins(); }
    static GameLogicManager* Track(int i) { return Gm()->LogicManagers[i]; }
    static int BallCount(int track) {
        int n = 0;
        for (Ball* head : Track(track)->ballSegmentList)
            for (Ball* b = head; b; b = b->Next) ++n;
        return n;
    }

    /// Holds every chain still (the pause timer) so shots can be aimed at a ball's place.
    static void HoldChains(float seconds = 1000) {
        Gm()->moveStatusTime[GameManager::kPauseSlot] = seconds;
    }
    /// Track balls in order from the start hole, segment by segment.
    static std::vector<Ball*> Balls(int track) {
        std::vector<Ball*> out;
        for (Ball* head : Track(track)->ballSegmentList)
            for (Ball* b = head; b; b = b->Next) out.push_back(b);
        return out;
    }
    /// A visible ball whose colour its neighbour towards the end hole shares (a run of two or
    /// more); a shot of that colour beside it makes a match.
    static Ball* RunBall(int track) {
        for (Ball* b : Balls(track))
            if (b->Next && b->Next->ballColor == b->ballColor && b->ballType == BallType::normal &&
                !Track(track)->OutsideScreen(b->transform) &&
                !Track(track)->OutsideScreen(b->Next->transform))
                return b->Next;
        return nullptr;
    }
    /// Loads `color` into the cannon and fires at `world` through the automation driver, as a
    /// finger would; then lets the hit, the removal and any pull-back play out.
    Json ShootAt(Vec3 world, BallColor color, float settle = 1.5f) {
        for (int i = 0; i < 60 && !Cannon()->_canShoot; ++i) engine->Tick(kFrame);
        Cannon()->shootColor[0] = color;
        Cannon()->shootType[0] = BallType::normal;
        Cannon()->InitMaterial(0);
        Json answer = Cmd({{"cmd", "game.aim"}, {"world", Json::array({world.x, world.y})}});
        Run(settle);
        return answer;
    }

    Engine* engine = nullptr;

private:
    std::unique_ptr<FreshWorld> world_;
};

}  // namespace lp::test
