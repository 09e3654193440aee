#pragma once
// The game scene on the shipped levels, run headless for the game benchmarks: a fresh store,
// data and seed, the engine, the scene; and helpers that bring a level to a given moment (long
// chains, a shot that removes balls) through the game's own input.
#include <memory>

#include "core/Engine.h"
#include "foundation/GameEnums.h"
#include "game/BoardView.h"
#include "scenes/FreshWorld.h"

namespace lp::bench {

class GameScenario {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    GameScenario();
    ~GameScenario();
    GameScenario(const GameScenario&) = delete;
    GameScenario& operator=(const GameScenario&) = delete;

    /// Loads `level` and runs until the opening ribbon has set the game playing.
    bool Load(int level, GameModel mode = GameModel::CheckPoint);
    void Tick(int frames = 1);
    /// Runs without shooting until the front of a chain has come `front` of its track (or the
    /// level has supplied all its balls).
    void Grow(float front);
    /// Fires the ball in slot 0 where it removes the most; false when it removes nothing.
    bool FireBest();
    /// What is on the tracks now.
    const BoardView& Look();
    int BallsOnTracks();
    Engine& engine() { return *engine_; }

    /// The two-track level that supplies the most balls: the heaviest one to run.
    static int HeaviestLevel();

private:
    std::unique_ptr<FreshWorld> world_;
    Engine* engine_ = nullptr;
    BoardView view_;
};

}  // namespace lp::bench
