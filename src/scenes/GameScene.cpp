/*
 * Assembles the game scene in code: camera, services, background, cannon and HUD, then the game
 * manager with its two track controllers. Parts are wired by pointer as they are made, so whatever
 * another part takes must exist first: the shots' parent before the cannon, the background before
 * the manager. Registration also brings in the templates and HUD parts that are looked up by name.
 */
#include "scenes/art/ColourMarkArt.h"
#include "scenes/GameScene.h"

#include <string>

#include "chain/BallsCannon.h"
#include "chain/BallsFactory.h"
#include "chain/GameLogicManager.h"
#include "core/AudioSource.h"
#include "core/Camera.h"
#include "core/Collider.h"
#include "core/GameObject.h"
#include "core/MeshRenderer.h"
#include "core/Resources.h"
#include "core/SceneManager.h"
#include "core/SpriteRenderer.h"
#include "foundation/PoolManager.h"
#include "foundation/SoundManager.h"
#include "foundation/SpecialBalls.h"
#include "game/GameAutomation.h"
#include "game/GameFXManager.h"
#include "game/GameManager.h"
#include "game/GameSceneCameraAdaptive.h"
#include "scenes/BallTemplates.h"
#include "scenes/EffectTemplates.h"
#include "scenes/GameHud.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/art/BackgroundArt.h"
#include "scenes/audio/SoundPaths.h"

