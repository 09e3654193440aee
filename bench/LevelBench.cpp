// Whole levels frame by frame, and what each ball on the tracks adds to a frame. The input is a
// fixed, cheap script (a shot every few frames along a fixed cycle of angles), not the planner,
// so the frames measured are the game's own. docs/performance.md tells how to run them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#define RUNNING_ON_VALGRIND 0
#endif

#include "GameScenario.h"
#include "chain/BallsCannon.h"
#include "core/Camera.h"
#include "core/Input.h"
#include "game/GameManager.h"

namespace {

using namespace lp;
using bench::GameScenario;
using Clock = std::chrono::steady_clock;

double Micros(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

constexpr int kLevelFrames = 3000;
/// A shot every this many frames while the game is playing.
constexpr int kShotEvery = 24;
/// The endless mode is played on one of its levels; this one has two tracks and four ridges.
constexpr int kEndlessLevel = 66;

/// The input script: on every kShotEvery-th frame a press and release 1.5 units from the
/// cannon, along the next angle of a fixed cycle over the upper half (clear of the skill bar
/// and of the cannon's own hit area, which swaps the balls).
void ScriptedInput(int frame) {
    if (frame % kShotEvery != 0) return;
    GameManager* gm = GameManager::Ins();
    BallsCannon* cannon = BallsCannon::Ins();
    if (!gm || !cannon || gm->gameState() != GameState::Playing || !Camera::main()) return;
    const int shot = frame / kShotEvery;
    const float degrees = 15.0f + static_cast<float>((shot * 47) % 150);
    const float radians = degrees * 3.14159265f / 180.0f;
    const Vec3 c = cannon->transform->position();
    const Vec3 at{c.x + 1.5f * std::cos(radians), c.y + 1.5f * std::sin(radians), c.z};
    const Vec2 screen = Camera::main()->WorldToScreenPoint(at);
    Input::PointerMove(screen);
    Input::PointerDown(screen);
    Input::PointerUp(screen);
}

struct LevelRun {
    std::vector<double> frames;  ///< microseconds, steady clock
    int mostBalls = 0;
    bool ended = false;
};

/// Loads the level and plays kLevelFrames frames of the script. `collectFrame` >= 0 has
/// callgrind collect that frame only; -1 collects every frame when under valgrind.
LevelRun PlayLevel(int level, GameModel mode, int collectFrame) {
    LevelRun run;
    GameScenario s;
    if (!s.Load(level, mode)) return run;
    run.frames.reserve(kLevelFrames);
    const bool collectAll = collectFrame < 0 && RUNNING_ON_VALGRIND;
    if (collectAll) CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < kLevelFrames; ++i) {
        ScriptedInput(i);
        if (i == collectFrame) CALLGRIND_TOGGLE_COLLECT;
        const auto t0 = Clock::now();
        s.Tick();
        run.frames.push_back(Micros(t0, Clock::now()));
        if (i == collectFrame) CALLGRIND_TOGGLE_COLLECT;
        if (i % 60 == 0 && !collectAll) run.mostBalls = std::max(run.mostBalls, s.BallsOnTracks());
    }
    if (collectAll) CALLGRIND_TOGGLE_COLLECT;
    GameManager* gm = GameManager::Ins();
    run.ended = !gm || gm->gameState() != GameState::Playing;
    return run;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t at = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(at, v.size() - 1)];
}

double Median(std::vector<double> v) {
    return Percentile(std::move(v), 0.5);
}

