#pragma once
// The autoplayer: a component added to the running game scene that plays the game through the
// input a player has. It looks at what a player sees (BoardView), lets the ShotPlanner pick a
// shot, and then touches the screen: a press and release at a point on the line it aims along
// fires, a press on the cannon swaps the two balls, a tap on a skill button uses the skill when
// a chain nears the end hole. It waits for each shot to land before it plans the next.
// When the game shows a result panel the run has ended: it declines the revive offer and fills
// in its AutoPlayRecord (which the starter of the run owns).
#include "core/Component.h"
#include "core/Math.h"
#include "core/Random.h"
#include "core/RandomStream.h"
#include "game/AutoPlayRecord.h"
#include "game/BoardView.h"
#include "game/ShotPlanner.h"

namespace lp {

class GameObject;

class AutoPlayer : public Component {
public:
    /// Adds an autoplayer to the running game scene; it keeps `record` up to date.
    static AutoPlayer* Attach(AutoPlayRecord* record);
    /// An autoplayer is alive in the running scene.
    static bool Exists() { return live_ > 0; }

    AutoPlayRecord* record = nullptr;
    /// Seconds of play after which a daily or endless run is called off (a level has no cap:
    /// its chains end it).
    double timeCap = 600;
    /// Seconds of play after which even a level is called off (a stuck game, not a slow one).
    double levelCap = 1800;
    /// It plays at a good player's pace and precision, not a machine's: it takes this long to
    /// look at the board after a shot has landed, and its aim strays by this much (standard
    /// deviation of the angle).
    double thinkSeconds = 0.3;
    float aimErrorDegrees = 1.0f;

    void Awake() override { ++live_; }
    void OnDestroy() override { --live_; }
    void Start() override;
    void Update() override;

private:
    /// Aim error draws: a stream of its own, so the game's random draws are the same whether
    /// the autoplayer plays or a replay feeds its recorded input.
    RandomStream aimNoise_{Random::CurrentSeed() ^ 0x6175746f706c6179ULL};
    static inline int live_ = 0;

    void Count();
    /// Ends the run when the game shows how it ended; true while the run is ending.
    bool CheckEnd();
    void Finish(const char* outcome, bool capped = false);
    bool ReadyToShoot();
    void PlanAndAct();
    bool TryUseSkill();
    /// Press and release at a screen point (the input queue plays them on two frames).
    void Tap(Vec2 screen);
    bool TapWidget(GameObject* go);
    /// Presses along the line from the cannon to `target`, at a point clear of the widgets and
    /// of the cannon's own hit area; false when there is none.
    bool FireAt(Vec3 target);
    /// `target` turned about the cannon by a random stray of the aim.
    Vec3 Stray(Vec3 target);
    void SwapBalls();
    ShotPlanner::Settings PlannerSettings() const;

    BoardView view_;
    AutoPlayRecord ownRecord_;
    double startTime_ = 0;
    double lastFire_ = -100;
    double lastSwap_ = -100;
    double lastSkill_ = -100;
    double settleUntil_ = 0;
    double waitingSince_ = -1;
    /// Frames before the input queue is free again.
    int busyFrames_ = 0;
    /// When the current result panel was first seen (-1 none).
    double panelSince_ = -1;
    double overSince_ = -1;
    bool declined_ = false;
    int lastLives_ = -1;
    GameState lastState_ = GameState::Default;
};

}  // namespace lp
