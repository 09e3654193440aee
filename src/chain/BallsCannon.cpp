/*
 * Runs the player's cannon: it holds two loaded slots, aims at the pointer, fires slot 0 and
 * refills from the colours reported by the game manager. CannonInit has to come first, as it sizes
 * the slot arrays and finds the sounds and meshes. Each frame Update moves the flying shots and
 * then reads swap, aim and fire input. Shoot adds a pooled ball to shootBallList, and RandomNext
 * moves the queue up. shootColor and shootType are the truth about the slots, so a method that
 * changes them must call InitMaterial afterwards or the picture goes stale.
 */
#include "chain/BallsCannon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chain/Ball.h"
#include "chain/GameLogicManager.h"
#include "foundation/MapConfig.h"
#include "core/AudioSource.h"
#include "core/Camera.h"
#include "core/Engine.h"
#include "core/EventSystem.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/MeshRenderer.h"
#include "core/Random.h"
#include "core/SpriteRenderer.h"
#include "core/Tween.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "foundation/PoolManager.h"
#include "chain/ChainHost.h"

namespace lp {

namespace {

constexpr int kSlotCount = 2;
constexpr float kSpinPerFrame = 4.2f;
constexpr float kDegPerRad = 57.29578f;
constexpr const char* kShootBallTemplate = "Prefabs/BallPrefabs/ShootBall";
constexpr const char* kCannonMaterialPrefix = "Materials/Balls/CannonBallMaterial_";

// The stored switch is inverted: 0 means that sound effects are on.
bool SoundEffectsOn() {
    return GameData::Ins()->SoundEffSwitch() == 0;
}

void PlayIfOn(AudioSource* source) {
    if (source && SoundEffectsOn()) source->Play();
}

// These two types have their own shot prefabs and their own look objects on the cannon; the others
// fly as the plain ShootBall.
bool IsSpecialShot(BallType t) {
    return t == BallType::bomb || t == BallType::eliminate;
}

}  // namespace

void BallsCannon::CannonInit() {
    gameManager = ChainHost::Current();
    shootAudioSource = GetComponent<AudioSource>();
    batteryTrans = transform->childCount() > 0 ? transform->GetChild(0) : nullptr;
    changeAudioSource =
        batteryTrans ? batteryTrans->gameObject->GetComponent<AudioSource>() : nullptr;

    // Entrance: fly in from the top-right corner while spinning, then aim at the start hole.
    transform->SetPosition({3, 5, -5});
    Vec3 target;
    // x and y come in hundredths of a unit but z in whole units: 150, -200, -5 becomes (1.5, -2,
    // -5).
    if (auto pos = CommandMethod::GetShootPosByLevel())
        target = {(*pos)[0] * 0.01f, (*pos)[1] * 0.01f, static_cast<float>((*pos)[2])};
    Tweens::LocalMove(transform, target, 0.6f);
    // Six turns of 0.1 s fill the 0.6 s of the flight, so the cannon takes aim just as it arrives.
    Tweens::LocalRotate(transform, {0, 0, 180}, 0.1f)
        .SetEase(Ease::Linear)
        .SetLoops(6)
        .OnComplete([this] {
            // The host is looked up when the tween ends, not captured at its start. Without a map
            // or path points the cannon keeps its angle.
            ChainHost* gm = ChainHost::Current();
            if (gm && gm->mapConfig[0] && !gm->mapConfig[0]->pathPointList.empty())
                FollowCoroutine(gm->mapConfig[0]->pathPointList[0]);
        });

    BallMeshRenderer.clear();
    // A slot without a mesh still gets a null entry, so that the indexes keep matching BallsTrans.
    for (Transform* slot : BallsTrans)
        BallMeshRenderer.push_back(slot ? slot->gameObject->GetComponent<MeshRenderer>() : nullptr);

    // A second track runs this again: the slots are drawn afresh, never added to.
    shootColor.assign(kSlotCount, BallColor::normal);
    shootType.assign(kSlotCount, BallType::normal);
    for (int i = 0; i < kSlotCount; ++i) {
        // The empty list makes GetNextId draw from its fixed colour range.
        GetNextId(i, {});
        InitMaterial(i);
    }
}

void BallsCannon::Update() {
    if (!gameManager || gameManager->gameState() != GameState::Playing) return;
    if (Input::GetMouseButtonDown() && isCheckOnClickUI &&
        Engine::Ins().events().IsPointerOverWidget()) {
        // HandleAimAndFire uses up this flag at the release, so a tap on a widget does not fire.
        isOnClickUI = true;
        // Followed even right after a swap, so that its own release clears the guard and the
        // next real shot is not swallowed.
        isMouseDown = true;
        return;
    }
    // Shots move before input is read, so a ball fired in this frame starts to travel in the next
    // one.
    MoveShots();
    if (SwapKeyPressed()) {
        // A desktop's swap: the secondary button or Space, as a press on the cannon.
        PlayIfOn(changeAudioSource);
        SwapSlots();
    }
    if (Input::IsHovering() && !Engine::Ins().events().IsPointerOverWidget()) {
        // A mouse aims before it presses; a finger only aims while it touches.
        FollowCoroutine();
    }
    if (Input::GetMouseButtonDown()) {
        isMouseDown = true;
        if (isChangeShoot) {
            // The press landed on the cannon and swapped: it neither aims nor fires.
            isChangeShoot = false;
            isMouseDown = false;
        } else {
            HandleAimAndFire();
        }
    } else if (isMouseDown) {
        // isMouseDown stays set after a release. That is harmless, because HandleAimAndFire does
        // nothing unless the button is held or has just been released.
        HandleAimAndFire();
    }
    SpinNormalSlots();
}

// Walks backwards, so erasing an entry does not shift the ones still to be visited.
void BallsCannon::MoveShots() {
    for (int i = static_cast<int>(shootBallList.size()) - 1; i >= 0; --i) {
        Ball* shot = shootBallList[i];
        if (!shot || shot->gameObject->isDestroyed()) {
            shootBallList.erase(shootBallList.begin() + i);
            continue;
        }
        shot->Move();
        if (!shot->IsOutOfBounds()) continue;
        // A shot that leaves the field is a miss: the combo ends.
        gameManager->SetComboNumber(0);
        // Ends the life before the object goes back to the pool, so a routine still holding the
        // ball can see from lifeId that it is no longer the same one.
        shot->EndLife();
        if (PoolManager* pool = PoolManager::Ins()) pool->Dispose(shot->gameObject);
        shootBallList.erase(shootBallList.begin() + i);
    }
}

// Holding the button aims and letting go fires along the last aim. A release during the shot delay
// is dropped, not queued.
void BallsCannon::HandleAimAndFire() {
    if (Input::GetMouseButton()) {
        FollowCoroutine();
    } else if (Input::GetMouseButtonUp()) {
        if (isOnClickUI) {
            isOnClickUI = false;
        } else if (_canShoot) {
            BatterShootAni();
            Shoot();
        }
    }
}

// Adds 4.2 degrees a frame, or 252 degrees a second at 60 frames. Other types are left out: a
// colours slot keeps the fixed tilt from InitMaterial, and a bomb or eliminate slot has its mesh
// switched off.
void BallsCannon::SpinNormalSlots() {
    for (int i = 0; i < kSlotCount && i < static_cast<int>(shootType.size()); ++i)
        if (shootType[i] == BallType::normal && BallsTrans[i])
            BallsTrans[i]->localEulerAngles.x += kSpinPerFrame;
}

bool BallsCannon::SwapKeyPressed() {
    return Input::GetMouseButtonDown(1) || Input::GetKeyDown(KeyCode::Space);
}

// Update clears isChangeShoot when it meets the press, so this has to run before Update's test in
// that frame. Otherwise the flag would swallow the next press.
void BallsCannon::OnHitAreaPressed() {
    PlayIfOn(changeAudioSource);
    isChangeShoot = true;
    SwapSlots();
}

void BallsCannon::SwapSlots() {
    // The arrays are empty until CannonInit has run, so an earlier swap does nothing.
    if (shootColor.size() < kSlotCount || shootType.size() < kSlotCount) return;
    std::swap(shootColor[0], shootColor[1]);
    std::swap(shootType[0], shootType[1]);
    for (int i = 0; i < kSlotCount; ++i) InitMaterial(i);
}

void BallsCannon::Shoot() {
    if (shootColor.size() < kSlotCount || shootType.size() < kSlotCount) return;
    PlayIfOn(shootAudioSource);
    // Slot 0 is copied now because RandomNext overwrites it at the end.
    const BallType type = shootType[0];
    const BallColor color = shootColor[0];
    const std::string path = IsSpecialShot(type) ? std::string("Prefabs/BallPrefabs/ShootBall_") +
                                                       std::to_string(static_cast<int>(type))
                                                 : std::string(kShootBallTemplate);
    PoolManager* pool = PoolManager::Ins();
    GameObject* go = pool ? pool->LoadPrefab(BallsParent, path) : nullptr;
    Ball* ball = go ? go->GetComponent<Ball>() : nullptr;
    // Neither slot has changed yet and _canShoot is still true, so after a failure the same ball
    // stays loaded.
    if (!ball) {
        Log::Error("炮弹模板缺失: " + path);
        return;
    }
    if (IsSpecialShot(type)) {
        // The special look had switched this mesh off. RandomNext redraws both slots below, so a
        // special waiting in slot 1 gets its look back.
        if (!BallMeshRenderer.empty() && BallMeshRenderer[0]) BallMeshRenderer[0]->enabled = true;
        if (BallShootBombEff) BallShootBombEff->SetActive(false);
        if (BallShootEliEff) BallShootEliEff->SetActive(false);
    } else if (Transform* tail =
                   go->transform.childCount() > 2 ? go->transform.GetChild(2) : nullptr) {
        // ShootConvertBall hides this tail when a shot joins the chain, so a reused ball needs it
        // switched on again.
        tail->gameObject->SetActive(true);
        if (auto* sr = tail->gameObject->GetComponent<SpriteRenderer>())
            sr->sprite = pool->LoadSprite("Sprites/Ball/BallTail_" +
                                          std::to_string(static_cast<int>(color)));
    }
    ball->SetBallInit(color, type, true);
    shootBallList.push_back(ball);
    // Has to follow SetBallInit, which sets the order of a normal or colours shot to its sibling
    // index.
    ball->SetSortingOrder(202);

    Transform& t = go->transform;
    // The rotation has to be set before up() is read below. The shot then starts one unit ahead of
    // the cannon along its flight direction: with no rotation and the cannon at (0, 0), that is
    // (0, -1).
    t.localEulerAngles = transform->eulerAngles();
    t.localScale = Vec3::One();
    t.SetPosition(transform->position());
    t.SetPosition(t.position() - t.up());

    _canShoot = false;
    Invoke("ShootDelayCoroutine", ShootDelay, [this] { ShootDelayCoroutine(); });
    RandomNext();
}

// Moves the barrel to y 0.1 in 0.2 s and back in 0.1 s. The last step writes an exact zero on all
// axes, so the barrel's rest position must be its parent's origin.
void BallsCannon::BatterShootAni() {
    if (!batteryTrans) return;
    Transform* barrel = batteryTrans;
    Tweens::LocalMoveY(barrel, 0.1f, 0.2f).OnComplete([barrel] {
        Tweens::LocalMoveY(barrel, 0.0f, 0.1f).OnComplete([barrel] {
            barrel->localPosition = Vec3::Zero();
        });
    });
}

void BallsCannon::FollowCoroutine() {
    Camera* cam = Camera::main();
    if (!cam) return;
    FollowCoroutine(cam->ScreenToWorldPoint(Input::mousePosition()));
}

// Shots fly along -up, hence the 180. atan2 takes x first, so the angle is measured from straight
// up: a target directly above gives 180, one directly to the right gives 90. The z difference
// plays no part.
void BallsCannon::FollowCoroutine(Vec3 target) {
    const Vec3 v = target - transform->position();
    transform->SetEulerAngles({0, 0, 180.0f - std::atan2(v.x, v.y) * kDegPerRad});
}

// Moves slot 1 into slot 0 and draws a new slot 1. Once generation is complete, a normal ball in
// slot 1 whose colour is no longer listed is redrawn before it moves up: with green waiting and
// only red and purple left, slot 0 receives red or purple. Until then the waiting colour is kept.
void BallsCannon::RandomNext() {
    if (shootColor.size() < kSlotCount || shootType.size() < kSlotCount) return;
    std::vector<BallColor> colours;
    if (gameManager) gameManager->GetAllBallsColor(colours);
    auto gone = [&](int slot) {
        return shootType[slot] == BallType::normal &&
               std::find(colours.begin(), colours.end(), shootColor[slot]) == colours.end();
    };
    if (gameManager && gameManager->IsGenerateComplete() && gone(1)) GetNextId(1, colours);
    shootColor[0] = shootColor[1];
    shootType[0] = shootType[1];
    GetNextId(1, colours);
    for (int i = 0; i < kSlotCount; ++i) InitMaterial(i);
}

void BallsCannon::GetNextId(int index, const std::vector<BallColor>& allBallCount) {
    if (index < 0 || index >= static_cast<int>(shootColor.size())) return;
    if (!allBallCount.empty()) {
        // The result is used as an index, so Range must leave out its upper bound: a list of 3
        // gives 0, 1 or 2.
        shootColor[index] = allBallCount[Random::Range(0, static_cast<int>(allBallCount.size()))];
    } else {
        shootColor[index] = static_cast<BallColor>(Random::Range(1, 4));  // green, purple, red
    }
    shootType[index] = BallType::normal;
}

// Replaces colours that are no longer listed in both slots without moving the queue. Unlike
// RandomNext it does not wait for generation to complete. Special types stay loaded.
void BallsCannon::UpdateNextBall() {
    if (shootColor.size() < kSlotCount || shootType.size() < kSlotCount) return;
    std::vector<BallColor> colours;
    if (gameManager) gameManager->GetAllBallsColor(colours);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const bool gone =
            shootType[slot] == BallType::normal &&
            std::find(colours.begin(), colours.end(), shootColor[slot]) == colours.end();
        if (gone) GetNextId(slot, colours);
    }
    for (int i = 0; i < kSlotCount; ++i) InitMaterial(i);
}

