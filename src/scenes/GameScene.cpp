#include "scenes/GameScene.h"

#include <string>

#include "chain/BallsCannon.h"
#include "chain/BallsFactory.h"
#include "chain/GameLogicManager.h"
#include "core/AudioSource.h"
#include "core/Camera.h"
#include "core/Canvas.h"
#include "core/Collider.h"
#include "core/GameObject.h"
#include "core/Image.h"
#include "core/MeshRenderer.h"
#include "core/RectTransform.h"
#include "core/Resources.h"
#include "core/SceneManager.h"
#include "core/Slider.h"
#include "core/SpriteRenderer.h"
#include "core/Text.h"
#include "core/UiBuilder.h"
#include "foundation/PoolManager.h"
#include "foundation/SoundManager.h"
#include "game/GameAutomation.h"
#include "game/GameFXManager.h"
#include "game/GameManager.h"
#include "game/GameSceneCameraAdaptive.h"
#include "game/GameUIManager.h"
#include "scenes/BallTemplates.h"
#include "scenes/EffectTemplates.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/audio/SoundPaths.h"

namespace lp {

namespace {

/// The level background covers the 720 x 1280 reference screen at 100 pixels per unit.
constexpr Vec2 kBackgroundSize{7.2f, 12.8f};
constexpr int kBackgroundOrder = -1000;
constexpr float kBallDiameter = 0.46f;
constexpr float kCannonHitRadius = 0.45f;
constexpr int kCannonOrder = 210;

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
    for (const char* clip : SoundPaths::kSpecialBallList)
        logic->SpecialBallAudioClips.push_back(Resources::LoadAudio(clip));

    GameObject* factoryObj = GameObject::Create("BallsFactory", &logicObj->transform);
    auto* factory = factoryObj->AddComponent<BallsFactory>();
    factory->IsFristFactory = index == 0;
    factory->gameLogicManager = logic;
    logic->factoryManager = factory;
    return logic;
}

Transform* SlotBall(Transform* slots, int index, Vec3 at) {
    GameObject* ball = GameObject::Create("Ball_" + std::to_string(index), slots);
    ball->transform.localPosition = at;
    auto* mesh = ball->AddComponent<MeshRenderer>();
    mesh->size = {kBallDiameter, kBallDiameter};
    mesh->sortingOrder = kCannonOrder + (index == 0 ? 2 : 1);
    return &ball->transform;
}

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
    cannon->BallsParent = shotParent;
    cannon->BallsTrans = {SlotBall(&slots->transform, 0, {0.006f, 0.45f, -0.1f}),
                          SlotBall(&slots->transform, 1, {-0.006f, 0.012f, -0.1f})};
    GameObject* eli = BuildShootEliminateLook();
    eli->transform.SetParent(&slots->transform, false);
    eli->SetActive(false);
    GameObject* bomb = BuildShootBombLook();
    bomb->transform.SetParent(&slots->transform, false);
    bomb->SetActive(false);
    cannon->BallShootEliEff = eli;
    cannon->BallShootBombEff = bomb;
    return cannon;
}

// --- HUD ------------------------------------------------------------------------------------

Image* SkillButton(Transform* parent, const char* name, Vec2 pos, const std::string& icon) {
    Image* button = ui::CreateImage(parent, name, UiAnchors::BottomLeft(), pos, {110, 110},
                                    Resources::LoadSprite(ArtPaths::Ui(icon)));
    // Child 0: the cooldown mask (1 covered, 0 ready); the skills start ready.
    Image* mask = ui::CreateImage(&button->gameObject->transform, "Mask", UiAnchors::Stretch(), {},
                                  {}, Resources::LoadSprite(ArtPaths::Ui("CooldownMask")),
                                  Color::Rgb(0, 0, 0, 150), ImageType::Filled);
    mask->fillAmount = 0;
    mask->raycastTarget = false;
    ui::CreateText(&button->gameObject->transform, "Count", UiAnchors::BottomRight(), {-18, 18},
                   {60, 40}, "0", 30);
    return button;
}

