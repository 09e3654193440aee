/*
 * Assembles the first scene in code and hands its pieces to a Login component, which holds the
 * pointers to everything that changes later. BuildBoot creates the controller first, then passes
 * it to one builder per part; each stores the objects it made in Login's fields. Backgrounds go on
 * one canvas, the splash and both pop-ups on a second one above it. The pop-ups start hidden.
 * RegisterBootScene only ties the scene name to BuildBoot and sets up the bridge automation, so
 * nothing is built until the scene is loaded.
 */
#include "scenes/BootScene.h"

#include <string>

#include "core/AudioSource.h"
#include "core/Canvas.h"
#include "core/CanvasScaler.h"
#include "core/GameObject.h"
#include "core/RectTransform.h"
#include "core/Resources.h"
#include "core/SceneManager.h"
#include "core/Tween.h"
#include "foundation/SoundManager.h"
#include "scenes/LoadingWarmUp.h"
#include "scenes/PanelKit.h"
#include "scenes/PlatformBridges.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/audio/SoundPaths.h"
#include "services/BridgeAutomation.h"
#include "services/Login.h"

namespace lp {

namespace {

using kit::Label;

constexpr const char* kAgreementText =
    "欢迎来到珑珀！我们非常重视您的个人信息和隐私保护。开始游戏前，请您仔细阅读"
    "《用户协议》与《隐私政策》，了解我们如何收集、使用和保护您的信息。\n\n"
    "点击“同意”即表示您已阅读并同意全部条款；如不同意，将无法进入游戏。";
constexpr const char* kHealthAdvice =
    "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。\n"
    "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。";
const Color kLinkBlue = Color::Rgb(30, 110, 210);

// The button sound has its own child object and AudioSource, which SoundManager gets through
// btnSource. The returned component is stored in Login by BuildBoot.
SoundManager* BuildSound() {
    GameObject* soundObj = GameObject::Create("SoundManager");
    auto* sound = soundObj->AddComponent<SoundManager>();
    auto* button = GameObject::Create("Button", &soundObj->transform)->AddComponent<AudioSource>();
    button->clip = Resources::LoadAudio(SoundPaths::kButton);
    sound->btnSource = button;
    return sound;
}

/// The background canvas: its scaler is the one Login fits to the screen class.
void BuildBackgrounds(Login* login) {
    // Sort order 0 puts this canvas under the splash canvas, which uses 1. Within it the images
    // are created from back to front: sky, normal background, tall background.
    Canvas* canvas = ui::CreateCanvas("BootCanvas", 0);
    Transform* root = canvas->transform;
    login->CanvasScaler = canvas->gameObject->GetComponent<CanvasScaler>();
    // Sky colour behind the tablet layout's background, which leaves the top uncovered.
    ui::CreateImage(root, "Sky", UiAnchors::Stretch(), {}, {}, nullptr, Color::Rgb(48, 112, 214))
        ->raycastTarget = false;
    Image* normal = ui::CreateImage(root, "BackGround", UiAnchors::Stretch(), {}, {},
                                    Resources::LoadSprite(ArtPaths::kBootBackground));
    normal->raycastTarget = false;
    // Login receives the normal background as a rect but the tall one as a whole object, so the
    // first can be resized and the second switched on or off. Both are active when this function
    // returns.
    login->BackGround = normal->transform->rect();
    Image* tall = ui::CreateImage(root, "BackGround_X", UiAnchors::Stretch(), {}, {},
                                  Resources::LoadSprite(ArtPaths::kBootBackgroundTall));
    tall->raycastTarget = false;
    login->BackGround_X = tall->gameObject;
}

void BuildSplash(Login* login, Transform* root) {
    Image* logo = kit::Icon(root, "Logo", {0, 270}, {280, 280}, "Logo");
    login->Logo = logo;
    // The logo image starts with the kit's "Logo" icon; the store logo is loaded as entry 0 of
    // this list, ready to be swapped in.
    login->sprites = {Resources::LoadSprite(ArtPaths::kStoreLogo)};
    // A loop count of -1 with Yoyo makes the logo swell to 1.04 and shrink back without end, 1.2
    // seconds each way.
    Tweens::Scale(logo->transform, 1.04f, 1.2f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    Label(root, "Title", {0, 70}, {600, 150}, "珑珀", 128, kit::kGold, 7);
    Label(root, "Subtitle", {0, -40}, {640, 50}, "经典珑珀 · 回味童年时光", 36, Color::White(), 3);

    Label(root, "Tips", {0, 262}, {600, 40}, "正在加载游戏资源…", 26, Color::White(), 2.5f,
          UiAnchors::Bottom());
    ui::CreateImage(root, "LoadingBg", UiAnchors::Bottom(), {0, 212}, {540, 40},
                    kit::Ui("BarFrame"), Color::White(), ImageType::Sliced)
        ->raycastTarget = false;
    // The fill shares the frame's anchor and position but is smaller, 524 × 26 inside 540 × 40,
    // which leaves a rim of 8 at each side and 7 above and below. It must be created after the
    // frame to be drawn over it.
    Image* fill = ui::CreateImage(root, "Loading", UiAnchors::Bottom(), {0, 212}, {524, 26},
                                  kit::Ui("BarFill_Yellow"), Color::White(), ImageType::Filled);
    fill->fillMethod = FillMethod::Horizontal;
    // Progress is shown through fillAmount, from 0 for empty to 1 for full, so the rect itself
    // keeps its size.
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    login->m_LoadImg = fill;

    Text* advice = Label(root, "HealthAdvice", {0, 120}, {680, 70}, kHealthAdvice, 20,
                         Color::Rgb(255, 255, 255, 230), 2, UiAnchors::Bottom());
    advice->wrap = true;
    // "version:" is only a starting text; the label is handed to Login so that it can be
    // completed.
    login->Text_Version = Label(root, "Text_Version", {0, 48}, {400, 32}, "version:", 22,
                                Color::Rgb(255, 255, 255, 210), 2, UiAnchors::Bottom());
}

/// A pop-up with a dim backdrop and a framed board, hidden until Login shows it.
Image* PopUp(Transform* root, const std::string& name, Vec2 boardSize, const std::string& title,
             GameObject*& panel) {
    // `panel` is a reference to one of Login's own fields, so this assignment already tells Login
    // which object to show. The board is returned separately because the callers need it as parent
    // for their contents.
    panel = GameObject::Create(name, root);
    kit::Backdrop(panel)->transform->rect()->sizeDelta = {0, 0};
    Image* board = kit::Board(&panel->transform, "Board", {0, 0}, boardSize);
    // The ribbon is centred just under the board's top edge and is 60 narrower than the board. For
    // the 640 × 720 agreement that gives y = 360 - 6 = 354 and a width of 580.
    kit::Ribbon(board->transform, "Title", {0, boardSize.y / 2 - 6}, boardSize.x - 60, title);
    // Hiding the panel hides the board and whatever the callers add to it afterwards, so they can
    // go on building without it showing.
    panel->SetActive(false);
    return board;
}

/// A text link of the agreement: blue words on a light pill.
Button* Link(Transform* parent, const std::string& name, Vec2 pos, const std::string& words) {
    // The button's own caption is empty and its click action is unset: the words come from the kit
    // label below, and the callers store the button's object in Login.
    Button* b = ui::CreateButton(parent, name, UiAnchors::Center(), pos, {240, 64}, "", {},
                                 kit::Ui("PanelInner"));
    b->gameObject->GetComponent<Image>()->type = ImageType::Sliced;
    b->pressedScale = 0.95f;
    Label(b->transform, "Text", {0, 2}, {220, 50}, words, 30, kLinkBlue);
    return b;
}

void BuildAgreement(Login* login, Transform* root) {
    Image* board = PopUp(root, "UserAgreementPanel", {640, 720}, "用户协议与隐私政策",
                         login->UserAgreementPanel);
    Transform* b = board->transform;
    Text* body = Label(b, "Content", {0, 90}, {540, 340}, kAgreementText, 29, kit::kInk);
    body->wrap = true;
    body->alignment = TextAlign::UpperLeft;
    // The four buttons of this dialog are passed to Login as plain objects, without click actions
    // here. A new button needs a field in Login as well as a line in this function.
    login->UserBtn = Link(b, "User", {-135, -130}, "《用户协议》")->gameObject;
    login->PrivacyBtn = Link(b, "Privacy", {135, -130}, "《隐私政策》")->gameObject;
    login->RefusedBtn =
        kit::CandyButton(b, "Refused", {-140, -255}, {240, 96}, "不同意", "Button_Gray")
            ->gameObject;
    login->AgreeBtn =
        kit::CandyButton(b, "Agree", {140, -255}, {240, 96}, "同意", "Button_Green")->gameObject;
}

void BuildLoginChoice(Login* login, Transform* root) {
    Image* board = PopUp(root, "YybLoginpanel", {600, 500}, "选择登录方式", login->YybLoginpanel);
    Transform* b = board->transform;
    Label(b, "Hint", {0, 110}, {520, 50}, "登录后即可保存进度，开始珑珀之旅", 28, kit::kInkSoft);
    login->Login_QQ_Btn =
        kit::CandyButton(b, "QQ", {0, -5}, {420, 100}, "QQ登录", "Button_Blue")->gameObject;
    login->Login_WX_Btn =
        kit::CandyButton(b, "WX", {0, -130}, {420, 100}, "微信登录", "Button_Green")->gameObject;
}

void BuildBoot() {
    BuildPlatformBridges();
    GameObject* controller = GameObject::Create("Login");
    // The fields of Login are still unset when AddComponent returns and are filled by the rest of
    // this function, so code that runs during AddComponent can't rely on them.
    auto* login = controller->AddComponent<Login>();
    login->_soundManager = BuildSound();
    login->loadingTasks = LoadingWarmUp::Tasks();
    BuildBackgrounds(login);
    // The variable has the name of the namespace. This compiles because a name before `::` is
    // looked up among namespaces and types only, so later `ui->` is the canvas and `ui::` still
    // the namespace.
    Canvas* ui = ui::CreateCanvas("BootUICanvas", 1);
    // The splash comes first so that both pop-ups, created later on the same canvas, cover it.
    BuildSplash(login, ui->transform);
    BuildAgreement(login, ui->transform);
    BuildLoginChoice(login, ui->transform);
}

}  // namespace

void RegisterBootScene() {
    SceneManager::Register(kBootSceneName, BuildBoot);
    RegisterBridgeAutomation();  // "login.complete": the host's answer to a channel login
}

}  // namespace lp