// The shot leaves the list before it is pooled, or MoveShots would go on moving an object that may
// already be in use again. A null ball only loads the new type.
void BallsCannon::ChangeCannonBall(Ball* ball, BallType type) {
    auto it = std::find(shootBallList.begin(), shootBallList.end(), ball);
    if (it != shootBallList.end()) shootBallList.erase(it);
    if (ball) {
        ball->EndLife();
        if (PoolManager* pool = PoolManager::Ins()) pool->Dispose(ball->gameObject);
    }
    ChangeCannonBall(type);
}

void BallsCannon::ChangeCannonBall(BallType type) {
    if (shootColor.size() < kSlotCount || shootType.size() < kSlotCount) return;
    // A colours pickup fills both slots; a bomb or an eliminate reward replaces slot 0 only
    // (the ball there is lost).
    if (BallShootBombEff) BallShootBombEff->SetActive(false);
    if (BallShootEliEff) BallShootEliEff->SetActive(false);
    for (int i = 0; i < kSlotCount; ++i) {
        if (type != BallType::colours && i != 0) continue;
        // Stands for no particular colour, but Shoot still uses its number to choose the tail
        // sprite of a colours shot.
        shootColor[i] = BallColor::normal;
        shootType[i] = type;
    }
    // Every slot is redrawn, so a special look the other slot still holds comes back.
    for (int i = 0; i < kSlotCount; ++i) InitMaterial(i);
}