namespace lp {

namespace {

/// The level background covers exactly the play-field rectangle its picture was painted for,
/// so the carved grooves lie under the tracks.
constexpr Vec2 kBackgroundSize{BackgroundArt::kWorldRect.w, BackgroundArt::kWorldRect.h};
// The quad stays at the origin, so the rectangle must have x = -w/2 and y = -h/2. A shifted one
// would draw the grooves beside the tracks; this stops the build instead.
static_assert(BackgroundArt::kWorldRect.x + BackgroundArt::kWorldRect.w / 2 == 0 &&
                  BackgroundArt::kWorldRect.y + BackgroundArt::kWorldRect.h / 2 == 0,
              "the background quad is centred on the play field's origin");
constexpr int kBackgroundOrder = -1000;
constexpr float kBallDiameter = 0.46f;
constexpr float kCannonHitRadius = 0.45f;
// The barrel draws at 210, slot 1's ball at 211 and slot 0's at 212, all far above the background.
constexpr int kCannonOrder = 210;

// Only sets the source up with its clip; nothing here starts playback.
AudioSource* AddAudio(GameObject* go, const char* clip, bool loop = false) {
    auto* audio = go->AddComponent<AudioSource>();
    audio->clip = Resources::LoadAudio(clip);
    audio->loop = loop;
    return audio;
}

void BuildCamera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform.localPosition = {0, 0, -10};
    cam->AddComponent<Camera>();
    cam->AddComponent<GameSceneCameraAdaptive>();
}

// Each interface sound gets a child object and a source of its own, so changing the clip or volume
// of one leaves the others alone.
void BuildServices() {
    GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    GameObject* soundObj = GameObject::Create("SoundManager");
    auto* sound = soundObj->AddComponent<SoundManager>();
    sound->btnSource =
        AddAudio(GameObject::Create("Button", &soundObj->transform), SoundPaths::kButton);
    sound->winSource = AddAudio(GameObject::Create("Win", &soundObj->transform), SoundPaths::kWin);
    sound->loseSource =
        AddAudio(GameObject::Create("Lose", &soundObj->transform), SoundPaths::kLose);
}

// The quad gets a size and an order but no picture here; it is returned so that the manager can
// hold it as LevelBG.
MeshRenderer* BuildBackground() {
    GameObject* bg = GameObject::Create("LevelBG");
    auto* quad = bg->AddComponent<MeshRenderer>();
    quad->size = kBackgroundSize;
    quad->sortingOrder = kBackgroundOrder;
    return quad;
}

/// The chain controller of one track; its factory's object holds the track's balls.
GameLogicManager* BuildTrack(Transform* parent, int index) {
    GameObject* logicObj = GameObject::Create("GameLogicManager_" + std::to_string(index), parent);
    logicObj->AddComponent<AudioSource>()->clip = Resources::LoadAudio(SoundPaths::kHit);
    auto* logic = logicObj->AddComponent<GameLogicManager>();
    GameObject* specialObj = GameObject::Create("SpecialAudio", &logicObj->transform);
    logic->SpecialAudioSource = specialObj->AddComponent<AudioSource>();
    // Clips follow the order of All(), so a clip's index equals its kind's position in that table.
    // Skipping an entry here would shift every later sound.
    for (const SpecialBall& kind : SpecialBalls::All())
        logic->SpecialBallAudioClips.push_back(Resources::LoadAudio(kind.sound));
    // Steps count from 1 but the list from 0: the clip of step 3 lies at index 2.
    for (int step = 1; step <= SoundPaths::kPopSteps; ++step)
        logic->PopAudioClips.push_back(Resources::LoadAudio(SoundPaths::Pop(step)));

    GameObject* factoryObj = GameObject::Create("BallsFactory", &logicObj->transform);
    auto* factory = factoryObj->AddComponent<BallsFactory>();
    // True for track 0 alone; the second track's factory gets false.
    factory->IsFristFactory = index == 0;
    // Controller and factory point at each other, and both links are set before the track is
    // handed out.
    factory->gameLogicManager = logic;
    logic->factoryManager = factory;
    return logic;
}

// Makes one slot's ball, sized and sorted but without a picture. The position is local to the
// slots, which are turned by 180 degrees: slot 0's (0.006, 0.45) lands at (-0.006, -0.45) in the
// cannon's own space.
Transform* SlotBall(Transform* slots, int index, Vec3 at) {
    GameObject* ball = GameObject::Create("Ball_" + std::to_string(index), slots);
    ball->transform.localPosition = at;
    auto* mesh = ball->AddComponent<MeshRenderer>();
    mesh->size = {kBallDiameter, kBallDiameter};
    // The slots lie 0.438 apart in y while a ball is 0.46 across, so the two quads overlap
    // slightly; the higher order keeps slot 0 on top.
    mesh->sortingOrder = kCannonOrder + (index == 0 ? 2 : 1);
    return &ball->transform;
}

// Builds the cannon with its barrel and slots, which must stay children 0 and 1 in that order. The
// shoot sound sits on the root and the swap sound on the barrel, so each has its own source.
BallsCannon* BuildCannon(Transform* shotParent) {
    GameObject* root = GameObject::Create("BallsCannon");
    AddAudio(root, SoundPaths::kShoot);
    auto* hitArea = root->AddComponent<Collider>();
    hitArea->shape = ColliderShape::Circle;
    hitArea->radius = kCannonHitRadius;

    // Child 0: the barrel (it recoils), with the swap sound.
    GameObject* barrel = GameObject::Create("Battery", &root->transform);
    auto* barrelSprite = barrel->AddComponent<SpriteRenderer>();
    barrelSprite->sprite = Resources::LoadSprite(ArtPaths::kCannon);
    barrelSprite->sortingOrder = kCannonOrder;
    AddAudio(barrel, SoundPaths::kSwap);

    // Child 1: the slots, turned half a turn so that their +y runs along the cannon's aim (-y).
    GameObject* slots = GameObject::Create("Slots", &root->transform);
    slots->transform.localEulerAngles = {0, 0, 180};
    auto* cannon = root->AddComponent<BallsCannon>();
    // The shots' parent is a separate root object, not a child of the cannon, so balls placed
    // under it do not turn with the aim.
    cannon->BallsParent = shotParent;
    cannon->BallsTrans = {SlotBall(&slots->transform, 0, {0.006f, 0.45f, -0.1f}),
                          SlotBall(&slots->transform, 1, {-0.006f, 0.012f, -0.1f})};
    GameObject* eli = BuildShootEliminateLook();
    eli->transform.SetParent(&slots->transform, false);
    // Both looks start hidden, so a cannon without a special ball shows neither.
    eli->SetActive(false);
    GameObject* bomb = BuildShootBombLook();
    bomb->transform.SetParent(&slots->transform, false);
    bomb->SetActive(false);
    cannon->BallShootEliEff = eli;
    cannon->BallShootBombEff = bomb;
    return cannon;
}

void BuildGameScene() {
    ColourMarkArt::Apply(ColourMarkArt::Wanted());  // before the first ball picture is made
    BuildCamera();
    BuildServices();
    MeshRenderer* background = BuildBackground();
    GameObject::Create("GameFXManager")->AddComponent<GameFXManager>();
    GameObject* shots = GameObject::Create("ShootBalls");
    BuildCannon(&shots->transform);
    BuildGameHud();

    // The manager is made last, when the background, cannon, effects manager and HUD are already
    // in the scene.
    GameObject* controllerObj = GameObject::Create("GameManager");
    auto* controller = controllerObj->AddComponent<GameManager>();
    controller->LevelBG = background;
    // Braces evaluate from left to right, so track 0 is built first and its place in the list
    // matches its index.
    controller->LogicManagers = {BuildTrack(&controllerObj->transform, 0),
                                 BuildTrack(&controllerObj->transform, 1)};
}

}  // namespace

// Registers what the scene relies on before the builder itself. Both LaunchGame and the full
// content registration come through here, so every step must tolerate being repeated.
void RegisterGameScene() {
    RegisterBallTemplates();
    RegisterEffectTemplates();
    RegisterGameAutomation();
    RegisterGameHud();
    SceneManager::Register(kGameSceneName, BuildGameScene);
}

}  // namespace lp