// A level played for 3000 frames (50 s of game time) by the input script, every frame timed:
// the mean, the 99th percentile and the slowest frame. The reported time is the slowest frame;
// with several iterations each figure is the median over them (one slow frame of a busy
// machine does not make the figure). Under callgrind (--collect-atstart=no) the first
// iteration's frames are collected and dumped as "all frames", then the same seed is replayed
// and only its slowest frame is collected and dumped as "slowest frame".
void BM_WholeLevel(benchmark::State& state) {
    const bool endless = state.range(0) == 0;
    const int level = endless ? kEndlessLevel : static_cast<int>(state.range(0));
    const GameModel mode = endless ? GameModel::EndLess : GameModel::CheckPoint;
    std::vector<double> means, p99s, slowest;
    int balls = 0, ended = 0, worstFrame = 0;
    bool first = true;
    for (auto _ : state) {
        LevelRun run = PlayLevel(level, mode, -1);
        if (run.frames.empty()) {
            state.SkipWithError("level did not start");
            return;
        }
        const auto worst = std::max_element(run.frames.begin(), run.frames.end());
        double sum = 0;
        for (double f : run.frames) sum += f;
        means.push_back(sum / static_cast<double>(run.frames.size()));
        p99s.push_back(Percentile(run.frames, 0.99));
        slowest.push_back(*worst);
        worstFrame = static_cast<int>(worst - run.frames.begin());
        balls = std::max(balls, run.mostBalls);
        ended = run.ended;
        if (first && RUNNING_ON_VALGRIND) {
            CALLGRIND_DUMP_STATS_AT("all frames");
            PlayLevel(level, mode, worstFrame);
            CALLGRIND_DUMP_STATS_AT("slowest frame");
        }
        first = false;
        state.SetIterationTime(*worst * 1e-6);
    }
    state.counters["level"] = level;
    state.counters["mean_us"] = Median(means);
    state.counters["p99_us"] = Median(p99s);
    state.counters["slowest_us"] = Median(slowest);
    state.counters["slowestFrame"] = worstFrame;
    state.counters["balls"] = balls;
    state.counters["ended"] = ended;
}
BENCHMARK(BM_WholeLevel)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(30)
    ->Arg(75)
    ->Arg(0)  // endless
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMicrosecond);

// What one more ball on the tracks costs a frame: the longest level runs without shots while
// its chains come in, and every window of 60 frames gives (balls on the tracks, mean frame
// time). A straight line fitted through them gives the cost of a ball (its slope) and of a
// frame with no ball (where it meets zero). Median over the iterations.
void BM_BallCost(benchmark::State& state) {
    constexpr int kWindow = 60;
    const int level = static_cast<int>(state.range(0));
    std::vector<double> slopes, fixed;
    int most = 0;
    for (auto _ : state) {
        GameScenario s;
        if (!s.Load(level)) {
            state.SkipWithError("level did not start");
            return;
        }
        std::vector<double> xs, ys;
        double spent = 0;
        for (int w = 0; w < kLevelFrames / kWindow; ++w) {
            const int balls = s.BallsOnTracks();
            const auto t0 = Clock::now();
            s.Tick(kWindow);
            const double us = Micros(t0, Clock::now());
            spent += us;
            xs.push_back(balls);
            ys.push_back(us / kWindow);
            most = std::max(most, balls);
            GameManager* gm = GameManager::Ins();
            if (!gm || gm->gameState() != GameState::Playing) break;
        }
        double mx = 0, my = 0;
        for (size_t i = 0; i < xs.size(); ++i) mx += xs[i], my += ys[i];
        mx /= static_cast<double>(xs.size()), my /= static_cast<double>(xs.size());
        double sxy = 0, sxx = 0;
        for (size_t i = 0; i < xs.size(); ++i)
            sxy += (xs[i] - mx) * (ys[i] - my), sxx += (xs[i] - mx) * (xs[i] - mx);
        const double slope = sxx > 0 ? sxy / sxx : 0;
        slopes.push_back(slope);
        fixed.push_back(my - slope * mx);
        state.SetIterationTime(spent * 1e-6);
    }
    state.counters["level"] = level;
    state.counters["perBall_ns"] = Median(slopes) * 1e3;
    state.counters["noBalls_us"] = Median(fixed);
    state.counters["mostBalls"] = most;
}
BENCHMARK(BM_BallCost)
    ->ArgName("level")
    ->Arg(75)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
