#pragma once
// The in-game HUD of the game scene: score, score bar, level number or title line, lives, level
// progress, the two skill buttons (use and cooldown), the pause panel, the toasts, and the
// end-of-run panels (level result with revive offer, daily and endless end panel).
// Widget references are scene-set; every widget may be missing (headless tests build the
// scene without art), in which case only the HUD's own state changes.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioBackend.h"
#include "core/Routine.h"
#include "core/Singleton.h"
#include "core/WorldLocal.h"
#include "game/GameEndPanelWidgets.h"
#include "game/GameOverPanelWidgets.h"
#include "game/PausePanelWidgets.h"
#include "game/RunUi.h"

namespace lp {

class AudioSource;
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
class ServicesBridge;
class PausePanel;
class GameEndPanel;
class WatchVideoOffer;
class LevelResultPanel;

class GameUIManager : public Singleton<GameUIManager>, public RunUi {
public:
    static constexpr const char* kPausePanelPath = PausePanelWidgets::kPath;
    static constexpr const char* kGameOverPanelPath = GameOverPanelWidgets::kPath;
    static constexpr const char* kGameEndPanelPath = GameEndPanelWidgets::kPath;

    // --- Widgets and state (scene-set references have no default) ---
    Image* ProgressImage = nullptr;
    Transform* PopPanelParent = nullptr;
    RectTransform* TopUIRect = nullptr;
    GameObject* StopBtn = nullptr;
    Text* HealthText = nullptr;
    Text* ExHealthText = nullptr;
    Image* GameProgressImg = nullptr;
    Slider* ScoreSlider = nullptr;
    GameObject* DifficultLinesParent = nullptr;
    GameObject* ScoreStarsParent = nullptr;
    std::vector<GameObject*> DifficultLines;
    std::vector<GameObject*> ScoreStars;
    std::vector<int> StarScoreArr;
    Text* ScoreText = nullptr;
    Text* LevelText = nullptr;
    Text* EveryDatText = nullptr;
    AudioSource* BGMAudioSource = nullptr;
    AudioSource* EffAudioSource = nullptr;
    std::vector<AudioClipPtr> EffAudioClips;
    /// A star lit (on the score bar and on the win page) and gold paid (scene-set).
    AudioClipPtr StarClip, CoinClip;
    /// Skill buttons: 0 back skill, 1 meteor skill (named "Huo").
    std::array<GameObject*, 2> PropBtns{};
    std::array<Image*, 2> PropMaskImgs{};
    std::vector<int> SkillLevelArr;
    std::array<int, 2> SkillCountArr{};
    int _LifeValue = 0;
    int _LifeMaxValue = 0;
    std::array<bool, 2> PropCD{true, true};
    int propCDTime = 30;
    bool _isRevived = false;
    Transform* ShowLogPanel = nullptr;
    Button* SureBtn = nullptr;
    Text* Textlog = nullptr;
    Transform* ShowLogPanel2 = nullptr;
    Text* Textlog2 = nullptr;
    /// The success page's gold offer is a video (else a share); it alternates once paid.
    static inline WorldLocal<bool> IsVideoBtn{true};
    bool CanOnClickStopBtn = false;
    GameObject* pauseObj = nullptr;
    /// The revive page of the open level result panel, else null (the automation closes it).
    Transform* filedTrans = nullptr;

    // --- State that tests and the automation read (no widget needed) ---
    /// Cooldown mask fill per skill when there is no mask image (1 covered, 0 ready).
    std::array<float, 2> propMaskFill{1.0f, 1.0f};
    /// Extra lives of the life prop still shown (3, 2, 1, 0).
    int exHealthLeft = 0;
    int displayedScore = 0;
    float scoreBarValue = 0;
    float gameProgressFill = 0;
    std::string titleText;
    /// Last toast texts.
    std::string lastLog;
    std::string lastLog2;
    /// Which end panel opened last: "", "succeed", "revive", "failed", "everyday", "fail_model",
    /// "endless".
    std::string openedPanel;

    GameUIManager();
    ~GameUIManager() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// Going to the background pauses a running game (the pause panel waits on return).
    void OnApplicationPause(bool paused) override;