// Draws one slot from shootType and shootColor. The bomb and eliminate looks are single objects
// shared by the slots, so they are moved to the slot's offset instead of being created, and the
// slot's own mesh is switched off meanwhile.
void BallsCannon::InitMaterial(int index) {
    if (index < 0 || index >= kSlotCount || index >= static_cast<int>(shootType.size())) return;
    const BallType type = shootType[index];
    MeshRenderer* renderer =
        index < static_cast<int>(BallMeshRenderer.size()) ? BallMeshRenderer[index] : nullptr;
    Transform* slot = BallsTrans[index];
    PoolManager* pool = PoolManager::Ins();
    auto holds = [this](BallType t) {
        return std::find(shootType.begin(), shootType.end(), t) != shootType.end();
    };
    auto showLook = [&](GameObject* look, Vec3 at) {
        if (renderer) renderer->enabled = false;
        if (!look) return;
        look->transform.localPosition = at;
        look->SetActive(true);
    };
    switch (type) {
        case BallType::normal:
            if (renderer) {
                renderer->enabled = true;
                if (pool)
                    renderer->material =
                        pool->LoadMaterial(kCannonMaterialPrefix +
                                           std::to_string(static_cast<int>(shootColor[index])));
            }
            break;
        case BallType::colours:
            if (renderer) {
                renderer->enabled = true;
                if (pool)
                    renderer->material =
                        pool->LoadMaterial(std::string(kCannonMaterialPrefix) + "colours");
            }
            // SpinNormalSlots does not turn a colours slot, so without this it would keep whatever
            // angle the last normal ball left.
            if (slot) slot->localEulerAngles = {-90, 0, 0};
            break;
        case BallType::bomb:
            showLook(BallShootBombEff, ballShootBombEffV3[index]);
            // Child 1 of the bomb look appears only in slot 0, the one that fires next.
            if (BallShootBombEff && BallShootBombEff->transform.childCount() > 1)
                BallShootBombEff->transform.GetChild(1)->gameObject->SetActive(index == 0);
            break;
        case BallType::eliminate:
            showLook(BallShootEliEff, ballShootEliEffV3[index]);
            break;
        default:
            Log::Warning("炮台不能装这种球: " + std::to_string(static_cast<int>(type)));
            break;
    }
    // One look object per special type: it stays only while some slot holds that type.
    if (BallShootBombEff && !holds(BallType::bomb)) BallShootBombEff->SetActive(false);
    if (BallShootEliEff && !holds(BallType::eliminate)) BallShootEliEff->SetActive(false);
}

// Forgets a pending widget press and switches the widget test off for half a second. During that
// time a press over a widget is handled like one on the field.
void BallsCannon::OnVideoCallBack() {
    isOnClickUI = false;
    isCheckOnClickUI = false;
    Invoke("CanCheckOnClickUI", 0.5f, [this] { CanCheckOnClickUI(); });
}

void BallsCannon::CanCheckOnClickUI() {
    isCheckOnClickUI = true;
}

void BallsCannon::ShootDelayCoroutine() {
    _canShoot = true;
}

}  // namespace lp
