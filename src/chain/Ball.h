#pragma once
// One ball of the game scene: a track ball that places and spins itself from its `progress`
// every frame, or a flying shot that the cannon moves in a straight line. It also carries its
// look (colour material, special-type icon), its draw order and the life of a timed special type.
#include <cstdint>

#include "core/Component.h"
#include "core/Math.h"
#include "foundation/GameEnums.h"

namespace lp {

class GameLogicManager;
class ChainHost;
class SortingGroup;

class Ball final : public Component {
public:
    /// Progress at which a ball has left the start hole (a fixed value, not the ball spacing).
    static constexpr float kExitStartHoleProgress = 4.27f;
    /// Collision layer of every ball's trigger. Balls never look for each other: only ridges
    /// and hourglasses look for balls.
    static constexpr int kLayer = 8;

    /// The ball is a flying shot, moved by Move and not by `progress`.
    bool IsShootBall = true;
    /// Shots can hit this track ball; false while it passes under a lowered ridge.
    bool IsCollision = true;
    /// Chain controller of the ball's track: the track and the current chain speed.
    GameLogicManager* LogicManager = nullptr;
    /// Child 0: the mesh that spins and carries the colour material.
    Transform* childTrans_0 = nullptr;
    /// Child 1: the special-type icon; hidden for normal and colours balls.
    Transform* childTrans_1 = nullptr;
    /// Place on the track (fractional point index); 0 is inside the start hole.
    float progress = 0;
    /// Marked for the next removal pass.
    bool DeleteFlag = false;
    /// While this ball heads a segment being pulled back: the tail it is pulled towards.
    Ball* FallbackTarget = nullptr;
    BallColor ballColor = BallColor::blue;
    BallType ballType = BallType::normal;
    /// Accumulated spin angle of the mesh about its x axis, degrees.
    float RotationSpeed = 0;
    /// `progress` at the last spin update.
    float LastPprogress = 0;
    /// Flight speed of a shot, play-field units per second.
    float shootMoveSpeed = 12;
    /// Already counted at the end hole.
    bool IsArriveEnd = false;
    SortingGroup* _sortingGroup = nullptr;
    ChainHost* gameManager = nullptr;
    /// Life of a timed special type, seconds of play.
    float specialBallTimer = 15;
    /// Seconds of play elapsed in the current special life.
    float specialBallTiming = 0;
    bool isSpecialBall = false;
    /// The short start effect of a special life.
    GameObject* specialBallEff = nullptr;
    /// Elapsed special time after which the icon blinks.
    float specialBallAniTime = 10;
    /// Seconds since the last blink toggle.
    float specialBallAniTimeInv = 0;
    /// Blink state of ShowFlashEffect.
    bool IsDisplay = false;
    /// Raised ridge zones holding this ball; it is drawn raised once however many overlap.
    int raisedZones = 0;
    /// Neighbour towards the end hole (larger progress).
    Ball* Next = nullptr;
    /// Neighbour towards the start hole (smaller progress).
    Ball* Pre = nullptr;

    /// Last ball of this ball's segment, following Next (the ball itself when it has none).
    Ball* Tail();
    /// First ball of this ball's segment, following Pre.
    Ball* Head();
    /// Order of the ball's draw-order group (0 when the object has none).
    int SortingOrder() const;
    void SetSortingOrder(int order);

    /// Prepares a ball object (new or from the pool) for use as a track ball or a shot.
    void SetBallInit(BallColor color, BallType type, bool isShoot);
    /// Applies the look of the current colour and type.
    void InitMaterial();
    /// Turns a shot into a track ball (track look, tail streak hidden).
    void ShootConvertBall();
    /// Moves a shot one frame along its own -y axis.
    void Move();
    /// A shot outside |x| <= 4, |y| <= 5.8 (local).
    bool IsOutOfBounds() const;
    /// The ball's world position is within `dis` of `targetPos` (three dimensions).
    bool IsCross(Vec3 targetPos, float dis) const;
    /// Three-dimensional distance of two points.
    static float IsCross(Vec3 startPos, Vec3 targetPos);
    /// True once: the first time the ball is at or beyond the end hole.
    bool IsArriveFailHole();
    /// progress >= 4.27.
    bool IsExitStartHole() const;
    /// Begins a timed special life of `type`.
    void StartSpecialBall(BallType type);
    void StopSpecialBall() { isSpecialBall = false; }

    /// Name of a type as resource paths use it ("colours", "bomb", ...).
    static const char* TypeName(BallType type);

    void Update() override;

    /// Bumped every time the ball object is handed back to the pool, so a routine that
    /// holds the ball can tell that it now belongs to another life.
    uint32_t lifeId() const { return lifeId_; }
    void EndLife() { ++lifeId_; }

private:
    void UpdateSpecialLife();
    void ShowFlashEffect();
    void PlaceOnTrack();
    void Spin();
    float SpinStep() const;
    /// -GetNextAngle(progress) of the ball's track, 0 without a track.
    float UprightIconAngle() const;

    uint32_t lifeId_ = 0;
};

}  // namespace lp
