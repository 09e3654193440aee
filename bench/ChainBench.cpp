// Cost of the chain's per-ball work: the track lookups, and one frame (with its physics step)
// of a long chain rolling forward with a shot in flight, headless.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "chain/Ball.h"
#include "chain/BallsCannon.h"
#include "chain/BallsFactory.h"
#include "chain/GameLogicManager.h"
#include "foundation/MapConfig.h"
#include "core/AudioSource.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "foundation/GameData.h"
#include "foundation/PoolManager.h"
#include "game/GameManager.h"
#include "scenes/BallTemplates.h"

namespace {

using namespace lp;

constexpr float kSpacing = 0.46f / 4.27f;

std::shared_ptr<MapConfig> LongTrack() {
    auto map = std::make_shared<MapConfig>();
    // A zigzag of 9 rows across the field: about 1,300 points.
    for (int row = 0; row < 9; ++row) {
        const float y = -4.0f + row;
        // Odd rows negate x, so each row begins near the end of the one before: row 0 runs from -3
        // to just under 3, and row 1 starts at 3, one unit higher. Without the flip the path would
        // jump back across the field.
        for (float x = -3.0f; x <= 3.0f; x += kSpacing)
            map->pathPointList.push_back({row % 2 ? -x : x, y, 0});
    }
    map->InitMapConfig();
    return map;
}

void BM_TrackLookups(benchmark::State& state) {
    auto map = LongTrack();
    float p = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map->GetPosition(p));
        benchmark::DoNotOptimize(map->GetNextAngle(p));
        // The fractional step makes lookups fall between whole values too; p restarts at 0 once it
        // has passed EndPoint.
        p += 0.37f;
        if (p > map->EndPoint) p = 0;
    }
}
BENCHMARK(BM_TrackLookups);

/// A chain of `balls` balls in three segments rolling forward, a shot hanging in the air.
void BM_ChainFrame(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Error);
    GameData::Ins()->gameModel = GameModel::EndLess;  // never cleared, never out of balls
    Engine engine;
    RegisterBallTemplates();
    auto* pool = GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    auto* cannon = GameObject::Create("Cannon")->AddComponent<BallsCannon>();
    cannon->BallsParent = &GameObject::Create("Shots")->transform;
    GameObject* trackObj = GameObject::Create("Track_0");
    trackObj->AddComponent<AudioSource>();
    auto* logic = trackObj->AddComponent<GameLogicManager>();
    auto* factory =
        GameObject::Create("Factory", &trackObj->transform)->AddComponent<BallsFactory>();
    factory->gameLogicManager = logic;
    logic->factoryManager = factory;
    gm->LogicManagers = {logic, nullptr};
    engine.Tick(0);
    gm->CancelInvoke("StartGame");
    auto track = LongTrack();
    gm->mapConfig = {track, nullptr};
    gm->m_NumberOfTrack = 1;
    logic->Init(0, track);
    factory->timer = 1e9f;
    factory->RandomBallColors = {BallColor::red, BallColor::blue, BallColor::green};
    factory->GeneratedTotalNumber = 0;  // only the laid chain

    const int balls = static_cast<int>(state.range(0));
    Ball* pre = nullptr;
    float progress = 30;
    for (int i = 0; i < balls; ++i) {
        // With 50 balls the breaks fall at i = 16 and i = 33, giving segments of 16, 17 and 17.
        // The 20 comes on top of the usual 4.27, and clearing pre keeps the next ball from being
        // linked across the gap.
        if (i == balls / 3 || i == 2 * balls / 3) {
            progress += 20;  // a gap: a new segment
            pre = nullptr;
        }
        GameObject* go = pool->LoadPrefab(factory->transform, BallsFactory::kBallTemplate);
        Ball* b = go->GetComponent<Ball>();
        b->LogicManager = logic;
        // Colours cycle through the values 1, 2, 3, so no two neighbours match and the laid chain
        // holds no run of one colour.
        b->SetBallInit(static_cast<BallColor>(i % 3 + 1), BallType::normal, false);
        b->progress = progress;
        factory->BallsList.push_back(b);
        if (pre) {
            // The links must agree both ways, with Next leading toward higher progress. Only the
            // first ball of a segment enters ballSegmentList; the others are reached from it
            // through Next.
            pre->Next = b;
            b->Pre = pre;
        } else {
            logic->ballSegmentList.push_back(b);
        }
        pre = b;
        progress += 4.27f;
    }
    GameObject* shot = pool->LoadPrefab(cannon->BallsParent, "Prefabs/BallPrefabs/ShootBall");
    Ball* s = shot->GetComponent<Ball>();
    s->SetBallInit(BallColor::red, BallType::normal, true);
    s->shootMoveSpeed = 0;
    shot->transform.SetPosition({0, 4.6f, 0});  // between two rows: never hits
    cannon->shootBallList.push_back(s);

    gm->normalSpeed = gm->slowSpeed = 0.05f;
    logic->normalSpeed = logic->slowSpeed = logic->moveSpeed = 0.05f;
    gm->SetGameState(GameState::Playing);
    // Set-up stays outside the loop, so the iterations are successive frames of one chain, not
    // repeats of the same frame.
    for (auto _ : state) engine.Tick(0.02f);
    // Makes the items rate a per-ball figure: 1000 iterations with 50 balls count as 50,000 items.
    state.SetItemsProcessed(state.iterations() * balls);
}
BENCHMARK(BM_ChainFrame)->Arg(50)->Arg(200);

}  // namespace
