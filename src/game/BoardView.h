#pragma once
// What a player sees of a running game, gathered once a frame for the autoplayer: the balls on
// the tracks where they show on screen (a ball outside the visible field shows no colour), the
// shots in flight, the floating pickups, the cannon and its two balls, the lives and whether the
// level's ball supply is still running (the HUD's progress bar). Chain speeds are not read from
// the game: they are measured from how far each ball rolled since the last look.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Math.h"
#include "foundation/GameEnums.h"

namespace lp {

class Ball;
class MapConfig;

class BoardView {
public:
    /// Colour of a ball the player cannot see (outside the visible field).
    static constexpr int kUnknownColor = -2;

    struct TrackBall {
        const Ball* ball = nullptr;  ///< identity between looks only
        uint32_t life = 0;
        int color = kUnknownColor;  ///< BallColor value, kUnknownColor when hidden
        BallType type = BallType::normal;
        float progress = 0;
        Vec3 position;
        bool visible = false;   ///< on screen
        bool hittable = false;  ///< a shot can hit it (not passing under a bridge)
    };
    struct Segment {
        std::vector<TrackBall> balls;  ///< from the start-hole side to the end-hole side
        /// Measured speed along the track, progress units per second (negative: rolling back).
        float speed = 0;
    };
    struct Track {
        const MapConfig* map = nullptr;
        float endPoint = 0;
        std::vector<Segment> segments;  ///< index 0 nearest the start hole
    };
    struct Pickup {
        int track = 0;  ///< whose factory placed it (shots meet track 0's pickups first)
        BallType type = BallType::colours;
        Vec3 position;
    };
    struct Slot {
        int color = kUnknownColor;
        BallType type = BallType::normal;
    };

    std::vector<Track> tracks;
    std::vector<Vec3> shots;
    std::vector<Pickup> pickups;
    Vec3 cannon;
    std::array<Slot, 2> slots{};
    GameState state = GameState::Default;
    GameModel mode = GameModel::CheckPoint;
    int lives = 0;
    /// More balls will still come out of the start holes.
    bool supplyLeft = true;
    /// Game time of this look.
    double time = 0;
    /// Balls that were on a track at the last look and are gone now.
    struct Vanished {
        float progress = 0;  ///< where it was last seen
        float endPoint = 0;  ///< of its track
    };
    std::vector<Vanished> vanished;

    /// Looks at the running game scene; false when there is no game to look at.
    bool Look(double now);
    /// Balls on all tracks.
    int BallCount() const;
    /// How far the front ball of a track has come, 0 (start hole) to 1 (end hole).
    float FrontFraction(int track) const;

private:
    struct Seen {
        uint32_t life = 0;
        float progress = 0;
        double time = 0;
        float speed = 0;
        bool fresh = false;  ///< seen once only: no speed yet
        float endPoint = 0;
    };
    using SeenBall = std::pair<const Ball*, Seen>;
    float MeasureSpeed(const TrackBall& b, float endPoint);
    void LookAtTrack(int index);
    void LookAtCannon();
    /// What the last look saw of a ball, or null.
    const Seen* LastSeen(const Ball* ball) const;
    /// Sorts this look's balls by identity, the last entry of a ball winning.
    void SortSeenNow();

    // Both sorted by ball after each look; a look reuses their storage (and that of the
    // tracks) instead of allocating every frame.
    std::vector<SeenBall> seen_;
    std::vector<SeenBall> seenNow_;
    std::vector<float> speeds_;
};

}  // namespace lp
