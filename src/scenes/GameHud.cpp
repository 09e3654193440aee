#include "scenes/GameHud.h"

#include <string>

#include "core/PopupLayer.h"
#include "core/AudioSource.h"
#include "core/Canvas.h"
#include "core/GameObject.h"
#include "core/RectTransform.h"
#include "core/Resources.h"
#include "core/Slider.h"
#include "foundation/GameData.h"
#include "game/GameUIManager.h"
#include "scenes/PanelKit.h"
#include "scenes/PanelTemplates.h"
#include "scenes/LobbyScene.h"
#include "scenes/PlatformBridges.h"
#include "scenes/audio/SoundPaths.h"
#include "services/BridgeAutomation.h"

namespace lp {

namespace {

using kit::Label;

constexpr float kTopBarHeight = 176;
/// Where the title line starts, from the top of the bar: just under the score bar.
constexpr float kTitleTop = 146;
/// The score bar's frame: x from -66 (empty) to 200 (full) at y 40, as the star markers are
/// placed; scaled up to the bar's width on screen.
constexpr float kBarLeft = -66;
constexpr float kBarLength = 266;
constexpr float kBarY = 40;
constexpr float kBarScale = 1.35f;

/// A light number or word over the game's pictures.
Text* HudText(Transform* parent, const std::string& name, Vec2 pos, Vec2 size,
              const std::string& text, float fontSize, Color color = Color::White()) {
    return Label(parent, name, pos, size, text, fontSize, color, 2.5f);
}

void NoTouch(Image* image) {
    image->raycastTarget = false;
}

/// The mode's badge in the middle of the top bar; in the level mode it holds the level number.
void BuildModeBadge(GameUIManager* hud, Transform* top) {
    Image* badge = ui::CreateImage(top, "LevelBadge", UiAnchors::Center(), {0, 26}, {150, 112},
                                   kit::Ui("Badge"), Color::White(), ImageType::Sliced);
    NoTouch(badge);
    Transform* b = badge->transform;
    hud->LevelText = HudText(b, "LevelText", {0, -14}, {140, 60}, "", 48, kit::kGold);
    switch (GameData::Ins()->gameModel) {
        case GameModel::CheckPoint:
            HudText(b, "Caption", {0, 30}, {140, 34}, "关卡", 24);
            break;
        case GameModel::EveryDay:
            kit::Icon(b, "ModeIcon", {0, -12}, {56, 56}, "Calendar");
            HudText(b, "Caption", {0, 32}, {140, 34}, "每日挑战", 24);
            break;
        case GameModel::EndLess:
            kit::Icon(b, "ModeIcon", {0, -12}, {56, 56}, "Trophy");
            HudText(b, "Caption", {0, 32}, {140, 34}, "无尽模式", 24);
            break;
    }
}

void BuildLives(GameUIManager* hud, Transform* top) {
    kit::Icon(top, "Heart", {150, 30}, {54, 54}, "Heart");
    hud->HealthText = HudText(top, "HealthText", {218, 30}, {96, 50}, "3/3", 34);
    // The life prop's extra lives, counted down before the main ones (always an integer).
    hud->ExHealthText =
        HudText(top, "ExHealthText", {308, 30}, {56, 50}, "0", 32, Color::Rgb(150, 255, 140));
    HudText(hud->ExHealthText->transform, "Plus", {-24, 0}, {24, 50}, "+", 30,
            Color::Rgb(150, 255, 140));
    hud->ExHealthText->gameObject->SetActive(false);
}

Slider* BuildScoreSlider(Transform* bar) {
    Slider* slider = ui::CreateSlider(bar, "ScoreSlider", UiAnchors::Center(),
                                      {kBarLeft + kBarLength / 2, kBarY}, {kBarLength, 20});
    slider->interactable = false;
    Transform* s = slider->transform;
    if (Transform* bg = s->Find("Background")) {
        auto* img = bg->gameObject->GetComponent<Image>();
        img->sprite = kit::Ui("BarFrame");
        img->type = ImageType::Sliced;
        img->color = Color::White();
        NoTouch(img);
        bg->rect()->SetOffsetMin({-4, -4});
        bg->rect()->SetOffsetMax({4, 4});
    }
    if (Transform* fill = s->Find("Fill Area/Fill")) {
        auto* img = fill->gameObject->GetComponent<Image>();
        img->sprite = kit::Ui("BarFill_Yellow");
        img->type = ImageType::Sliced;
        img->color = Color::White();
        NoTouch(img);
    }
    if (Transform* handle = s->Find("Handle Slide Area/Handle")) {
        NoTouch(handle->gameObject->GetComponent<Image>());
        handle->gameObject->SetActive(false);
    }
    return slider;
}

/// Score bar, star markers on it (level mode) and the difficulty marks (endless mode).
void BuildScoreBar(GameUIManager* hud, Transform* top) {
    RectTransform* bar = ui::CreateRect(top, "ScoreBar", UiAnchors::Center(),
                                        {-70, -40 - kBarY * kBarScale}, {400, 120});
    bar->transform->localScale = {kBarScale, kBarScale, 1};
    Transform* barT = bar->transform;
    hud->ScoreSlider = BuildScoreSlider(barT);

    GameObject* stars =
        ui::CreateRect(barT, "ScoreStars", UiAnchors::Center(), {}, {400, 120})->gameObject;
    hud->ScoreStarsParent = stars;
    const float defaultX[3] = {0, 100, kBarLeft + kBarLength};
    for (int i = 0; i < 3; ++i) {
        RectTransform* holder = ui::CreateRect(&stars->transform, "Holder_" + std::to_string(i),
                                               UiAnchors::Center(), {defaultX[i], kBarY}, {36, 36});
        kit::Icon(holder->transform, "Empty", {}, {36, 36}, "StarEmpty");
        Image* star = kit::Icon(holder->transform, "Star", {}, {40, 40}, "Star");
        star->gameObject->SetActive(false);
        hud->ScoreStars.push_back(star->gameObject);
    }
    stars->SetActive(false);

    GameObject* lines =
        ui::CreateRect(barT, "DifficultLines", UiAnchors::Center(), {}, {400, 120})->gameObject;
    hud->DifficultLinesParent = lines;
    for (int i = 0; i < 6; ++i) {
        Image* mark = ui::CreateImage(
            &lines->transform, "Line_" + std::to_string(i), UiAnchors::Center(),
            {kBarLeft + kBarLength * i / 5.0f, kBarY}, {7, 30}, nullptr, Color::Rgb(255, 96, 40));
        NoTouch(mark);
        mark->gameObject->SetActive(false);
        hud->DifficultLines.push_back(mark->gameObject);
    }
    lines->SetActive(false);
}

/// The level's supply progress; it stays empty outside the level mode, where the title line
/// takes its place.
void BuildProgress(GameUIManager* hud, Transform* top, bool shown) {
    Image* bg = ui::CreateImage(top, "GameProgressBg", UiAnchors::Center(), {-70, -76}, {372, 16},
                                kit::Ui("BarFrame"), Color::White(), ImageType::Sliced);
    NoTouch(bg);
    hud->GameProgressImg =
        ui::CreateImage(top, "GameProgress", UiAnchors::Center(), {-70, -76}, {364, 8},
                        kit::Ui("BarFill_Blue"), Color::White(), ImageType::Filled);
    hud->GameProgressImg->fillMethod = FillMethod::Horizontal;
    hud->GameProgressImg->fillAmount = 0;
    NoTouch(hud->GameProgressImg);
    bg->gameObject->SetActive(shown);
    hud->GameProgressImg->gameObject->SetActive(shown);
}

/// The goal of the day (two lines) or the endless rule (one line) on a see-through strip that
/// starts on the bar's lower edge, so it covers as little of the top lane as it can.
void BuildTitleLine(GameUIManager* hud, Transform* top, GameModel mode) {
    const float height = mode == GameModel::EveryDay ? 76 : 46;
    const Vec2 pos{0, kTopBarHeight / 2 - kTitleTop - height / 2};
    if (mode != GameModel::CheckPoint) {
        Image* strip = ui::CreateImage(top, "TitleStrip", UiAnchors::Center(), pos, {660, height},
                                       kit::Ui("ToastBg"), Color{1, 1, 1, 0.7f}, ImageType::Sliced);
        NoTouch(strip);
    }
    hud->EveryDatText =
        HudText(top, "EveryDayText", pos, {640, height}, "", 27, Color::Rgb(255, 244, 200));
    hud->EveryDatText->gameObject->SetActive(false);
}

void BuildTopBar(GameUIManager* hud, Transform* root) {
    RectTransform* top = ui::CreateRect(root, "TopBar", UiAnchors::Top(), {}, {720, kTopBarHeight});
    top->pivot = {0.5f, 1};
    top->SetAnchoredPosition({0, 0});
    hud->TopUIRect = top;
    Transform* t = top->transform;
    NoTouch(ui::CreateImage(t, "Bg", UiAnchors::Stretch(), {}, {}, kit::Ui("TopBar"),
                            Color::White(), ImageType::Sliced));
    hud->StopBtn = kit::IconButton(t, "StopBtn", {-300, 30}, {84, 84}, "Pause")->gameObject;
    HudText(t, "ScoreCaption", {-172, 58}, {150, 30}, "分数", 22, Color::Rgb(255, 236, 190));
    hud->ScoreText = HudText(t, "ScoreText", {-172, 20}, {170, 50}, "0", 40);
    BuildModeBadge(hud, t);
    BuildLives(hud, t);
    BuildScoreBar(hud, t);
    const GameModel mode = GameData::Ins()->gameModel;
    BuildProgress(hud, t, mode == GameModel::CheckPoint);
    BuildTitleLine(hud, t, mode);
}

/// A skill button: the skill's picture, child 0 the cooldown mask (full covers it), then the
/// count's badge and "Count". The slot behind it is a sibling drawn first.
GameObject* BuildSkillButton(Transform* skills, const char* name, UiAnchors anchors, Vec2 pos,
                             const std::string& icon, const std::string& caption) {
    NoTouch(ui::CreateImage(skills, std::string(name) + "Slot", anchors, pos, {132, 132},
                            kit::Ui("PropSlot"), Color::White(), ImageType::Sliced));
    Image* button = ui::CreateImage(skills, name, anchors, pos, {104, 104}, kit::Ui(icon));
    button->preserveAspect = true;
    Transform* b = button->transform;
    Image* mask =
        ui::CreateImage(b, "Mask", UiAnchors::Stretch(), {}, {14, 14}, kit::Ui("CooldownMask"),
                        Color::Rgb(0, 0, 0, 185), ImageType::Filled);
    mask->fillMethod = FillMethod::Radial360;
    mask->fillOrigin = 2;
    mask->fillAmount = 0;  // both skills are ready when the game starts
    NoTouch(mask);
    Image* badge = ui::CreateImage(b, "CountBadge", UiAnchors::Center(), {40, -40}, {56, 42},
                                   kit::Ui("Badge"), Color::White(), ImageType::Sliced);
    NoTouch(badge);
    HudText(b, "Count", {40, -39}, {56, 40}, "0", 28);
    HudText(b, "Caption", {0, -74}, {120, 32}, caption, 24);
    return button->gameObject;
}

void BuildToasts(GameUIManager* hud, Transform* root) {
    Image* log = kit::Board(root, "ShowLogPanel", {}, {560, 320});
    hud->ShowLogPanel = log->transform;
    hud->Textlog = Label(log->transform, "Text", {0, 45}, {480, 130}, "", 36, kit::kInk);
    hud->Textlog->wrap = true;
    hud->SureBtn =
        kit::CandyButton(log->transform, "SureBtn", {0, -85}, {220, 88}, "确定", "Button_Green");
    log->gameObject->SetActive(false);

    Image* log2 = ui::CreateImage(root, "ShowLogPanel2", UiAnchors::Center(), {}, {520, 104},
                                  kit::Ui("ToastBg"), Color::White(), ImageType::Sliced);
    NoTouch(log2);
    hud->ShowLogPanel2 = log2->transform;
    hud->Textlog2 = HudText(log2->transform, "Text", {}, {480, 80}, "", 34);
    log2->gameObject->SetActive(false);
}

AudioSource* AddAudio(GameObject* go, const char* clip, bool loop) {
    auto* audio = go->AddComponent<AudioSource>();
    audio->clip = Resources::LoadAudio(clip);
    audio->loop = loop;
    return audio;
}

}  // namespace

void RegisterGameHud() {
    RegisterPanelTemplates();
    RegisterLobbyScene();
    RegisterBridgeAutomation();
}

void BuildGameHud() {
    BuildPlatformBridges();
    Canvas* canvas = ui::CreateCanvas("GameCanvas", 10);
    GameObject* canvasObj = canvas->gameObject;
    Transform* root = canvas->transform;
    auto* hud = canvasObj->AddComponent<GameUIManager>();

    BuildTopBar(hud, root);
    RectTransform* skills = ui::CreateRect(root, "Skills", UiAnchors::Stretch(), {}, {});
    hud->PropBtns = {BuildSkillButton(skills->transform, "Back", UiAnchors::BottomLeft(), {92, 118},
                                      "Prop_3", "回退"),
                     BuildSkillButton(skills->transform, "Huo", UiAnchors::BottomRight(),
                                      {-92, 118}, "Prop_4", "陨石")};
    hud->PopPanelParent =
        ui::CreateRect(root, "PopPanelParent", UiAnchors::Stretch(), {}, {})->transform;
    hud->PopPanelParent->gameObject->AddComponent<PopupLayer>();
    BuildToasts(hud, root);

    // The fade lies over everything but never takes a touch.
    hud->ProgressImage = ui::CreateImage(root, "ProgressImage", UiAnchors::Stretch(), {}, {},
                                         nullptr, Color::Black());
    NoTouch(hud->ProgressImage);

    hud->BGMAudioSource = AddAudio(canvasObj, SoundPaths::kGameMusic, true);
    GameObject* effects = GameObject::Create("Effects", root);
    hud->EffAudioSource = effects->AddComponent<AudioSource>();
    hud->StarClip = Resources::LoadAudio(SoundPaths::kStar);
    hud->CoinClip = Resources::LoadAudio(SoundPaths::kCoin);
    hud->EffAudioClips = {Resources::LoadAudio(SoundPaths::kGameStart),
                          Resources::LoadAudio(SoundPaths::kSkillBack)};
}

}  // namespace lp
