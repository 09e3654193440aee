#pragma once
// The single cannon in the middle of the field, shared by both tracks. Slot 0 holds the ball
// the next shot fires, slot 1 the next ball. Holding the pointer aims, releasing fires (at most
// one shot per ShootDelay), pressing on the cannon swaps the slots. It owns the shots in flight.
#include <array>
#include <vector>

#include "core/Math.h"
#include "core/Singleton.h"
#include "foundation/GameEnums.h"

namespace lp {

class AudioSource;
class Ball;
class ChainHost;
class MeshRenderer;

class BallsCannon : public Singleton<BallsCannon> {
public:
    ChainHost* gameManager = nullptr;
    /// Parent of all shots (scene-set).
    Transform* BallsParent = nullptr;
    /// The shots in flight, oldest first.
    std::vector<Ball*> shootBallList;
    /// Displayed balls of slot 0 and slot 1 (scene-set).
    std::array<Transform*, 2> BallsTrans{};
    /// The barrel (child 0), recoils on each shot.
    Transform* batteryTrans = nullptr;
    std::vector<MeshRenderer*> BallMeshRenderer;
    /// Looks of a loaded eliminate / bomb ball (scene-set), moved to the slot holding it.
    GameObject* BallShootEliEff = nullptr;
    GameObject* BallShootBombEff = nullptr;
    std::vector<BallColor> shootColor;
    std::vector<BallType> shootType;
    bool _canShoot = true;
    /// Minimum seconds between shots.
    float ShootDelay = 0.4f;
    /// The current press began on the cannon (a swap): it neither aims nor fires.
    bool isChangeShoot = false;
    /// Aiming and firing input is being followed.
    bool isMouseDown = true;
    /// The current touch began on a widget: its release does not fire.
    bool isOnClickUI = false;
    bool isCheckOnClickUI = true;
    AudioSource* shootAudioSource = nullptr;
    AudioSource* changeAudioSource = nullptr;
    std::array<Vec3, 2> ballShootEliEffV3{Vec3{0.006f, 0.45f, -0.6f},
                                          Vec3{-0.006f, 0.012f, -0.64f}};
    std::array<Vec3, 2> ballShootBombEffV3{Vec3{0.058f, 0.33f, 0.0f}, Vec3{0.058f, -0.105f, 0.23f}};

    /// Entrance animation and the first two balls (run by every chain controller's Init).
    void CannonInit();
    void Update() override;
    /// A press on the cannon's own hit area swaps the slots.
    /// The desktop's swap keys this frame: the secondary mouse button or Space.
    static bool SwapKeyPressed();
    void OnHitAreaPressed() override;

    void Shoot();
    void BatterShootAni();
    /// Aims at the pointer.
    void FollowCoroutine();
    /// Aims the cannon's -y axis at a world point.
    void FollowCoroutine(Vec3 target);
    /// Advances the slots after a shot and draws a new next ball.
    void RandomNext();
    /// Draws a colour for slot `index`: uniform among `allBallCount`, or green/purple/red when
    /// it is empty.
    void GetNextId(int index, const std::vector<BallColor>& allBallCount);
    /// Replaces slot colours that have left the board (once the supply is exhausted).
    void UpdateNextBall();
    /// Drops `ball` (a shot that collected a pickup) and loads `type`.
    void ChangeCannonBall(Ball* ball, BallType type);
    /// Loads a special type: both slots for colours, slot 0 otherwise.
    void ChangeCannonBall(BallType type);
    /// Shows a slot's look.
    void InitMaterial(int index);
    /// After a video advert: no widget test for 0.5 s.
    void OnVideoCallBack();
    void CanCheckOnClickUI();
    void ShootDelayCoroutine();

private:
    void SwapSlots();
    void HandleAimAndFire();
    void MoveShots();
    void SpinNormalSlots();
};

}  // namespace lp
