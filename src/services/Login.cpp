/*
 * Takes the boot scene from its first frame to the lobby. Start wires the buttons and fits the
 * layout, then DecideFlow shows the agreement, shows the login choice or loads directly; the
 * buttons and the host's login report lead on to StartLoadGame, which acts once. While loading,
 * the routine posts a frame number in pendingTasksFrame_, and Update takes it and runs that
 * frame's share of the loading tasks.
 */
#include "services/Login.h"

#include <memory>

#include "core/AppServices.h"
#include "core/CanvasScaler.h"
#include "core/Engine.h"
#include "core/Image.h"
#include "core/Input.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/RectTransform.h"
#include "core/SceneManager.h"
#include "core/Text.h"
#include "foundation/CommandMethod.h"
#include "foundation/EventTriggerListener.h"
#include "foundation/PlayerKey.h"
#include "foundation/SoundManager.h"
#include "services/Android_SDkManager.h"
#include "core/ServiceSettings.h"

namespace lp {

namespace {
/// Screen class 2, 4:3-like: the background keeps a fixed 720 x 1080 at the bottom.
constexpr Vec2 kTabletBackgroundSize{720, 1080};
constexpr Vec2 kTabletReference{720, 1280};

// Only the presence of the key counts, not its value.
bool AgreementAccepted() {
    return KeyValueStore::Ins().HasKey(KeyName(PlayerKey::FirstInstallationQNOrboGame));
}

// Can be null, so callers test it before use.
Android_SDkManager* Host() {
    return Android_SDkManager::Ins();
}
}  // namespace

void Login::Awake() {
    if (userUrl.empty()) userUrl = ServiceSettings::Text(kUserUrlSetting);
    if (privacyUrl.empty()) privacyUrl = ServiceSettings::Text(kPrivacyUrlSetting);
}

void Login::OnDestroy() {
    Unregister();
}

void Login::Start() {
    KeyValueStore::Ins().SetInt("mapindex", 0);  // the lobby opens on the first map page
    if (Text_Version) Text_Version->text = "version:" + AppServices::Version();
    // One handler serves all six and tells them apart by object name, so renaming a button in the
    // scene disconnects it.
    for (GameObject* button :
         {AgreeBtn, RefusedBtn, UserBtn, PrivacyBtn, Login_QQ_Btn, Login_WX_Btn})
        if (auto* listener = EventTriggerListener::Get(button))
            listener->onClick = [this](GameObject* go) { OnClickBtnFun(go); };
    LogChannel();
    FitBackground();
    DecideFlow();
}

void Login::LogChannel() const {
    if (Android_SDkManager::DEFINE_YYB && Logo && !sprites.empty()) Logo->sprite = sprites[0];
    // The first flag set wins, so a debug build is logged as debug whatever its channel.
    const char* channel = Android_SDkManager::DEFINE_DEUBG    ? "测试无限钻石DEBUG"
                          : Android_SDkManager::DEFINE_XIAOMI ? "XIAOMI"
                          : Android_SDkManager::DEFINE_OPPO   ? "OPPO"
                          : Android_SDkManager::DEFINE_YYB    ? "应用宝"
                                                              : "其它渠道";
    Log::Info(std::string("当前渠道是") + channel);
}

void Login::FitBackground() {
    const int screenClass = CommandMethod::GetIphoneDevice();
    // Exactly one background is active: the tall one for class 1, the normal one for all other
    // classes.
    if (BackGround_X) BackGround_X->SetActive(screenClass == 1);
    if (BackGround) BackGround->gameObject->SetActive(screenClass != 1);
    if (screenClass == 2) {
        if (BackGround) {
            BackGround->anchorMin = BackGround->anchorMax = {0.5f, 0};
            BackGround->sizeDelta = kTabletBackgroundSize;
            // Anchored to the bottom edge and raised by half its height, 540, so with a centred
            // pivot the picture stands on that edge.
            BackGround->SetAnchoredPosition3D({0, kTabletBackgroundSize.y / 2, 0});
        }
        if (CanvasScaler) CanvasScaler->referenceResolution = kTabletReference;
    } else if (CanvasScaler) {
        // The reference is the screen's own size, so the ratio between the two is 1 in both
        // directions.
        CanvasScaler->referenceResolution = {static_cast<float>(Screen::width()),
                                             static_cast<float>(Screen::height())};
    }
}

void Login::DecideFlow() {
    if (AgreementAccepted()) {
        ShowLoginChoiceOrLoad();
        if (Host()) Host()->LogintoAndroid();
    } else if (Android_SDkManager::DEFINE_XIAOMI) {
        // This channel asks for the agreement itself: no dialog, nothing stored.
        if (UserAgreementPanel) UserAgreementPanel->SetActive(false);
        StartLoadGame();
    } else if (UserAgreementPanel) {
        UserAgreementPanel->SetActive(true);
    }
}

void Login::ShowLoginChoiceOrLoad() {
    // Without a panel to show, this channel loads directly too, so the player is not left waiting
    // for a choice that never appears.
    if (Android_SDkManager::DEFINE_YYB && YybLoginpanel)
        YybLoginpanel->SetActive(true);
    else
        StartLoadGame();
}

void Login::PlayButtonSound() {
    if (_soundManager) _soundManager->PlayBtnSound();
}

void Login::OnClickBtnFun(GameObject* go) {
    if (!go) return;
    const std::string& name = go->name;
    if (name == "Agree") {
        PlayButtonSound();
        if (Host()) {
            Host()->Androidagreement(true);
            Host()->LogintoAndroid();
        }
        ShowLoginChoiceOrLoad();
        KeyValueStore::Ins().SetInt(KeyName(PlayerKey::FirstInstallationQNOrboGame), 1);
        if (UserAgreementPanel) UserAgreementPanel->SetActive(false);
    } else if (name == "Refused") {
        PlayButtonSound();
        if (Host()) Host()->Androidagreement(false);
        // The acceptance key stays unset, so the next start asks again.
        AppServices::Ins().Quit();
    } else if (name == "User") {
        PlayButtonSound();
        AppServices::Ins().OpenUrl(userUrl);
    } else if (name == "Privacy") {
        PlayButtonSound();
        AppServices::Ins().OpenUrl(privacyUrl);
    } else if (name == "QQ") {
        PlayButtonSound();
        if (Host()) Host()->LoginQQ();
        CallbackLogin();
    } else if (name == "WX") {
        PlayButtonSound();
        if (Host()) Host()->LoginWX();
        CallbackLogin();
    }
}

void Login::CallbackLogin() {
    if (YybLoginpanel) YybLoginpanel->SetActive(false);
    Android_SDkManager* host = Host();
    if (!host) return;
    // Clearing the slot destroys the function stored in it. This relies on the bridge running
    // slots from a copy; otherwise the captured pointers would be gone before StartLoadGame is
    // called. A second click on a login button replaces the callback rather than adding one.
    host->OnLoginCompleteCallBack = [this, host] {
        host->OnLoginCompleteCallBack = nullptr;
        StartLoadGame();
    };
}

void Login::StartLoadGame() {
    // One load: a second request (a late login report) changes nothing.
    if (loadingStarted_) return;
    loadingStarted_ = true;
    StartRoutine(StartLoadingScene());
}

Routine Login::StartLoadingScene() {
    std::shared_ptr<AsyncSceneLoad> load = Engine::Ins().scenes().LoadSceneAsync(kLobbyScene);
    // Keeps the lobby from replacing this scene before the bar is full.
    load->allowSceneActivation = false;
    int counter = 0;
    while (counter < kLoadingFrames) {
        RunPendingLoadingTasks();  // a share Update did not get to
        // Posted for the next Update. The first pass posts frame 0 and shows 1/100, the last posts
        // frame 99 and shows a full bar.
        pendingTasksFrame_ = counter;
        ++counter;
        SetLoading(static_cast<float>(counter) / kLoadingFrames);
        co_await EndOfFrame();
    }
    // Clears a last frame that Update did not take, before the lobby may activate.
    RunPendingLoadingTasks();
    load->allowSceneActivation = true;
    while (!load->isDone) co_await NextFrame();
}

void Login::Update() {
    RunPendingLoadingTasks();
}

void Login::RunPendingLoadingTasks() {
    if (pendingTasksFrame_ < 0) return;
    const int frame = pendingTasksFrame_;
    // Reset before the tasks run, so a share is taken once even if a task leads back here.
    pendingTasksFrame_ = -1;
    RunLoadingTasks(frame);
}

void Login::RunLoadingTasks(int frame) {
    // Headless runs draw and hear nothing: what they never show is never made.
    if (!Engine::Ins().renderBackend()) return;
    // The last loading frame has none: the lobby is built at its end.
    const size_t n = loadingTasks.size(), frames = kLoadingFrames - 1;
    if (frame >= static_cast<int>(frames)) return;
    // Multiplying before dividing spreads the remainder, and each end is the next frame's begin,
    // so no task is skipped or repeated. With 250 tasks over 99 frames, frame 0 runs tasks 0 and
    // 1, frame 1 runs 2 to 4, and frame 98 runs 247 to 249. With fewer tasks than frames, some
    // frames run none.
    const size_t begin = n * static_cast<size_t>(frame) / frames;
    const size_t end = n * static_cast<size_t>(frame + 1) / frames;
    for (size_t i = begin; i < end; ++i) loadingTasks[i]();
}

void Login::SetLoading(float value) {
    if (m_LoadImg) m_LoadImg->fillAmount = value;
}

// Goes around StartLoadGame, so the loading tasks are not run on this path.
void Login::OnClickLogin() {
    PlayButtonSound();
    Engine::Ins().scenes().LoadScene(kLobbyScene);
}

}  // namespace lp