    // --- HUD (set-up, score, title, lives, progress) ---
    void UIManagerInit();
    void UpdateScoreProgress(int totalScore) override;
    void UpdateGameUIProgress(int ballsNum) override;
    void UpdateTitleDisplay(const std::string& context) override;
    void InitHealthLeft() override;
    void AddHealth() override;
    void ReducedHealth() override;
    void SetPropCountText();

    // --- Skills ---
    /// A click on a skill button: "Huo" is the meteor skill, any other the back skill.
    void UseSkill(GameObject* go);
    /// Advances one skill's cooldown by a frame.
    void SkillCDAni(int index);

    // --- Pause panel, sounds, toasts, leaving ---
    void PauseGame(GameObject* go);
    void GoOnGame(GameObject* go);
    void RestartGame(GameObject* go);
    void InitPausePanel();
    void DesPausePanel();
    void BackLobby();
    void SetBGMVolume();
    void PlayBTNSound();
    void ShowLog(const std::string& text);
    /// Shows `text` on the message board and returns to the lobby a moment later.
    void LevelCannotStart(const std::string& text) override;
    void OnClickLogPanelCloseFun();
    void ShowLog2(const std::string& text);
    void HideLog();
    void Invoke_SetCanOnClick();

    // --- End-of-run panels ---
    void GameUISucceed(int totalScore, int starNum, int gold) override;
    void GameUIFailed() override;
    void InitGameOver(bool isSucceed);
    void PassLevelStarCount(int count);
    void SetScore(int benCi, int zuiGao, int jinbi);
    void ShowGameFailedPanel();
    /// Revive page buttons by name: "diamond", "advert", "close".
    void ReviveGame(GameObject* go);
    /// Level result panel buttons by name: "next", "quit", "rive".
    void BackLobby(GameObject* go);
    void DesGameOverPanel();
    void SuccessByEveryDay() override;
    void FailByModel(bool isEveryDay) override;
    void SuccessByEndLess(int totalScore) override;
    /// Watch-video buttons of all result panels: 1500 gold for a watched video, once a panel.
    void OnClickWatchAds(GameObject* button);
    /// The revive and lobby actions by button name alone (the automation and tests use them).
    void ReviveGameByName(const std::string& name);
    void BackLobbyByName(const std::string& name);

    // --- Share and platform-video rewards (for binding by panel templates) ---
    /// A share that revives when it counts.
    void sharedPlayergame();
    void InvokePlayergame();
    /// A share, then a platform video, each paying 1500 gold; the success page's watch button
    /// switches between the two offers.
    void sharedGoldCount();
    void VideoGoldCount();
    void InvokesharedGoldCount();

    /// The panel in front: "pause" while the pause panel is open, else openedPanel.
    std::string OpenPanelName() const;
    /// The back key, when no panel in front took it: closes the confirm toast or the pause
    /// panel, else pauses as the pause button does.
    bool OnBackKey();

private:
    void PlayEffect(const AudioClipPtr& clip);
    bool SoundEffectsOn() const;
    void RefreshHealthText();
    void ApplyMaskFill(int index);
    /// The revive page is showing (a late video must not revive a run already failed).
    bool ReviveOfferOpen() const;
    /// An end panel's watch button: clickable, caption white, bound to OnClickWatchAds.
    void ArmWatchButton(Transform* button);
    /// The level result panel's watch button, given its picture and caption.
    void SetGoldOffer(const std::string& picture, const std::string& caption);
    /// The analytics bridge in the level mode (levels are reported there only), else null.
    ServicesBridge* LevelAnalytics() const;

    std::unique_ptr<PausePanel> pausePanel_;         ///< made on waking, with the pop-up layer
    std::unique_ptr<GameEndPanel> gameEndPanel_;     ///< the daily and endless end panel, likewise
    std::unique_ptr<WatchVideoOffer> watchVideo_;    ///< the result panels' video offers
    std::unique_ptr<LevelResultPanel> resultPanel_;  ///< the level result panel and its revive page
};

}  // namespace lp
