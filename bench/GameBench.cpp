// The game's own costs, headless and without drawing: the heaviest frame of the heaviest level,
// a level's set-up, one removal with a chain reaction on a long chain, and whole levels played
// by the autoplayer. docs/performance.md tells how to run them and what they measure here.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#define RUNNING_ON_VALGRIND 0
#endif

#include "GameScenario.h"
#include "chain/Ball.h"
#include "chain/BallsCannon.h"
#include "chain/GameLogicManager.h"
#include "foundation/MapConfig.h"
#include "core/GameObject.h"
#include "core/SceneManager.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "foundation/LevelData.h"
#include "game/AutoPlayRecord.h"
#include "game/AutoPlayer.h"
#include "game/GameManager.h"
#include "scenes/GameScene.h"

namespace {

using namespace lp;
using bench::GameScenario;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

/// Frames watched after the shot: its flight, the insertion, the removal and the pull-back.
constexpr int kHeavyWindow = 60;

/// The heaviest level brought to its heaviest moment: both chains long, a shot on its way to a
/// place where it removes balls.
bool HeavyMoment(GameScenario& s) {
    if (!s.Load(GameScenario::HeaviestLevel())) return false;
    s.Grow(0.7f);
    return s.FireBest();
}

// One frame of everything the game does per frame and per physics step, at the heaviest
// moment. The reported time is the slowest frame of the window; a second, identical run of the
// same seed collects only that frame for callgrind (run with --collect-atstart=no). Under
// callgrind the first iteration also replays the whole window and dumps it as "heavy window"
// (its instructions over 60 are the mean frame), then the slowest frame as "slowest frame".
void BM_HeaviestFrame(benchmark::State& state) {
    int balls = 0;
    std::vector<double> means;
    bool first = true;
    for (auto _ : state) {
        std::vector<double> frames;
        {
            GameScenario s;
            if (!HeavyMoment(s)) {
                state.SkipWithError("the heavy moment could not be set up");
                return;
            }
            balls = s.BallsOnTracks();
            for (int i = 0; i < kHeavyWindow; ++i) {
                const auto t0 = Clock::now();
                s.Tick();
                frames.push_back(Seconds(t0, Clock::now()));
            }
        }
        const auto worst = std::max_element(frames.begin(), frames.end());
        double mean = 0;
        for (double f : frames) mean += f / static_cast<double>(frames.size());
        means.push_back(mean);
        if (first && RUNNING_ON_VALGRIND) {
            // the whole window once: its instructions over kHeavyWindow are the mean frame
            GameScenario s;
            HeavyMoment(s);
            CALLGRIND_TOGGLE_COLLECT;
            s.Tick(kHeavyWindow);
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_DUMP_STATS_AT("heavy window");
        }
        {
            GameScenario s;
            HeavyMoment(s);
            s.Tick(static_cast<int>(worst - frames.begin()));
            CALLGRIND_TOGGLE_COLLECT;
            s.Tick();
            CALLGRIND_TOGGLE_COLLECT;
        }
        if (first && RUNNING_ON_VALGRIND) CALLGRIND_DUMP_STATS_AT("slowest frame");
        first = false;
        state.SetIterationTime(*worst);
    }
    state.counters["balls"] = balls;
    state.counters["level"] = GameScenario::HeaviestLevel();
    // the median of the iterations' means: one preempted frame of a busy machine moves one mean
    std::sort(means.begin(), means.end());
    state.counters["meanFrame_us"] = means[means.size() / 2] * 1e6;
}
BENCHMARK(BM_HeaviestFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

// --- Level set-up -----------------------------------------------------------------------------

/// The six level tables parsed and looked up for one level.
void BM_LevelTables(benchmark::State& state) {
    GameScenario s;
    GameData::Ins()->LevelDataIns.m_Level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CommandMethod::ResetCaches();
        benchmark::DoNotOptimize(CommandMethod::LoadLevelBallsCount());
        benchmark::DoNotOptimize(CommandMethod::LoadLevelBallsSpeed());
        GameData::Ins()->LevelDataIns.m_BallNumber =
            CommandMethod::LoadLevelBallsCount().value_or(0);
        benchmark::DoNotOptimize(CommandMethod::LevelRandomBallColors());
        benchmark::DoNotOptimize(CommandMethod::GetStarScore());
        benchmark::DoNotOptimize(CommandMethod::GetShootPosByLevel());
        benchmark::DoNotOptimize(CommandMethod::GetHourGlassPosByLevel(0));
        benchmark::DoNotOptimize(CommandMethod::GetLevelRidges());
    }
}
BENCHMARK(BM_LevelTables)->Arg(1)->Arg(75)->Unit(benchmark::kMicrosecond);

/// A level's track assets read and parsed.
void BM_LevelTracks(benchmark::State& state) {
    GameScenario s;
    const int level = GameScenario::HeaviestLevel();
    for (auto _ : state) {
        auto a = MapConfig::Load("MapConfig/Map_" + std::to_string(level) + "_A");
        auto b = MapConfig::Load("MapConfig/Map_" + std::to_string(level) + "_B");
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
    state.counters["level"] = level;
}
BENCHMARK(BM_LevelTracks)->Unit(benchmark::kMicrosecond);

/// The game scene built for a level and its first frame: tables, tracks, templates, HUD (the
/// art that the scene asks for is made once a process; the app's cold start pays for it).
void BM_LevelScene(benchmark::State& state) {
    GameScenario s;
    const int level =
        state.range(0) > 0 ? static_cast<int>(state.range(0)) : GameScenario::HeaviestLevel();
    for (auto _ : state) {
        CommandMethod::ResetCaches();
        GameData::Ins()->gameModel = GameModel::CheckPoint;
        GameData::Ins()->LevelDataIns.m_Level = level;
        const auto t0 = Clock::now();
        s.engine().scenes().LoadSceneNow(kGameSceneName);
        s.Tick();
        const double t = Seconds(t0, Clock::now());
        state.SetIterationTime(t);
    }
    state.counters["level"] = level;
}
BENCHMARK(BM_LevelScene)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- A chain reaction -------------------------------------------------------------------------

/// The longest one-track level.
int LongestLevel() {
    const auto counts = CommandMethod::LoadJson("GameData/LevelBallCount");
    int best = 1, most = -1;
    if (!counts) return best;
    const Json& list = (*counts)["NumberOfTrack_1"];
    for (int level = 1; level <= static_cast<int>(list.size()); ++level)
        if (LevelData::NumberOfTrackOf(level) == 1 && list[level - 1].get<int>() > most) {
            most = list[level - 1].get<int>();
            best = level;
        }
    return best;
}

/// Paints a cascade into the longest segment: pairs of five colours on the start-hole side of
/// the ball nearest the cannon (nothing stands between them), single balls of the same colours
/// on the other side, so that one ball of the first colour shot there sets off five removals,
/// each pulled back into the next.
bool PaintCascade(GameLogicManager* logic, Vec3 cannon, BallColor& shot) {
    Ball* head = nullptr;
    int longest = 0;
    for (Ball* h : logic->ballSegmentList) {
        int n = 0;
        for (Ball* b = h; b; b = b->Next) ++n;
        if (n > longest) {
            longest = n;
            head = h;
        }
    }
    constexpr int kDepth = 5;
    if (longest < 4 * kDepth) return false;
    std::vector<Ball*> balls;
    for (Ball* b = head; b; b = b->Next) balls.push_back(b);
    int m = -1;
    float nearest = 1e9f;
    for (int i = 2 * kDepth + 1; i + kDepth + 1 < longest; ++i) {
        const float d = Vec3::Distance(balls[i]->transform->position(), cannon);
        if (d < nearest) {
            nearest = d;
            m = i;
        }
    }
    if (m < 0) return false;
    auto paint = [](Ball* b, int c) {
        b->ballColor = static_cast<BallColor>(c);
        b->ballType = BallType::normal;
        b->InitMaterial();
    };
    // Colours 0..4 for the steps, 5 around them so that no run reaches further.
    for (int k = 0; k < kDepth; ++k) {
        paint(balls[m - 2 * k], k);
        paint(balls[m - 2 * k - 1], k);
        if (k > 0) paint(balls[m + k], k);
    }
    paint(balls[m - 2 * kDepth], 5);
    paint(balls[m + kDepth], 5);
    shot = static_cast<BallColor>(0);
    return true;
}

// One removal that sets off a chain reaction on a long chain: from the shot's release until
// the last pulled-back segment has been tested, every frame of it.
void BM_ChainReaction(benchmark::State& state) {
    int removed = 0, chain = 0, frames = 0;
    const int level = [] {
        GameScenario probe;
        return LongestLevel();
    }();
    for (auto _ : state) {
        GameScenario s;
        if (!s.Load(level)) {
            state.SkipWithError("level did not start");
            return;
        }
        s.Grow(0.6f);
        GameManager* gm = GameManager::Ins();
        gm->moveStatusTime[GameManager::kPauseSlot] = 1000;  // the chain holds still
        s.Tick();
        BallColor shot;
        if (!PaintCascade(gm->LogicManagers[0], BallsCannon::Ins()->transform->position(), shot)) {
            state.SkipWithError("the chain is too short for a cascade");
            return;
        }
        BallsCannon* cannon = BallsCannon::Ins();
        cannon->shootColor[0] = shot;
        cannon->shootType[0] = BallType::normal;
        cannon->InitMaterial(0);
        const int before = s.BallsOnTracks();
        const auto t0 = Clock::now();
        if (!s.FireBest()) {
            state.SkipWithError("no shot found");
            return;
        }
        // Until nothing has changed for half a second.
        int calm = 0, last = before;
        frames = 0;
        while (calm < 30 && frames < 600) {
            s.Tick();
            ++frames;
            chain = std::max(chain, gm->ChainNumber());
            const int now = s.BallsOnTracks();
            calm = now == last ? calm + 1 : 0;
            last = now;
        }
        state.SetIterationTime(Seconds(t0, Clock::now()));
        removed = before + 1 - last;
    }
    state.counters["level"] = level;
    state.counters["removed"] = removed;
    state.counters["chain"] = chain;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ChainReaction)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// --- Whole levels -------------------------------------------------------------------------------

// A level played from its first frame to its result panel by the autoplayer, headless. The
// counters give the game time and how many times faster than real time it ran.
void BM_AutoplayLevel(benchmark::State& state) {
    const int level = state.range(0) > 0 ? static_cast<int>(state.range(0)) : [] {
        GameScenario probe;
        return GameScenario::HeaviestLevel();
    }();
    AutoPlayRecord record;
    double wall = 0;
    for (auto _ : state) {
        GameScenario s;
        record = {};
        const auto t0 = Clock::now();
        if (!s.Load(level)) {
            state.SkipWithError("level did not start");
            return;
        }
        AutoPlayer::Attach(&record);
        for (int i = 0; i < 60 * 3600 && !record.finished; ++i) s.Tick();
        wall = Seconds(t0, Clock::now());
        state.SetIterationTime(wall);
    }
    state.counters["level"] = level;
    state.counters["won"] = record.outcome == "win";
    state.counters["gameSeconds"] = record.gameSeconds;
    state.counters["realTimeFactor"] = wall > 0 ? record.gameSeconds / wall : 0;
}
BENCHMARK(BM_AutoplayLevel)
    ->Arg(1)
    ->Arg(0)
    ->Arg(75)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