Text* Label(Transform* parent, const char* name, UiAnchors anchors, Vec2 pos, Vec2 size,
            const std::string& text, float fontSize) {
    return ui::CreateText(parent, name, anchors, pos, size, text, fontSize, Color::White());
}

void BuildHud() {
    Canvas* canvas = ui::CreateCanvas("GameCanvas", 10);
    GameObject* canvasObj = canvas->gameObject;
    Transform* root = &canvasObj->transform;
    auto* hud = canvasObj->AddComponent<GameUIManager>();

    RectTransform* top = ui::CreateRect(root, "TopBar", UiAnchors::Top(), {0, -100}, {720, 200});
    Transform* topT = &top->gameObject->transform;
    hud->TopUIRect = top;
    ui::CreateImage(topT, "Bg", UiAnchors::Stretch(), {}, {},
                    Resources::LoadSprite(ArtPaths::Ui("TopBar")), Color::White(),
                    ImageType::Sliced)
        ->raycastTarget = false;
    hud->ScoreText = Label(topT, "ScoreText", UiAnchors::Center(), {-170, 40}, {160, 50}, "0", 36);
    hud->LevelText = Label(topT, "LevelText", UiAnchors::Center(), {0, 40}, {160, 50}, "", 36);
    hud->EveryDatText =
        Label(topT, "EveryDayText", UiAnchors::Center(), {0, -55}, {600, 80}, "", 26);
    hud->EveryDatText->gameObject->SetActive(false);
    Image* heart = ui::CreateImage(topT, "Heart", UiAnchors::Center(), {190, 40}, {44, 44},
                                   Resources::LoadSprite(ArtPaths::Ui("Heart")));
    heart->raycastTarget = false;
    hud->HealthText =
        Label(topT, "HealthText", UiAnchors::Center(), {250, 40}, {90, 50}, "3/3", 30);
    hud->ExHealthText =
        Label(topT, "ExHealthText", UiAnchors::Center(), {310, 40}, {50, 50}, "0", 30);
    hud->ExHealthText->gameObject->SetActive(false);

    // Score bar: x from -66 (empty) to 200 (full); star markers 40 above it.
    RectTransform* bar =
        ui::CreateRect(topT, "ScoreBar", UiAnchors::Center(), {-40, -5}, {400, 60});
    Transform* barT = &bar->gameObject->transform;
    hud->ScoreSlider =
        ui::CreateSlider(barT, "ScoreSlider", UiAnchors::Center(), {67, 0}, {266, 18});
    hud->ScoreSlider->interactable = false;
    GameObject* starsParent =
        ui::CreateRect(barT, "ScoreStars", UiAnchors::Center(), {0, -40}, {400, 60})->gameObject;
    hud->ScoreStarsParent = starsParent;
    const float starX[3] = {0, 100, 200};
    for (int i = 0; i < 3; ++i) {
        RectTransform* holder =
            ui::CreateRect(&starsParent->transform, ("Holder_" + std::to_string(i)).c_str(),
                           UiAnchors::Center(), {starX[i], 40}, {40, 40});
        Image* star = ui::CreateImage(&holder->gameObject->transform, "Star", UiAnchors::Stretch(),
                                      {}, {}, Resources::LoadSprite(ArtPaths::Ui("Star")));
        star->raycastTarget = false;
        star->gameObject->SetActive(false);
        hud->ScoreStars.push_back(star->gameObject);
    }
    GameObject* lines =
        ui::CreateRect(barT, "DifficultLines", UiAnchors::Center(), {67, 0}, {266, 30})->gameObject;
    hud->DifficultLinesParent = lines;
    lines->SetActive(false);
    for (int i = 0; i < 6; ++i) {
        Image* mark = ui::CreateImage(&lines->transform, ("Line_" + std::to_string(i)).c_str(),
                                      UiAnchors::Center(), {-133.0f + 266.0f * i / 5.0f, 0},
                                      {6, 30}, nullptr, Color::Rgb(255, 220, 90));
        mark->raycastTarget = false;
        mark->gameObject->SetActive(false);
        hud->DifficultLines.push_back(mark->gameObject);
    }
    hud->GameProgressImg = ui::CreateImage(
        topT, "GameProgress", UiAnchors::Center(), {0, -95}, {500, 10},
        Resources::LoadSprite(ArtPaths::Ui("BarFill_Blue")), Color::White(), ImageType::Filled);
    hud->GameProgressImg->fillMethod = FillMethod::Horizontal;
    hud->GameProgressImg->fillAmount = 0;
    hud->GameProgressImg->raycastTarget = false;

    hud->StopBtn = ui::CreateImage(topT, "StopBtn", UiAnchors::TopLeft(), {55, -50}, {80, 80},
                                   Resources::LoadSprite(ArtPaths::Ui("Pause")))
                       ->gameObject;

    RectTransform* skills = ui::CreateRect(root, "Skills", UiAnchors::Stretch(), {}, {});
    hud->PropBtns = {
        SkillButton(&skills->gameObject->transform, "Back", {75, 62}, "Prop_3")->gameObject,
        SkillButton(&skills->gameObject->transform, "Huo", {195, 62}, "Prop_4")->gameObject};

    hud->PopPanelParent = &ui::CreateRect(root, "PopPanelParent", UiAnchors::Stretch(), {}, {})
                               ->gameObject->transform;

    Image* log = ui::CreatePanel(root, "ShowLogPanel", UiAnchors::Center(), {}, {560, 300});
    hud->ShowLogPanel = &log->gameObject->transform;
    hud->Textlog =
        Label(hud->ShowLogPanel, "Text", UiAnchors::Center(), {0, 40}, {500, 120}, "", 32);
    hud->SureBtn = ui::CreateButton(hud->ShowLogPanel, "SureBtn", UiAnchors::Bottom(), {0, 60},
                                    {220, 80}, "确定");
    log->gameObject->SetActive(false);
    Image* log2 = ui::CreatePanel(root, "ShowLogPanel2", UiAnchors::Center(), {}, {500, 120});
    log2->raycastTarget = false;
    hud->ShowLogPanel2 = &log2->gameObject->transform;
    hud->Textlog2 = Label(hud->ShowLogPanel2, "Text", UiAnchors::Stretch(), {}, {}, "", 32);
    log2->gameObject->SetActive(false);

    // The fade image lies over everything but never takes a touch.
    hud->ProgressImage = ui::CreateImage(root, "ProgressImage", UiAnchors::Stretch(), {}, {},
                                         nullptr, Color::Black());
    hud->ProgressImage->raycastTarget = false;

    hud->BGMAudioSource = AddAudio(canvasObj, SoundPaths::kGameMusic, true);
    GameObject* effObj = GameObject::Create("Effects", root);
    hud->EffAudioSource = effObj->AddComponent<AudioSource>();
    hud->EffAudioClips = {Resources::LoadAudio(SoundPaths::kGameStart),
                          Resources::LoadAudio(SoundPaths::kSkillBack)};
}

void BuildGameScene() {
    BuildCamera();
    BuildServices();
    MeshRenderer* background = BuildBackground();
    GameObject::Create("GameFXManager")->AddComponent<GameFXManager>();
    GameObject* shots = GameObject::Create("ShootBalls");
    BuildCannon(&shots->transform);
    BuildHud();

    GameObject* controllerObj = GameObject::Create("GameManager");
    auto* controller = controllerObj->AddComponent<GameManager>();
    controller->LevelBG = background;
    controller->LogicManagers = {BuildTrack(&controllerObj->transform, 0),
                                 BuildTrack(&controllerObj->transform, 1)};
}

}  // namespace

void RegisterGameScene() {
    RegisterBallTemplates();
    RegisterEffectTemplates();
    RegisterGameAutomation();
    SceneManager::Register(kGameSceneName, BuildGameScene);
}

}  // namespace lp
