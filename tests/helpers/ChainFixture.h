#pragma once
// A minimal game scene for chain-play tests, run headless: the real GameManager (without HUD
// and effects), the pool, the cannon and one or two chain controllers with their factories,
// on simple tracks made here. Chains of chosen colours are laid directly on a track; shots are
// placed where they should hit. Speeds default to 0 so a laid board stands still.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chain/Ball.h"
#include "chain/BallsCannon.h"
#include "chain/BallsFactory.h"
#include "chain/GameLogicManager.h"
#include "foundation/MapConfig.h"
#include "core/Engine.h"
#include "foundation/GameEnums.h"
#include "game/GameManager.h"
#include "scenes/FreshWorld.h"

namespace lp {
class PoolManager;
}

namespace lp::test {

/// World distance of one progress unit: 4.27 progress units are one ball diameter (0.46).
constexpr float kPointSpacing = 0.46f / 4.27f;
constexpr float kBallDistance = 4.27f;

/// Points every kPointSpacing along the polyline through `corners`.
std::shared_ptr<MapConfig> TrackThrough(const std::vector<Vec3>& corners);
/// The default track: from off-screen left along y = -4 to x = 3, up to y = 4, left to x = -3
/// (about 195 points; progress below ~7.4 is off-screen).
std::shared_ptr<MapConfig> DefaultTrack(float y = -4.0f);
/// A straight track along x from x = -4 with exactly representable points (i * 0.125): ties
/// between distances are exact. Balls on it are 0.534 apart on screen.
std::shared_ptr<MapConfig> ExactStraightTrack(float y = 0.0f, int count = 64);

class ChainFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Builds the scene and starts it with `tracks` tracks (both on DefaultTrack unless given).
    void StartScene(int tracks = 1, std::shared_ptr<MapConfig> track0 = nullptr,
                    std::shared_ptr<MapConfig> track1 = nullptr);
    /// Supply of a track: the colour sequence and the total (default: the sequence's length).
    void SetSupply(int track, std::vector<BallColor> colours, int total = -1);
    /// Speeds of the game controller, copied into every chain controller.
    void SetSpeeds(float normal, float slow, float back = 50.0f);

    /// A track ball of `track` at `progress` (listed in the factory, placed, not linked).
    Ball* MakeBall(int track, BallColor colour, float progress, BallType type = BallType::normal);
    /// Lays a segment of touching balls whose head is at `headProgress`; appended to the
    /// segment list (lay segments from the start hole towards the end). Returns its balls.
    std::vector<Ball*> LaySegment(int track, const std::vector<BallColor>& colours,
                                  float headProgress, const std::vector<BallType>& types = {});
    /// A shot of `colour`/`type` at world `pos`, in the cannon's flight list, standing still.
    Ball* PlaceShot(BallColor colour, BallType type, Vec3 pos);
    /// Position of `progress` on a track.
    Vec3 TrackPoint(int track, float progress) const;

    /// One frame of `dt` (0.02 gives exactly one physics step before the update).
    void Step(float dt = 0.02f);
    void Steps(int n, float dt = 0.02f);

    /// Colours of a track's segments, head to tail, one string per segment ("RRB", ".").
    std::vector<std::string> Segments(int track) const;
    /// Letter of a colour: B blue, G green, P purple, R red, A gray, Y yellow, * wild.
    static char Letter(BallColor c);
    /// Empty when a track's balls are sound, else what is wrong: segment heads without Pre,
    /// Next and Pre mirrored, progress rising along Next and from segment to segment, every
    /// ball live and in one place only, every listed ball in a segment or in the start hole,
    /// pull-backs of live heads towards live balls.
    std::string LinkFault(int track) const;

    Engine* engine = nullptr;
    GameManager* gm = nullptr;
    BallsCannon* cannon = nullptr;
    PoolManager* pool = nullptr;
    GameLogicManager* logic[2] = {nullptr, nullptr};
    BallsFactory* factory[2] = {nullptr, nullptr};
    std::shared_ptr<MapConfig> track[2];

private:
    std::unique_ptr<FreshWorld> world_;
};

}  // namespace lp::test
