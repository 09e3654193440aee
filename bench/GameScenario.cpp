/*
 * Builds a seeded world, starts a level in it and advances it in fixed steps of kFrame, so that a
 * benchmark can reach a chosen moment and time what follows. Load has to succeed before Grow or
 * FireBest, which use the running GameManager and BallsCannon. Those two read the board through
 * Look, which refreshes the one shared view_. The world owns the engine; engine_ only points into
 * it.
 */
#include "GameScenario.h"

#include <algorithm>
#include <cmath>

#include "chain/BallsCannon.h"
#include "chain/BallsFactory.h"
#include "chain/GameLogicManager.h"
#include "core/Camera.h"
#include "core/EventSystem.h"
#include "core/Input.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/MemoryKeyValueStore.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "core/SceneManager.h"
#include "core/Time.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "foundation/LevelData.h"
#include "game/GameManager.h"
#include "game/ShotPlanner.h"
#include "scenes/FreshWorld.h"
#include "scenes/GameScene.h"

namespace lp::bench {

namespace {
// The same for each scenario, because the benchmarks find the slowest frame in one run and then
// replay that frame by its index in another.
constexpr uint64_t kSeed = 20240601;
// Upper bound for Grow: 36,000 frames, or ten minutes of game time.
constexpr int kMaxFrames = 60 * 600;
}  // namespace

GameScenario::GameScenario() {
    Log::SetConsoleLevel(LogLevel::Error);
    FreshWorld::Settings settings;
    settings.resources = LONGPO_DEFAULT_RESOURCES;
    settings.screenWidth = 540;
    settings.screenHeight = 960;
    settings.seed = kSeed;
    settings.content = RegisterGameScene;
    world_ = std::make_unique<FreshWorld>(std::move(settings));
    engine_ = &world_->engine();
}

GameScenario::~GameScenario() = default;

bool GameScenario::Load(int level, GameModel mode) {
    GameData& data = *GameData::Ins();
    data.gameModel = mode;
    data.LevelDataIns.m_Level = level;
    data.LevelDataIns.Prop1 = data.LevelDataIns.Prop2 = data.LevelDataIns.Prop3 = false;
    engine_->scenes().LoadSceneNow(kGameSceneName);
    engine_->Tick(kFrame);
    // Allows about ten seconds of game time for play to begin, then reports failure instead of
    // looping on.
    for (int i = 0; i < 600; ++i) {
        if (GameManager::Ins() && GameManager::Ins()->gameState() == GameState::Playing)
            return true;
        engine_->Tick(kFrame);
    }
    return false;
}

void GameScenario::Tick(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Tick(kFrame);
}

void GameScenario::Grow(float front) {
    for (int i = 0; i < kMaxFrames; ++i) {
        const BoardView& v = Look();
        if (v.state != GameState::Playing) return;
        // One track far enough along is enough to stop, but the supply counts as finished only
        // when no track has balls left to generate. With front = 0.7, tracks at 0.4 and 0.72 stop
        // the run.
        bool supplied = true, far = false;
        for (int t = 0; t < static_cast<int>(v.tracks.size()); ++t) {
            far |= v.FrontFraction(t) >= front;
            const BallsFactory* f = GameManager::Ins()->LogicManagers[t]->factoryManager;
            supplied &= f->GeneratedBalls >= f->GeneratedTotalNumber;
        }
        if (far || supplied) return;
        engine_->Tick(kFrame);
    }
}

// The reference is to view_ itself, so the next Look, including the one inside BallsOnTracks,
// overwrites what a caller still holds.
const BoardView& GameScenario::Look() {
    view_.Look(Time::time());
    return view_;
}

int GameScenario::BallsOnTracks() {
    return Look().BallCount();
}

bool GameScenario::FireBest() {
    BallsCannon* cannon = BallsCannon::Ins();
    for (int i = 0; i < 60 && !cannon->_canShoot; ++i) engine_->Tick(kFrame);
    // Two looks a frame apart give the planner the chains' speeds.
    Look();
    engine_->Tick(kFrame);
    const ShotPlanner planner(Look(), ShotPlanner::Settings{});
    const ShotPlanner::Plan plan = planner.Best(0);
    if (plan.kind == ShotPlanner::Kind::None || plan.removes < 3) return false;
    // A press on the line of the shot, clear of the cannon and of the top bar.
    const Vec3 c = view_.cannon;
    Vec3 dir = plan.target - c;
    dir.z = 0;
    // Scales to length 1: an offset of (3, 4) becomes (0.6, 0.8), and the press lands (0.9, 1.2)
    // from the cannon. The lower limit on the length avoids a division by zero when the target
    // lies on the cannon.
    dir = dir * (1.0f / std::max(1e-3f, std::sqrt(dir.x * dir.x + dir.y * dir.y)));
    const Vec2 screen = Camera::main()->WorldToScreenPoint(c + dir * 1.5f);
    Input::PointerMove(screen);
    Input::PointerDown(screen);
    // No tick follows the release, so the frames of the shot are left for the caller to run and
    // time.
    Input::PointerUp(screen);
    return true;
}

int GameScenario::HeaviestLevel() {
    const auto counts = CommandMethod::LoadJson("GameData/LevelBallCount");
    int best = 1, most = -1;
    if (!counts || !counts->contains("NumberOfTrack_1")) return best;
    const Json& list = (*counts)["NumberOfTrack_1"];
    for (int level = 1; level <= static_cast<int>(list.size()); ++level) {
        if (LevelData::NumberOfTrackOf(level) != 2 || !list[level - 1].is_number()) continue;
        const int balls = list[level - 1].get<int>();
        // The strict comparison keeps the lowest level among equals; with no two-track level in
        // the list the result stays 1.
        if (balls > most) {
            most = balls;
            best = level;
        }
    }
    return best;
}

}  // namespace lp::bench
