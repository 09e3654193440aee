#pragma once
// The boot scene's controller. It fits the background to the screen class, shows the version,
// asks for the user agreement and privacy policy on the first start (accepting is remembered
// by FirstInstallationQNOrboGame; refusing quits and stores nothing), lets the app-store
// channel choose a QQ or WeChat login, reports the agreement and the login to the Android
// host, and loads "Scenes/LobbyScene" behind a bar that fills over exactly 100 frames while
// the lobby waits with its activation held back.
//
// Every field but the two addresses is a reference the boot scene fills in.
#include <functional>
#include <string>
#include <vector>

#include "core/Routine.h"
#include "core/Singleton.h"
#include "core/Sprite.h"

namespace lp {

class CanvasScaler;
class Image;
class RectTransform;
class SoundManager;
class Text;

class Login : public Singleton<Login> {
public:
    static constexpr const char* kLobbyScene = "Scenes/LobbyScene";
    /// Frames the loading bar takes to fill, whatever the real progress.
    static constexpr int kLoadingFrames = 100;
    /// Settings holding the two web pages of the publisher.
    static constexpr const char* kUserUrlSetting = "UserAgreementUrl";
    static constexpr const char* kPrivacyUrlSetting = "PrivacyPolicyUrl";

    lp::CanvasScaler* CanvasScaler = nullptr;
    /// Normal background, and the one for tall screens.
    RectTransform* BackGround = nullptr;
    GameObject* BackGround_X = nullptr;
    SoundManager* _soundManager = nullptr;
    Text* Text_Version = nullptr;
    GameObject* UserAgreementPanel = nullptr;
    /// Loading bar: its fill amount is the progress.
    Image* m_LoadImg = nullptr;
    GameObject* AgreeBtn = nullptr;
    GameObject* RefusedBtn = nullptr;
    GameObject* UserBtn = nullptr;
    GameObject* PrivacyBtn = nullptr;
    /// The app-store channel's login choice.
    GameObject* YybLoginpanel = nullptr;
    GameObject* Login_QQ_Btn = nullptr;
    GameObject* Login_WX_Btn = nullptr;
    Image* Logo = nullptr;
    /// Alternative logos; element 0 is the app-store channel's.
    std::vector<SpritePtr> sprites;
    /// The user terms and the privacy policy (settings; empty: read from the settings file).
    std::string userUrl;
    std::string privacyUrl;
    /// Work done a share per loading frame while something draws: the pictures and sounds the
    /// lobby and the first level show at once, made here so that their first frames do not.
    std::vector<std::function<void()>> loadingTasks;

    void Awake() override;
    void Start() override;
    /// Runs the loading frame's share of the tasks before the frame is drawn, so that their
    /// time overlaps the wait for the screen instead of adding to it.
    void Update() override;
    void OnDestroy() override;

    /// The one click handler of the six buttons: dispatches on the widget's name.
    void OnClickBtnFun(GameObject* go);
    /// Hides the login choice and starts loading once the host reports the login.
    void CallbackLogin();
    void StartLoadGame();
    /// The loading routine: 100 frames of the bar, then the lobby.
    Routine StartLoadingScene();
    void SetLoading(float value);
    /// The loading tasks of loading frame `frame` (0 .. kLoadingFrames - 1), evenly shared
    /// by all but the last.
    void RunLoadingTasks(int frame);
    /// Plays the button sound and loads the lobby at once, without the bar.
    void OnClickLogin();

    /// The routine has started (tests and the automation read it).
    bool loadingStarted() const { return loadingStarted_; }

private:
    void FitBackground();
    void LogChannel() const;
    void DecideFlow();
    void ShowLoginChoiceOrLoad();
    void PlayButtonSound();

    /// The share of the loading tasks next to run (-1: none).
    void RunPendingLoadingTasks();

    bool loadingStarted_ = false;
    int pendingTasksFrame_ = -1;
};

}  // namespace lp
