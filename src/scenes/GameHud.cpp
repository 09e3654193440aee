#include "scenes/GameHud.h"

#include <algorithm>
#include <string>

#include "core/PopupLayer.h"
#include "core/AudioSource.h"
#include "core/Canvas.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/RectTransform.h"
#include "core/Resources.h"
#include "core/Slider.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "game/GameSceneCameraAdaptive.h"
#include "game/GameUIManager.h"
#include "scenes/HudLayout.h"
#include "scenes/PanelKit.h"
#include "scenes/PanelTemplates.h"
#include "scenes/LobbyScene.h"
#include "scenes/PlatformBridges.h"
#include "scenes/audio/SoundPaths.h"
#include "services/BridgeAutomation.h"

namespace lp {

namespace {

/// The game's music is mastered 1.5 LU louder than the lobby's and shares the level with the
/// effects: 3.6 dB down it leaves them room and the whole mix stays near the lobby's -16 LUFS.
constexpr float kGameMusicVolume = 0.66f;

using kit::Label;

/// The score bar's frame: x from -66 (empty) to 200 (full) at y 40, as the star markers are
/// placed; scaled to the bar's width on screen.
constexpr float kBarLeft = -66;
constexpr float kBarLength = 266;
constexpr float kBarY = 40;

/// Where the top bar's parts go, relative to the bar's centre. The full bar has two rows (the
/// numbers, then the score bar and the supply progress); the compact bar puts everything in
/// one row, the score bar on the right.
struct TopBarPlaces {
    Vec2 stop, stopSize;
    Vec2 scoreCaption, score;
    float scoreFont;
    Vec2 badge, badgeSize;
    Vec2 heart, health, exHealth;
    float heartSize, healthFont;
    Vec2 bar;  ///< where the bar's empty end lies
    float barScale;
    Vec2 progress;
    float progressLength;
};

TopBarPlaces PlacesFor(const HudLayout& layout) {
    if (layout.compact)
        return {.stop = {-332, 0},
                .stopSize = {46, 46},
                .scoreCaption = {-282, 0},
                .score = {-205, 0},
                .scoreFont = 30,
                .badge = {-92, 0},
                .badgeSize = {128, 50},
                .heart = {248, 0},
                .health = {292, 0},
                .exHealth = {340, 0},
                .heartSize = 36,
                .healthFont = 26,
                .bar = {10, 6},
                .barScale = 0.78f,
                .progress = {116, -20},
                .progressLength = 206};
    // The score bar's empty end lines up with the supply progress under it.
    return {.stop = {-300, 30},
            .stopSize = {84, 84},
            .scoreCaption = {-172, 58},
            .score = {-172, 20},
            .scoreFont = 40,
            .badge = {0, 26},
            .badgeSize = {150, 112},
            .heart = {150, 30},
            .health = {218, 30},
            .exHealth = {308, 30},
            .heartSize = 54,
            .healthFont = 34,
            .bar = {-250, -40},
            .barScale = 1.35f,
            .progress = {-70, -76},
            .progressLength = 364};
}

/// A light number or word over the game's pictures.
Text* HudText(Transform* parent, const std::string& name, Vec2 pos, Vec2 size,
              const std::string& text, float fontSize, Color color = Color::White()) {
    return Label(parent, name, pos, size, text, fontSize, color, 2.5f);
}

void NoTouch(Image* image) {
    image->raycastTarget = false;
}

/// The mode's badge in the top bar; in the level mode it holds the level number. On the
/// compact bar its caption stands left of the number or picture instead of above it.
void BuildModeBadge(GameUIManager* hud, Transform* top, const TopBarPlaces& at, bool compact) {
    Image* badge = ui::CreateImage(top, "LevelBadge", UiAnchors::Center(), at.badge, at.badgeSize,
                                   kit::Ui("Badge"), Color::White(), ImageType::Sliced);
    NoTouch(badge);
    Transform* b = badge->transform;
    const GameModel mode = GameData::Ins()->gameModel;
    const char* caption = mode == GameModel::CheckPoint ? "关卡"
                          : mode == GameModel::EveryDay ? "每日挑战"
                                                        : "无尽模式";
    if (compact) {
        const bool level = mode == GameModel::CheckPoint;
        hud->LevelText = HudText(b, "LevelText", {26, 0}, {64, 44}, "", 32, kit::kGold);
        if (!level)
            kit::Icon(b, "ModeIcon", {-40, 0}, {36, 36},
                      mode == GameModel::EveryDay ? "Calendar" : "Trophy");
        HudText(b, "Caption", level ? Vec2{-26, 0} : Vec2{18, 0}, {level ? 56.0f : 88.0f, 30},
                caption, level ? 20.0f : 18.0f);
        return;
    }
    hud->LevelText = HudText(b, "LevelText", {0, -14}, {140, 60}, "", 48, kit::kGold);
    if (mode != GameModel::CheckPoint)
        kit::Icon(b, "ModeIcon", {0, -12}, {56, 56},
                  mode == GameModel::EveryDay ? "Calendar" : "Trophy");
    HudText(b, "Caption", {0, mode == GameModel::CheckPoint ? 30.0f : 32.0f}, {140, 34}, caption,
            24);
}

void BuildLives(GameUIManager* hud, Transform* top, const TopBarPlaces& at) {
    kit::Icon(top, "Heart", at.heart, {at.heartSize, at.heartSize}, "Heart");
    hud->HealthText = HudText(top, "HealthText", at.health, {96, 50}, "3/3", at.healthFont);
    // The life prop's extra lives, counted down before the main ones (always an integer).
    hud->ExHealthText = HudText(top, "ExHealthText", at.exHealth, {56, 50}, "0", at.healthFont - 2,
                                Color::Rgb(150, 255, 140));
    HudText(hud->ExHealthText->transform, "Plus", {-24, 0}, {24, 50}, "+", at.healthFont - 4,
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

/// Score bar, star markers on it (level mode) and the difficulty marks (endless mode). The
/// daily goal takes its place in the daily mode, where it has no stars to show.
void BuildScoreBar(GameUIManager* hud, Transform* top, const TopBarPlaces& at, bool shown) {
    const float k = at.barScale;
    // The frame is placed so that its empty end (-66, 40) lands on `at.bar`.
    RectTransform* bar =
        ui::CreateRect(top, "ScoreBar", UiAnchors::Center(),
                       {at.bar.x - kBarLeft * k, at.bar.y - kBarY * k}, {400, 120});
    bar->transform->localScale = {k, k, 1};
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
    bar->gameObject->SetActive(shown);
}

/// The level's supply progress under the score bar; only the level mode has one.
void BuildProgress(GameUIManager* hud, Transform* top, const TopBarPlaces& at, bool shown) {
    const float length = at.progressLength;
    Image* bg =
        ui::CreateImage(top, "GameProgressBg", UiAnchors::Center(), at.progress, {length + 8, 16},
                        kit::Ui("BarFrame"), Color::White(), ImageType::Sliced);
    NoTouch(bg);
    hud->GameProgressImg =
        ui::CreateImage(top, "GameProgress", UiAnchors::Center(), at.progress, {length, 8},
                        kit::Ui("BarFill_Blue"), Color::White(), ImageType::Filled);
    hud->GameProgressImg->fillMethod = FillMethod::Horizontal;
    hud->GameProgressImg->fillAmount = 0;
    NoTouch(hud->GameProgressImg);
    bg->gameObject->SetActive(shown);
    hud->GameProgressImg->gameObject->SetActive(shown);
}

/// The goal of the day (two lines, in the score bar's place) or the endless rule (one line,
/// in the supply progress's place), inside the top bar: under it the lanes start at once.
/// The compact bar has room only for the daily goal (the endless rule is on the start panel).
void BuildTitleLine(GameUIManager* hud, Transform* top, const TopBarPlaces& at, bool compact,
                    GameModel mode) {
    if (compact && mode == GameModel::EndLess) return;
    Vec2 pos, size;
    float font = 24;
    if (compact) {
        pos = {at.bar.x + 92, 0}, size = {244, 50}, font = 14;
    } else if (mode == GameModel::EveryDay) {
        pos = {0, -50}, size = {660, 72};
    } else {
        pos = {0, -74}, size = {660, 28}, font = 21;
    }
    hud->EveryDatText =
        HudText(top, "EveryDayText", pos, size, "", font, Color::Rgb(255, 244, 200));
    hud->EveryDatText->wrap = compact;
    hud->EveryDatText->gameObject->SetActive(false);
}

void BuildTopBar(GameUIManager* hud, Transform* root, const HudLayout& layout) {
    RectTransform* top =
        ui::CreateRect(root, "TopBar", UiAnchors::Top(), {}, {720, layout.topBarHeight});
    top->pivot = {0.5f, 1};
    top->SetAnchoredPosition({0, 0});
    hud->TopUIRect = top;
    Transform* t = top->transform;
    const TopBarPlaces at = PlacesFor(layout);
    NoTouch(ui::CreateImage(t, "Bg", UiAnchors::Stretch(), {}, {}, kit::Ui("TopBar"),
                            Color::White(), ImageType::Sliced));
    hud->StopBtn = kit::IconButton(t, "StopBtn", at.stop, at.stopSize, "Pause")->gameObject;
    HudText(t, "ScoreCaption", at.scoreCaption, {150, 30}, "分数", layout.compact ? 20 : 22,
            Color::Rgb(255, 236, 190));
    hud->ScoreText = HudText(t, "ScoreText", at.score, {170, 50}, "0", at.scoreFont);
    BuildModeBadge(hud, t, at, layout.compact);
    BuildLives(hud, t, at);
    const GameModel mode = GameData::Ins()->gameModel;
    BuildScoreBar(hud, t, at, mode != GameModel::EveryDay);
    BuildProgress(hud, t, at, mode == GameModel::CheckPoint);
    BuildTitleLine(hud, t, at, layout.compact, mode);
}

/// A skill button: the skill's picture, child 0 the cooldown mask (full covers it), then the
/// count's badge and "Count". The slot behind it is a sibling drawn first. Everything is sized
/// from the slot's edge `slot` (the full-size button has a 132 slot).
GameObject* BuildSkillButton(Transform* skills, const char* name, UiAnchors anchors, Vec2 pos,
                             const std::string& icon, const std::string& caption,
                             const HudLayout& layout) {
    const float k = layout.skillSlot / 132;
    NoTouch(ui::CreateImage(skills, std::string(name) + "Slot", anchors, pos,
                            {layout.skillSlot, layout.skillSlot}, kit::Ui("PropSlot"),
                            Color::White(), ImageType::Sliced));
    // Over a caption across its foot the picture stands a little higher.
    const float lift = layout.skillsInMargins ? 0 : 10 * k;
    Image* button = ui::CreateImage(skills, name, anchors, {pos.x, pos.y + lift},
                                    {100 * k, 100 * k}, kit::Ui(icon));
    button->preserveAspect = true;
    Transform* b = button->transform;
    Image* mask =
        ui::CreateImage(b, "Mask", UiAnchors::Stretch(), {}, {14 * k, 14 * k},
                        kit::Ui("CooldownMask"), Color::Rgb(0, 0, 0, 185), ImageType::Filled);
    mask->fillMethod = FillMethod::Radial360;
    mask->fillOrigin = 2;
    mask->fillAmount = 0;  // both skills are ready when the game starts
    NoTouch(mask);
    const Vec2 badgePos{42 * k, (layout.skillsInMargins ? -38 : 34) * k};
    Image* badge = ui::CreateImage(b, "CountBadge", UiAnchors::Center(), badgePos, {56 * k, 42 * k},
                                   kit::Ui("Badge"), Color::White(), ImageType::Sliced);
    NoTouch(badge);
    HudText(b, "Count", {badgePos.x, badgePos.y + k}, {56 * k, 40 * k}, "0",
            std::max(16.0f, 28 * k));
    if (layout.skillsInMargins)
        HudText(b, "Caption", {0, -layout.skillSlot / 2 - 12}, {72, 24}, caption, 17);
    else
        HudText(b, "Caption", {0, -lift - 46 * k}, {120 * k, 32 * k}, caption, 24 * k);
    return button->gameObject;
}

/// The two skill buttons: in the bottom corners, or low in the side margins.
void BuildSkills(GameUIManager* hud, Transform* root, const HudLayout& layout) {
    RectTransform* skills = ui::CreateRect(root, "Skills", UiAnchors::Stretch(), {}, {});
    const Vec2 p = layout.skillPos;
    const UiAnchors left = layout.skillsInMargins ? UiAnchors::Left() : UiAnchors::BottomLeft();
    const UiAnchors right = layout.skillsInMargins ? UiAnchors::Right() : UiAnchors::BottomRight();
    hud->PropBtns = {
        BuildSkillButton(skills->transform, "Back", left, p, "Prop_3", "回退", layout),
        BuildSkillButton(skills->transform, "Huo", right, {-p.x, p.y}, "Prop_4", "陨石", layout)};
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

    const int screenClass = CommandMethod::GetIphoneDevice();
    const float canvasHeight =
        Screen::width() > 0 ? 720.0f * Screen::height() / Screen::width() : 1280.0f;
    const HudLayout layout = HudLayout::For(
        screenClass, canvasHeight, GameSceneCameraAdaptive::SizeOfScreenClass(screenClass));
    BuildTopBar(hud, root, layout);
    BuildSkills(hud, root, layout);
    hud->PopPanelParent =
        ui::CreateRect(root, "PopPanelParent", UiAnchors::Stretch(), {}, {})->transform;
    hud->PopPanelParent->gameObject->AddComponent<PopupLayer>();
    BuildToasts(hud, root);

    // The fade lies over everything but never takes a touch.
    hud->ProgressImage = ui::CreateImage(root, "ProgressImage", UiAnchors::Stretch(), {}, {},
                                         nullptr, Color::Black());
    NoTouch(hud->ProgressImage);

    hud->BGMAudioSource = AddAudio(canvasObj, SoundPaths::kGameMusic, true);
    // The game's music is mastered 4 LU louder than the lobby's: 5 dB down, the two match.
    hud->BGMAudioSource->volume = kGameMusicVolume;
    GameObject* effects = GameObject::Create("Effects", root);
    hud->EffAudioSource = effects->AddComponent<AudioSource>();
    hud->StarClip = Resources::LoadAudio(SoundPaths::kStar);
    hud->CoinClip = Resources::LoadAudio(SoundPaths::kCoin);
    hud->EffAudioClips = {Resources::LoadAudio(SoundPaths::kGameStart),
                          Resources::LoadAudio(SoundPaths::kSkillBack)};
}

}  // namespace lp
