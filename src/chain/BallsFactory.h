#pragma once
// The ball supply of one track: the colours of the balls that enter at the start hole, the
// balls rolled back into it (handed out again first), the list of every ball of the track, the
// timed special-ball draws, the area and colour queries of removals, and the floating pickups.
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "foundation/GameEnums.h"

namespace lp {

class Ball;
class BallFloat;
class GameLogicManager;

class BallsFactory : public Component {
public:
    static constexpr const char* kBallTemplate = "Prefabs/BallPrefabs/Ball";
    static constexpr const char* kFloatTemplate = "Prefabs/BallPrefabs/BallFloat";
    /// Radius of a meteor impact, measured in the play plane.
    static constexpr float kYunShiRadius = 1.2f;
    /// Draw counter from which a special-ball draw always succeeds.
    static constexpr int kCertainDraw = 95;

    /// Every ball of the track: made here (start-hole balls too) or inserted shots.
    std::vector<Ball*> BallsList;
    /// Every new ball updates the HUD's level progress.
    bool IsFristFactory = false;
    GameLogicManager* gameLogicManager = nullptr;
    /// Balls this factory supplies in all.
    int GeneratedTotalNumber = 0;
    /// New balls made so far; also the index of the next colour.
    int GeneratedBalls = 0;
    /// Colour sequence of new balls.
    std::vector<BallColor> RandomBallColors;
    /// Balls rolled back into the start hole, last in first out (top = back()).
    std::vector<Ball*> BackBallStack;
    /// Balls made special here and not removed yet.
    std::vector<Ball*> SpecialBallList;
    std::vector<BallFloat*> FloatBallsList;
    /// Blast radius of bubble balls and bomb shots, play-field units.
    float BombEliminateRadius = 0.5f;
    /// Seconds until the next special-ball draw.
    float timer = 10;
    float timIng = 0;
    /// The draw counter k.
    int isNextRandomStart = 0;

    void Init();
    /// The next ball to enter at the start hole (a stacked one first).
    Ball* CreateNewBall();
    /// Takes a ball back into the start hole.
    void SetBackOrigin(Ball* backBall);
    /// True while this factory still has balls to supply.
    bool IsGenerateComplete() const;
    /// Forgets the ball and returns its object to the pool.
    void RecycleBall(Ball* ball);
    /// The run of matching balls around `ball` (colours balls are wild); returns its length.
    int SameColorCount(Ball* ball, std::vector<Ball*>& list) const;
    /// Every ball of the track of one colour, in list order.
    void AllSameColorCount(BallColor ballColor, std::vector<Ball*>& list) const;
    /// Every ball within BombEliminateRadius of `ballPos` (three dimensions).
    void BombEliminate(Vec3 ballPos, std::vector<Ball*>& list) const;
    /// Every ball within 1.2 of `position` in the play plane.
    void YunShiEliminate(Vec3 position, std::vector<Ball*>& list) const;
    /// Distinct colours of the track's balls in order of first appearance, without normal.
    std::vector<BallColor> GetAllBallsColor() const;
    /// Places a floating pickup for the ball at `progress` (or around the cannon with prop 3).
    void CreateFloatBall(float progress);
    void RemoveFloatBalls(BallFloat* ballFloat);
    /// New colour sequence for the current endless difficulty.
    void FactoryDifficultUpgrade();
    /// One special-ball draw.
    void RandomSpecialBall();
    /// Half a unit beside track point `i`, on the side of the screen centre.
    Vec3 GetVerticalVector(int i) const;

    void Update() override;

private:
    static bool Contains(const std::vector<Ball*>& list, const Ball* ball);
};

}  // namespace lp
