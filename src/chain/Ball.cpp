/*
 * Keeps a ball's look, position and spin in step with its type and its `progress`. SetBallInit has
 * to run before a ball is used, since it clears the state of an earlier life and, for balls that
 * can join a chain, finds the child objects that the other methods draw through. Update then
 * counts down a timed special life and places the ball on the track, spinning it only if it moved.
 * A shot skips that placement and is driven by Move until ShootConvertBall hands it to the track.
 * Changes of type go through InitMaterial, which rebuilds the look.
 */
#include "chain/Ball.h"

#include <cmath>
#include <string>

#include "chain/GameLogicManager.h"
#include "foundation/MapConfig.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/MeshRenderer.h"
#include "core/ParticleSystem.h"
#include "core/Resources.h"
#include "core/SortingGroup.h"
#include "core/SpriteRenderer.h"
#include "core/Time.h"
#include "foundation/GameData.h"
#include "foundation/PoolManager.h"
#include "foundation/SpecialBalls.h"
#include "chain/ChainHost.h"

namespace lp {

namespace {
constexpr const char* kSpecialStartEffect = "Prefabs/BallPrefabs/BallSpecialProp";
constexpr float kSpecialStartEffectLife = 1.2f;
constexpr float kBlinkInterval = 0.5f;
// Degrees of roll per frame for each unit of chain speed: a speed of 2 gives 1.2 degrees a frame.
constexpr float kSpinFactor = 0.6f;
// A frame that changes `progress` by no more than this counts as standing still, so a resting ball
// is neither turned nor rolled.
constexpr float kMovedThreshold = 0.001f;
constexpr float kBoundX = 4.0f;
constexpr float kBoundY = 5.8f;

// Uses the pool when there is one and falls back to Resources, so a ball can be dressed without a
// PoolManager.
MaterialPtr LoadMaterial(const std::string& path) {
    if (PoolManager* pool = PoolManager::Ins()) return pool->LoadMaterial(path);
    return Resources::LoadMaterial(path);
}

SpritePtr LoadSprite(const std::string& path) {
    if (PoolManager* pool = PoolManager::Ins()) return pool->LoadSprite(path);
    return Resources::LoadSprite(path);
}

// The enum's number is part of the material names, so renumbering BallColor would point balls at
// other materials.
std::string ColorNumber(BallColor c) {
    return std::to_string(static_cast<int>(c));
}
std::string TypeNumber(BallType t) {
    return std::to_string(static_cast<int>(t));
}
}  // namespace

const char* Ball::TypeName(BallType type) {
    return SpecialBalls::Name(type);
}

// Walks the links one at a time, so they must not form a ring, or the walk would not end.
Ball* Ball::Tail() {
    Ball* b = this;
    while (b->Next) b = b->Next;
    return b;
}

Ball* Ball::Head() {
    Ball* b = this;
    while (b->Pre) b = b->Pre;
    return b;
}

int Ball::SortingOrder() const {
    return _sortingGroup ? _sortingGroup->sortingOrder : 0;
}

// Looks the group up on demand, because a bomb or eliminate shot leaves SetBallInit before the
// group is fetched, and the cannon still sets its order.
void Ball::SetSortingOrder(int order) {
    if (!_sortingGroup) _sortingGroup = GetComponent<SortingGroup>();
    if (_sortingGroup) _sortingGroup->sortingOrder = order;
}

// LogicManager is not set here. Without it PlaceOnTrack does nothing, IsArriveFailHole returns
// false and UprightIconAngle gives 0.
void Ball::SetBallInit(BallColor color, BallType type, bool isShoot) {
    ballColor = color;
    ballType = type;
    IsShootBall = isShoot;
    DeleteFlag = false;
    IsArriveEnd = false;
    gameManager = ChainHost::Current();
    IsCollision = true;
    raisedZones = 0;
    // Bomb and eliminate shots carry their own look and never join a chain.
    if (isShoot && (type == BallType::bomb || type == BallType::eliminate)) return;

    // PlaceOnTrack skips a ball at 0, so it stays where it was put until its progress rises.
    progress = 0;
    LastPprogress = 0;
    Next = nullptr;
    Pre = nullptr;
    FallbackTarget = nullptr;
    isSpecialBall = false;
    specialBallTiming = 0;
    specialBallAniTimeInv = 0;
    IsDisplay = false;
    // Fetched before InitMaterial, which reaches the mesh and the icon only through these
    // pointers.
    childTrans_0 = transform->childCount() > 0 ? transform->GetChild(0) : nullptr;
    childTrans_1 = transform->childCount() > 1 ? transform->GetChild(1) : nullptr;
    InitMaterial();

    _sortingGroup = GetComponent<SortingGroup>();
    SetSortingOrder(transform->GetSiblingIndex());
}

// Starts by hiding the icon and handing the first object attached under it to the pool, then
// dresses the ball by type. A special type leaves the mesh material alone and shows the icon on
// top.
void Ball::InitMaterial() {
    if (childTrans_1) {
        childTrans_1->gameObject->SetActive(false);
        if (childTrans_1->childCount() > 0 && PoolManager::Ins())
            PoolManager::Ins()->Dispose(childTrans_1->GetChild(0)->gameObject);
    }
    MeshRenderer* mesh =
        childTrans_0 ? childTrans_0->gameObject->GetComponent<MeshRenderer>() : nullptr;
    switch (ballType) {
        case BallType::colours:
            if (mesh)
                mesh->material = LoadMaterial(std::string("Materials/Balls/CannonBallMaterial_") +
                                              TypeName(ballType));
            break;
        // Shots and track balls of one colour use different materials: colour 2 is
        // CannonBallMaterial_2 in flight and BallMaterial_2 on the track.
        case BallType::normal:
            if (mesh)
                mesh->material =
                    LoadMaterial(std::string(IsShootBall ? "Materials/Balls/CannonBallMaterial_"
                                                         : "Materials/Balls/BallMaterial_") +
                                 ColorNumber(ballColor));
            break;
        default: {
            if (!childTrans_1) break;
            childTrans_1->gameObject->SetActive(true);
            const SpecialBall* kind = SpecialBalls::Find(ballType);
            auto* icon = childTrans_1->gameObject->GetComponent<SpriteRenderer>();
            if (icon && kind) {
                icon->sprite = LoadSprite(kind->icon);
                icon->material = LoadMaterial("Materials/SpecialBalls/BallProp_" +
                                              ColorNumber(ballColor) + "_" + TypeNumber(ballType));
            }
            // The icon stands upright on screen; the retreat arrow turns with the ball instead.
            childTrans_1->localEulerAngles = {
                0, 0, ballType == BallType::retreat ? -90.0f : UprightIconAngle()};
            break;
        }
    }
}

// The flag has to change before InitMaterial, which picks the cannon or the track material by it.
// From here on Move ignores the ball.
void Ball::ShootConvertBall() {
    IsShootBall = false;
    if (transform->childCount() > 2) transform->GetChild(2)->gameObject->SetActive(false);
    InitMaterial();
}

// At speed 12 a frame of 1/60 s moves the shot 0.2 units.
void Ball::Move() {
    if (!IsShootBall) return;
    transform->localPosition -= transform->up() * (Time::deltaTime() * shootMoveSpeed);
}

bool Ball::IsOutOfBounds() const {
    const Vec3 p = transform->localPosition;
    return p.x > kBoundX || p.x < -kBoundX || p.y > kBoundY || p.y < -kBoundY;
}

bool Ball::IsCross(Vec3 targetPos, float dis) const {
    return IsCross(transform->position(), targetPos) <= dis;
}

float Ball::IsCross(Vec3 startPos, Vec3 targetPos) {
    return Vec3::Distance(startPos, targetPos);
}

// IsArriveEnd latches the result, so a ball resting beyond EndPoint is not reported again until
// SetBallInit clears the flag.
bool Ball::IsArriveFailHole() {
    if (IsArriveEnd || !LogicManager || !LogicManager->mapConfig) return false;
    if (progress < LogicManager->mapConfig->EndPoint) return false;
    IsArriveEnd = true;
    return true;
}

bool Ball::IsExitStartHole() const {
    return progress >= kExitStartHoleProgress;
}

void Ball::StartSpecialBall(BallType type) {
    ballType = type;
    InitMaterial();
    isSpecialBall = true;
    specialBallTiming = 0;
    specialBallAniTimeInv = 0;
    IsDisplay = false;

    GameObject* eff = Resources::HasTemplate(kSpecialStartEffect)
                          ? Resources::Instantiate(kSpecialStartEffect)
                          : nullptr;
    // The special life has already begun, so a missing template costs only the effect.
    if (!eff) {
        Log::Warning(std::string("资源不存在 (template): ") + kSpecialStartEffect);
        return;
    }
    eff->transform.SetParent(transform, false);
    eff->transform.localPosition = Vec3::Zero();
    if (eff->transform.childCount() > 0) {
        if (auto* ps = eff->transform.GetChild(0)->gameObject->GetComponent<ParticleSystem>()) {
            const SpecialBall* kind = SpecialBalls::Find(type);
            if (SpritePtr icon = kind ? LoadSprite(kind->icon) : nullptr)
                ps->InstanceMaterial().mainTexture = icon->texture;
        }
    }
    specialBallEff = eff;
    // A delayed call (not a routine) so the effect goes even if the ball is pooled meanwhile.
    Invoke("DestroySpecialBallEff", kSpecialStartEffectLife, [this, eff] {
        // A newer special life may have stored its own effect by now; the comparison leaves that
        // pointer alone while the captured effect is destroyed.
        if (specialBallEff == eff) specialBallEff = nullptr;
        GameObject::Destroy(eff);
    });
}

// The life is updated first, so a type that ends in this frame is already normal when Spin decides
// whether to turn the icon.
void Ball::Update() {
    UpdateSpecialLife();
    PlaceOnTrack();
}

// The clock stands still in any state but Playing. With the default times the icon blinks from 10
// s and the ball turns normal at 15 s.
void Ball::UpdateSpecialLife() {
    if (!isSpecialBall || !gameManager || gameManager->gameState() != GameState::Playing) return;
    specialBallTiming += Time::deltaTime();
    if (specialBallTiming >= specialBallTimer) {
        // Only a life that runs out lowers the count here; StopSpecialBall clears the flag and
        // leaves the count alone.
        GameData::Ins()->SpecialBallCount -= 1;
        isSpecialBall = false;
        specialBallTiming = 0;
        ballType = BallType::normal;
        InitMaterial();
        if (childTrans_0)
            if (auto* mesh = childTrans_0->gameObject->GetComponent<MeshRenderer>())
                mesh->material =
                    LoadMaterial("Materials/Balls/BallMaterial_" + ColorNumber(ballColor));
    }
    if (isSpecialBall && specialBallTiming >= specialBallAniTime) ShowFlashEffect();
}

// The first toggle, about 0.5 s into the blinking, switches on an icon that is already visible, so
// with the default times it first disappears at about 11 s.
void Ball::ShowFlashEffect() {
    specialBallAniTimeInv += Time::deltaTime();
    if (specialBallAniTimeInv < kBlinkInterval) return;
    if (childTrans_1) childTrans_1->gameObject->SetActive(!IsDisplay);
    IsDisplay = !IsDisplay;
    specialBallAniTimeInv = 0;
}

// Overwrites the position every frame, so a track ball has to be moved through `progress`; a
// position set elsewhere does not last.
void Ball::PlaceOnTrack() {
    if (IsShootBall || progress <= 0 || !LogicManager || !LogicManager->mapConfig) return;
    transform->localPosition = LogicManager->mapConfig->GetPosition(progress);
    if (std::fabs(progress - LastPprogress) > kMovedThreshold) Spin();
    LastPprogress = progress;
}

// Relies on PlaceOnTrack having checked LogicManager and its map. The whole ball turns to the
// track's heading and only the mesh child rolls. The icon is turned back by the same angle, so a
// heading of 30 gives it -30 and it stays upright.
void Ball::Spin() {
    const float heading = LogicManager->mapConfig->GetNextAngle(progress);
    transform->localEulerAngles = {0, 0, heading};
    RotationSpeed += SpinStep();
    if (childTrans_0) childTrans_0->localEulerAngles = {RotationSpeed, 0, 0};
    if (childTrans_1 && ballType != BallType::normal && ballType != BallType::retreat)
        childTrans_1->localEulerAngles = {0, 0, -heading};
}

// Positive steps roll the ball forward and negative ones backward, using the speed that belongs to
// the state. While Playing, the move status decides: Slow at a slowSpeed of 1 gives 0.6, Back at a
// normalSpeed of 1 gives -0.6.
float Ball::SpinStep() const {
    if (!gameManager) return 0;
    switch (gameManager->gameState()) {
        case GameState::Failed:
            return kSpinFactor * LogicManager->moveSpeed;
        case GameState::Revive:
            return -kSpinFactor * gameManager->backSpeed;
        case GameState::Playing:
            break;
        default:
            return 0;
    }
    switch (gameManager->GetMoveStatus()) {
        case MoveStatus::Forward:
            return kSpinFactor * LogicManager->moveSpeed;
        case MoveStatus::Back:
        case MoveStatus::Skill_Back:
            return -kSpinFactor * gameManager->normalSpeed;
        case MoveStatus::Slow:
            return kSpinFactor * gameManager->slowSpeed;
        default:
            return 0;
    }
}

float Ball::UprightIconAngle() const {
    if (!LogicManager || !LogicManager->mapConfig) return 0;
    return -LogicManager->mapConfig->GetNextAngle(progress);
}

}  // namespace lp
