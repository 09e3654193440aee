/*
 * Drives the in-game HUD and the panels over it: score bar, lives, two skill buttons, pausing,
 * toasts and the end-of-run pages. Awake builds the panel helpers and gives them callbacks into
 * this object; Start then wires the buttons and fills the HUD from the level data. Player actions
 * go out to GameManager, while score, lives and progress come in through the update methods. On
 * the result panel the pressed button's name decides between reviving, retrying and leaving.
 * Leaving stores the lobby's callback values before the scene fades out.
 */
#include "game/GameUIManager.h"

#include <charconv>

#include "core/BackKeyHandler.h"
#include "core/Input.h"
#include "core/ParticleSystem.h"
#include "core/AudioSource.h"
#include "core/Button.h"
#include "core/Engine.h"
#include "core/Image.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/RectTransform.h"
#include "core/SceneManager.h"
#include "core/ServicesBridge.h"
#include "core/Slider.h"
#include "core/Text.h"
#include "core/Time.h"
#include "core/Toggle.h"
#include "core/Tween.h"
#include "foundation/CommandMethod.h"
#include "foundation/EventTriggerListener.h"
#include "foundation/GameData.h"
#include "foundation/PlayerAssets.h"
#include "foundation/SoundManager.h"
#include "game/GameManager.h"
#include "game/GameEndPanel.h"
#include "game/LevelResultPanel.h"
#include "game/PausePanel.h"
#include "game/WatchVideoOffer.h"

namespace lp {

namespace {

constexpr const char* kLobbyScene = "Scenes/LobbyScene";
constexpr const char* kNextOrRiveKey = "IsNextOrRive";
// Positions in the skill counts kept by GameData; the HUD's own arrays use 0 for the back skill
// and 1 for the meteor.
constexpr int kSkillSlotBack = 3;
constexpr int kSkillSlotMeteor = 4;
constexpr int kWatchAdsGold = 1500;
constexpr int kEveryDayDiamonds = 10;     ///< what a won daily challenge pays
constexpr int kEndLessAwardScore = 3000;  ///< an endless run above this earns its tier's award
constexpr const char* kGoldToast = "恭喜获得1500金币";
constexpr const char* kNoDiamondsToast = "钻石不足, 请获取后重试";

// The singleton is dereferenced directly, so GameData must exist before a HUD method that reads it
// runs.
GameData& Data() {
    return *GameData::Ins();
}

void SetText(Text* t, const std::string& s) {
    if (t) t->text = s;
}

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

/// Fades an image's alpha to `alpha` in `seconds`.
Tween* FadeImage(Image* image, float alpha, float seconds) {
    // Null tells the caller there is no tween to wait on; BackLobby then falls back to a timer.
    if (!image) return nullptr;
    const float from = image->color.a;
    // The start alpha is captured once, so fading from 1 to 0 gives 0.75 at e = 0.25.
    return &Tweens::To(image->gameObject, seconds, [image, from, alpha](float e) {
        image->color.a = from + (alpha - from) * e;
    });
}

}  // namespace

GameUIManager::GameUIManager() = default;
GameUIManager::~GameUIManager() = default;

bool GameUIManager::SoundEffectsOn() const {
    // The stored switch is inverted: 0 means on.
    return Data().SoundEffSwitch() == 0;
}

void GameUIManager::Awake() {
    // The scene fades in.
    if (ProgressImage) {
        ProgressImage->gameObject->SetActive(true);
        // The image stays active at alpha 0 afterwards; BackLobby fades the same one in again.
        FadeImage(ProgressImage, 0, 1.0f);
    }
    // Open panels in the pop-up layer answer the back key first; what reaches the HUD pauses.
    gameObject->AddComponent<BackKeyHandler>()->onBack = [this] { return OnBackKey(); };
    // The helpers hold lambdas that capture this, so they must not outlive the HUD; owning them
    // through unique_ptr members ties their lifetime to it.
    watchVideo_ = std::make_unique<WatchVideoOffer>([this] { InvokesharedGoldCount(); });
    gameEndPanel_ = std::make_unique<GameEndPanel>(
        PopPanelParent,
        GameEndPanel::Actions{[this] { BackLobby(); },
                              [this](Transform* button) { ArmWatchButton(button); }});
    resultPanel_ = std::make_unique<LevelResultPanel>(
        PopPanelParent, LevelResultPanel::Actions{[this](GameObject* b) { BackLobby(b); },
                                                  [this](GameObject* b) { ReviveGame(b); },
                                                  [this](GameObject* b) { OnClickWatchAds(b); },
                                                  [this] { PlayEffect(StarClip); },
                                                  [this] { PlayEffect(CoinClip); }});
    pausePanel_ = std::make_unique<PausePanel>(
        PopPanelParent,
        PausePanel::Actions{[this] { GoOnGame(pauseObj); }, [this] { RestartGame(nullptr); },
                            [this] { PlayBTNSound(); }, [this] { SetBGMVolume(); }});
}

// Tries one thing per press, in order: close the message panel, resume from an open pause panel,
// or else ask for a pause.
bool GameUIManager::OnBackKey() {
    if (ShowLogPanel && ShowLogPanel->gameObject->activeSelf()) {
        OnClickLogPanelCloseFun();
        return true;
    }
    if (pauseObj) {
        GoOnGame(pauseObj);
    } else {
        // As the pause button: dead for the first seconds and once the run is over.
        PauseGame(StopBtn);
    }
    // A game is never left behind the player's back: the key stops here.
    return true;
}

void GameUIManager::Start() {
    if (CommandMethod::GetIphoneDevice() == 1 && TopUIRect)
        TopUIRect->SetAnchoredPosition3D({0, -60, 0});
    if (StopBtn)
        EventTriggerListener::Get(StopBtn)->onClick = [this](GameObject* go) { PauseGame(go); };
    for (int i = 0; i < 2; ++i) {
        if (!PropBtns[i]) continue;
        EventTriggerListener::Get(PropBtns[i])->onClick = [this](GameObject* go) { UseSkill(go); };
        // The button's first child is the cooldown mask. Its scene-set fill seeds propMaskFill, so
        // the number and the picture agree before the first use.
        if (GameObject* mask = ChildObject(&PropBtns[i]->transform, 0))
            PropMaskImgs[i] = mask->GetComponent<Image>();
        if (PropMaskImgs[i]) propMaskFill[i] = PropMaskImgs[i]->fillAmount;
    }
    SetBGMVolume();
    if (SoundEffectsOn() && EffAudioSource && !EffAudioClips.empty() && EffAudioClips[0])
        EffAudioSource->PlayOneShot(EffAudioClips[0]);
    UIManagerInit();
    // LevelAnalytics is null outside numbered levels, so the other modes report nothing.
    if (ServicesBridge* analytics = LevelAnalytics())
        analytics->LevelStarted(Data().LevelDataIns.m_ShowLevelID());
}

void GameUIManager::Update() {
    // P on a keyboard: pause, and again to go on.
    if (Input::GetKeyDown(KeyCode::P)) {
        if (pauseObj) {
            GoOnGame(pauseObj);
        } else {
            PauseGame(StopBtn);
        }
    }
    GameManager* gm = GameManager::Ins();
    // Cooldowns drain only while the game is Playing and so hold still during a pause. The P key
    // is read above this check because it must also work while paused, to go on again.
    if (!gm || gm->gameState() != GameState::Playing) return;
    for (int i = 0; i < 2; ++i)
        if (PropCD[i]) SkillCDAni(i);
}

// --- HUD ----------------------------------------------------------------------------------

void GameUIManager::UIManagerInit() {
    // Order matters in this set-up: the star thresholds must be loaded before
    // UpdateScoreProgress(0) reads them, and the skill counts before SetPropCountText prints them.
    SkillLevelArr = Data().GetPropLevelArr();
    const std::vector<int> counts = Data().GetPropSkillCountArr();
    // A HUD copy of two stored counts, so the stored list must hold at least five entries.
    // UseSkill changes both sides together, and SuccessByEndLess reloads the copy after a prize.
    SkillCountArr = {counts[kSkillSlotBack], counts[kSkillSlotMeteor]};

    // Numbered levels show the stars and the level number, endless runs the difficulty lines and
    // the title text, and daily challenges the title text with neither stars nor lines.
    switch (Data().gameModel) {
        case GameModel::CheckPoint:
            SetActive(ScoreStarsParent, true);
            if (LevelText) {
                LevelText->gameObject->SetActive(true);
                LevelText->text = std::to_string(Data().LevelDataIns.m_ShowLevelID());
            }
            if (EveryDatText) EveryDatText->gameObject->SetActive(false);
            break;
        case GameModel::EndLess:
            SetActive(DifficultLinesParent, true);
            if (LevelText) LevelText->gameObject->SetActive(false);
            if (EveryDatText) EveryDatText->gameObject->SetActive(true);
            break;
        case GameModel::EveryDay:
            if (LevelText) LevelText->gameObject->SetActive(false);
            if (EveryDatText) EveryDatText->gameObject->SetActive(true);
            SetActive(DifficultLinesParent, false);
            SetActive(ScoreStarsParent, false);
            break;
    }

    // Without thresholds the array stays empty, and then no star mark is moved or lit.
    const auto stars = CommandMethod::GetStarScore();
    StarScoreArr = stars ? std::vector<int>(stars->begin(), stars->end()) : std::vector<int>{};
    if (StarScoreArr.size() == 3 && StarScoreArr[2] > 0) {
        // Places the first two marks in proportion to the third threshold; the third stays where
        // the scene put it. With thresholds 1000, 2000 and 4000 the first lands at 0.25 * 266 - 66
        // = 0.5 and the second at 0.5 * 266 - 66 = 67.
        for (int i = 0; i < 2 && i < static_cast<int>(ScoreStars.size()); ++i) {
            if (!ScoreStars[i] || !ScoreStars[i]->transform.parent()) continue;
            const float x =
                static_cast<float>(StarScoreArr[i]) / static_cast<float>(StarScoreArr[2]) * 266.0f -
                66.0f;
            ScoreStars[i]->transform.parent()->localPosition = {x, 40, 0};
        }
    }

    // A zero score also switches off star marks whose threshold is above 0.
    UpdateScoreProgress(0);
    InitHealthLeft();
    SetPropCountText();

    // Kept beside the label's text so that the extra lives are still counted when the label is
    // absent.
    exHealthLeft = 0;
    if (Data().LevelDataIns.Prop1) {
        exHealthLeft = 3;
        if (ExHealthText) {
            ExHealthText->gameObject->SetActive(true);
            ExHealthText->text = "3";
            Transform* t = ExHealthText->transform;
            Tweens::Scale(t, 2, 0.5f).OnComplete([t] { Tweens::Scale(t, 1, 0.5f); });
        }
    }

    // PauseGame refuses while this is false; the timer lifts it three seconds after set-up.
    CanOnClickStopBtn = false;
    Invoke("Invoke_SetCanOnClick", 3.0f, [this] { Invoke_SetCanOnClick(); });
    if (SureBtn) SureBtn->onClick.AddListener([this] { OnClickLogPanelCloseFun(); });
}

void GameUIManager::UpdateScoreProgress(int totalScore) {
    // Takes the absolute total, not a gain, so repeating a call with the same value changes
    // nothing and plays no second star sound.
    displayedScore = totalScore;
    SetText(ScoreText, std::to_string(totalScore));
    switch (Data().gameModel) {
        case GameModel::EndLess: {
            const int tier = Data().DifficultyEndLess();
            for (int i = 0; i < static_cast<int>(DifficultLines.size()); ++i)
                SetActive(DifficultLines[i], tier >= i);
            scoreBarValue = tier / 5.0f;
            break;
        }
        case GameModel::EveryDay:
            scoreBarValue = 1;
            break;
        case GameModel::CheckPoint: {
            const auto stars = CommandMethod::GetStarScore();
            // The bar is full at the third threshold: with 4000 there, a score of 1000 gives 0.25.
            // Missing thresholds or a third one of 0 leave it empty instead of dividing by zero.
            scoreBarValue =
                stars && (*stars)[2] > 0 ? static_cast<float>(totalScore) / (*stars)[2] : 0;
            for (int i = 0; i < static_cast<int>(ScoreStars.size()) &&
                            i < static_cast<int>(StarScoreArr.size());
                 ++i) {
                const bool lit = totalScore >= StarScoreArr[i];
                // The sound belongs to the change from dark to lit, so this test has to come
                // before the SetActive call below.
                if (lit && ScoreStars[i] && !ScoreStars[i]->activeSelf()) PlayEffect(StarClip);
                SetActive(ScoreStars[i], lit);
            }
            break;
        }
    }
    if (ScoreSlider) ScoreSlider->SetValue(scoreBarValue);
}

void GameUIManager::UpdateGameUIProgress(int ballsNum) {
    const int total = Data().LevelDataIns.m_BallNumber;
    // 30 of 120 balls give 0.25. Other modes, and a level with no balls, show an empty bar.
    gameProgressFill = Data().gameModel == GameModel::CheckPoint && total > 0
                           ? static_cast<float>(ballsNum) / static_cast<float>(total)
                           : 0.0f;
    if (GameProgressImg) GameProgressImg->fillAmount = gameProgressFill;
}

void GameUIManager::UpdateTitleDisplay(const std::string& context) {
    // Only a daily goal gets the heading line. titleText keeps the result even when there is no
    // label to show it.
    titleText = Data().gameModel == GameModel::EveryDay ? "过关条件: \n" + context : context;
    SetText(EveryDatText, titleText);
}

void GameUIManager::RefreshHealthText() {
    SetText(HealthText, std::to_string(_LifeValue) + "/" + std::to_string(_LifeMaxValue));
}

void GameUIManager::InitHealthLeft() {
    // The base is three lives plus the first prop's level, so level 2 starts at 5/5.
    _LifeValue = _LifeMaxValue = Data().GetPropLevelArr()[0] + 3;
    RefreshHealthText();
}

void GameUIManager::AddHealth() {
    // The maximum is left alone, so a bonus life at 5/5 reads 6/5.
    _LifeValue += 1;
    RefreshHealthText();
}

// Takes one life from the counts on screen: an extra life while one is left, otherwise a regular
// one. Ending the run is not decided here.
void GameUIManager::ReducedHealth() {
    // The life prop's three extra lives go first.
    int shown = exHealthLeft;
    // When the label exists its text overrides exHealthLeft. The text must be a number from first
    // to last character; otherwise it counts as 0 and a regular life is taken.
    if (ExHealthText) {
        int parsed = 0;
        const std::string& s = ExHealthText->text;
        auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
        shown = ec == std::errc() && ptr == s.data() + s.size() ? parsed : 0;
    }
    if (Data().LevelDataIns.Prop1 && shown > 0) {
        exHealthLeft = shown - 1;
        if (ExHealthText) {
            ExHealthText->gameObject->SetActive(true);
            ExHealthText->text = std::to_string(exHealthLeft);
        }
        // The regular lives stay untouched. Losing the last extra life leaves the label showing 0;
        // the next loss hides it and takes a regular life.
        return;
    }
    exHealthLeft = 0;
    if (ExHealthText) ExHealthText->gameObject->SetActive(false);
    _LifeValue -= 1;
    RefreshHealthText();
}

void GameUIManager::SetPropCountText() {
    for (int i = 0; i < 2; ++i) {
        if (!PropBtns[i]) continue;
        std::vector<Text*> texts;
        PropBtns[i]->GetComponentsInChildren<Text>(texts, true);
        // The count goes into the first text found under the button, so another label must not be
        // placed before it.
        if (!texts.empty()) texts[0]->text = std::to_string(SkillCountArr[i]);
    }
}

// --- Skills -------------------------------------------------------------------------------

void GameUIManager::ApplyMaskFill(int index) {
    // propMaskFill is the real cooldown value and the image only shows it, so a button without a
    // mask still cools down.
    if (PropMaskImgs[index]) PropMaskImgs[index]->fillAmount = propMaskFill[index];
}

// Starts a skill from its button. A press is refused during the cooldown or when none is left;
// otherwise the cooldown, the shown count and the stored count are updated before GameManager
// carries out the effect.
void GameUIManager::UseSkill(GameObject* go) {
    PlayBTNSound();
    const std::string name = go ? go->name : "";
    Log::Info("使用主动技能, 道具ID：" + name);
    // The button's object name picks the skill: "Huo" is the meteor, and any other name, or no
    // button, means the back skill. Renaming the scene object would change the skill it triggers.
    const int index = name == "Huo" ? 1 : 0;
    if (PropCD[index]) {
        ShowLog2("道具冷却中！");
        return;
    }
    if (SkillCountArr[index] < 1) {
        ShowLog2("道具不足！");
        return;
    }
    PropCD[index] = true;
    propMaskFill[index] = 1;
    ApplyMaskFill(index);
    SkillCountArr[index] -= 1;
    SetPropCountText();
    // Passes -1 as a change to the stored count, matching the decrement of the HUD's copy above.
    Data().SetPropSkillCountArr(index == 0 ? kSkillSlotBack : kSkillSlotMeteor, -1);
    if (GameManager* gm = GameManager::Ins()) gm->TriggerSkills(index);
    // The second clip goes with the back skill; the meteor plays no clip from here.
    if (index == 0 && SoundEffectsOn() && EffAudioSource && EffAudioClips.size() > 1 &&
        EffAudioClips[1])
        EffAudioSource->PlayOneShot(EffAudioClips[1]);
}

void GameUIManager::SkillCDAni(int index) {
    if (index < 0 || index > 1) return;
    // Drains the mask from 1 towards 0 over propCDTime seconds. With a propCDTime of 10, a frame
    // of 0.02 s takes off 0.002.
    propMaskFill[index] -= Time::deltaTime() / static_cast<float>(propCDTime);
    // The last sliver snaps to empty, so the skill is ready again after about 98 percent of the
    // full time.
    if (propMaskFill[index] < 0.02f) {
        PropCD[index] = false;
        propMaskFill[index] = 0;
    }
    ApplyMaskFill(index);
}

// --- Pause panel, sounds, toasts, leaving ---------------------------------------------------

void GameUIManager::PauseGame(GameObject*) {
    Log::Info(std::string("点击暂停游戏按钮...CanOnClickStopBtn: ") +
              (CanOnClickStopBtn ? "True" : "False"));
    // A refused press is silent: neither the click sound nor the panel follows.
    if (!CanOnClickStopBtn) return;
    // Only a running game pauses: continuing would set a won or lost run playing again.
    GameManager* gm = GameManager::Ins();
    if (gm && gm->gameState() != GameState::Playing) return;
    PlayBTNSound();
    // The game is paused before the panel opens; GoOnGame undoes both in the same order.
    if (gm) gm->PauseGame();
    InitPausePanel();
}

void GameUIManager::InitPausePanel() {
    // pauseObj doubles as the paused flag for the back key, the P key and OnApplicationPause, so
    // it must match what is on screen. If no panel opens, it is null and the particles are not
    // frozen.
    pauseObj = pausePanel_ ? pausePanel_->Open() : nullptr;
    // The board holds still behind the panel.
    ParticleSystem::FreezeAll(pauseObj != nullptr);
}

void GameUIManager::DesPausePanel() {
    if (pausePanel_) pausePanel_->Close();
    // Clearing the flag is what lets the next back key or P press pause again instead of trying to
    // resume.
    pauseObj = nullptr;
    ParticleSystem::FreezeAll(false);
}

void GameUIManager::OnDestroy() {
    ParticleSystem::FreezeAll(false);  // the next scene's dust drifts again
}

void GameUIManager::OnApplicationPause(bool paused) {
    // As a phone pauses its game on suspend: the player comes back to the pause panel. The
    // pause button's first seconds do not count here; only a running game pauses.
    GameManager* gm = GameManager::Ins();
    // A suspend during an open pause does not open a second panel. Coming back to the app does
    // nothing here, so the game waits until the player continues from the panel.
    if (!paused || pauseObj || !gm || gm->gameState() != GameState::Playing) return;
    gm->PauseGame();
    InitPausePanel();
}

void GameUIManager::GoOnGame(GameObject*) {
    if (GameManager* gm = GameManager::Ins()) gm->GoOnGame();
    DesPausePanel();
}

void GameUIManager::RestartGame(GameObject*) {
    // A restart plays the same level again: the lobby's start panel reopens with it selected.
    KeyValueStore::Ins().SetString(kNextOrRiveKey, "rive");
    // These two values reach the lobby only from a numbered level; in the other modes BackLobby
    // replaces them with -1 and 0.
    Data().GameCallBackPara = Data().LevelDataIns.m_Level;
    Data().GameStatusCallBackPara = -1;
    BackLobby();
}

void GameUIManager::BackLobby() {
    // Endless and daily runs have no numbered level to reopen, so they store the same pair as the
    // quit button, whatever the caller set before.
    if (Data().gameModel != GameModel::CheckPoint) {
        Data().GameCallBackPara = -1;
        Data().GameStatusCallBackPara = 0;
    }
    // The scene is loaded only once the screen is covered. Without a cover image a one-second
    // timer takes the fade's place, so leaving takes the same time either way.
    auto leave = [] { Engine::Ins().scenes().LoadScene(kLobbyScene); };
    Tween* fade = nullptr;
    if (ProgressImage) {
        ProgressImage->gameObject->SetActive(true);
        fade = FadeImage(ProgressImage, 1, 1.0f);
    }
    if (fade)
        fade->OnComplete(leave);
    else
        Invoke("BackLobbyScene", 1.0f, leave);
}

void GameUIManager::SetBGMVolume() {
    if (!BGMAudioSource) return;
    // As with the effects, 0 means on. Checking isPlaying first keeps music that is already
    // running from being started again.
    if (Data().SoundBGMSwitch() != 0)
        BGMAudioSource->Stop();
    else if (!BGMAudioSource->isPlaying())
        BGMAudioSource->Play();
}

void GameUIManager::PlayBTNSound() {
    if (SoundManager* sound = SoundManager::Ins()) sound->PlayBtnSound();
}

void GameUIManager::ShowLog(const std::string& text) {
    // Stored before the panel check, so the last message can be read even without a panel. Unlike
    // the toast of ShowLog2, this message has no timer and stays until it is closed.
    lastLog = text;
    if (!ShowLogPanel) return;
    ShowLogPanel->localPosition = {0, 600, 0};
    Tweens::MoveY(ShowLogPanel, 0, 0.2f);
    ShowLogPanel->gameObject->SetActive(true);
    SetText(Textlog, text);
}

void GameUIManager::LevelCannotStart(const std::string& text) {
    ShowLog(text);
    // The delay leaves the message readable for 2.5 seconds; BackLobby then adds its own second of
    // fading.
    Invoke("LevelCannotStart", 2.5f, [this] { BackLobby(); });
}

void GameUIManager::OnClickLogPanelCloseFun() {
    if (ShowLogPanel) ShowLogPanel->gameObject->SetActive(false);
}

void GameUIManager::ShowLog2(const std::string& text) {
    lastLog2 = text;
    if (ShowLogPanel2) {
        ShowLogPanel2->localPosition = {0, 600, 0};
        Tweens::MoveY(ShowLogPanel2, 0, 0.2f);
        ShowLogPanel2->gameObject->SetActive(true);
    }
    SetText(Textlog2, text);
    // Drops the hide still pending from an earlier toast. Without this, a toast shown 0.8 s after
    // another would vanish after only 0.2 s.
    CancelInvoke("HideLog");
    Invoke("HideLog", 1.0f, [this] { HideLog(); });
}

void GameUIManager::HideLog() {
    if (ShowLogPanel2) ShowLogPanel2->gameObject->SetActive(false);
}

void GameUIManager::Invoke_SetCanOnClick() {
    CanOnClickStopBtn = true;
}

// --- End-of-run panels --------------------------------------------------------------------

void GameUIManager::GameUISucceed(int totalScore, int starNum, int gold) {
    Log::Info("胜利 面板 ...");
    // The panel has to be open before the stars, the record mark and the figures are written into
    // it.
    InitGameOver(true);
    PassLevelStarCount(starNum);
    const int level = Data().LevelDataIns.m_ShowLevelID();
    int best = Data().GetPassScore(level);
    // Only a higher score is a record; a tie is not. With 800 stored, a run of 950 is saved and
    // the page shows 950 both as this score and as the best.
    if (best < totalScore) {
        Data().SetPassScore(level, totalScore);
        if (resultPanel_) resultPanel_->ShowRecordBest();
        best = totalScore;
    }
    SetScore(totalScore, best, gold);
    // The win page runs as a routine, so the reports below go out without waiting for it to
    // finish.
    if (resultPanel_) StartRoutine(resultPanel_->ShowWinPage(totalScore, starNum, gold));
    if (ServicesBridge* analytics = LevelAnalytics()) {
        analytics->LevelFinished(level);
        analytics->LevelStars(level, starNum);
    }
}

void GameUIManager::GameUIFailed() {
    Log::Info("失败 面板 ...");
    InitGameOver(false);
}

void GameUIManager::InitGameOver(bool isSucceed) {
    // An earlier result panel is closed first, which also resets filedTrans and openedPanel before
    // the new ones are set.
    DesGameOverPanel();
    if (!resultPanel_) return;
    resultPanel_->Open(isSucceed);
    filedTrans = resultPanel_->RevivePage();

    if (!isSucceed) {
        // The flag is set when the offer is made, not when it is accepted, so a second failure
        // goes straight to the failure page.
        if (_isRevived) {
            ShowGameFailedPanel();
            return;
        }
        // One revive offer per run.
        _isRevived = true;
        openedPanel = "revive";
        // GameFailed is not called at this point: the run is only declared lost if the player
        // closes the offer.
        resultPanel_->ShowRevivePage();
        return;
    }

    openedPanel = "succeed";
    if (SoundManager* sound = SoundManager::Ins()) sound->PlayWinSound();
    resultPanel_->ArmSucceedPage();
}

void GameUIManager::PlayEffect(const AudioClipPtr& clip) {
    if (clip && EffAudioSource && SoundEffectsOn()) EffAudioSource->PlayOneShot(clip);
}

void GameUIManager::PassLevelStarCount(int count) {
    if (resultPanel_) resultPanel_->ShowStars(count);
}

void GameUIManager::SetScore(int benCi, int zuiGao, int jinbi) {
    if (resultPanel_) resultPanel_->SetScore(benCi, zuiGao, jinbi);
}

// Declares the run lost, either after the revive offer was closed or on a failure once that offer
// is used up. GameManager is told even when there is no panel to show.
void GameUIManager::ShowGameFailedPanel() {
    openedPanel = "failed";
    if (GameManager* gm = GameManager::Ins()) gm->GameFailed();
    if (ServicesBridge* analytics = LevelAnalytics())
        analytics->LevelFailed(Data().LevelDataIns.m_ShowLevelID());
    if (SoundManager* sound = SoundManager::Ins()) sound->PlayLoseSound();
    if (!resultPanel_) return;
    resultPanel_->ShowFailPage(
        ScoreText ? ScoreText->text : std::to_string(displayedScore),
        std::to_string(Data().GetPassScore(Data().LevelDataIns.m_ShowLevelID())));
}

void GameUIManager::ReviveGame(GameObject* go) {
    ReviveGameByName(go ? go->name : "");
}

// Turns the pressed button's name into paying diamonds, watching a video or giving up. An unknown
// name only plays the click.
void GameUIManager::ReviveGameByName(const std::string& name) {
    Log::Info("复活...复活复活复活复活 .....");
    PlayBTNSound();
    GameManager* gm = GameManager::Ins();
    if (name == GameOverPanelWidgets::RevivePage::kDiamondName) {
        const int cost = gm ? gm->ReviveDiamondCount : 30;
        // The balance is checked before anything is taken, so it cannot go negative: 45 diamonds
        // at a cost of 30 leave 15, and 29 leave the offer unpaid.
        if (PlayerAssets::UserDiamondCount() < cost) {
            // The offer stays open: the player may still watch the video instead.
            ShowLog2(kNoDiamondsToast);
            return;
        }
        PlayerAssets::SetUserDiamondCount(PlayerAssets::UserDiamondCount() - cost);
        DesGameOverPanel();
        if (gm) gm->GameRevive();
    } else if (name == GameOverPanelWidgets::RevivePage::kAdvertName) {
        // The offer stays open until the host reports the watched video.
        ServicesBridge* services = ServicesBridge::Current();
        if (!services) return;
        services->ShowRewardedVideo([this] {
            // The video may end long after the press. If the offer was closed meanwhile, reviving
            // would bring back a run already declared lost, so the offer is checked and
            // GameManager looked up again at this moment.
            if (!ReviveOfferOpen()) return;
            DesGameOverPanel();
            if (GameManager* manager = GameManager::Ins()) manager->GameRevive();
        });
    } else if (name == GameOverPanelWidgets::RevivePage::kCloseName) {
        ShowGameFailedPanel();
    }
}

void GameUIManager::BackLobby(GameObject* go) {
    BackLobbyByName(go ? go->name : "");
}

// Stores what the lobby should open and then leaves. From level 7, "next" stores 8, "rive" stores
// 7 and "quit" stores -1; any other name just closes the panel and stays in this scene.
void GameUIManager::BackLobbyByName(const std::string& name) {
    PlayBTNSound();
    Log::Info("todo 带参数返回到大厅..." + name);
    KeyValueStore& store = KeyValueStore::Ins();
    const int level = Data().LevelDataIns.m_Level;
    if (name == "next") {
        Data().GameCallBackPara = level + 1;
        store.SetString(kNextOrRiveKey, "next");
    } else if (name == "quit") {
        Data().GameStatusCallBackPara = 0;
        Data().GameCallBackPara = -1;
        store.SetString(kNextOrRiveKey, "quit");
    } else if (name == "rive") {
        Data().GameCallBackPara = level;
        store.SetString(kNextOrRiveKey, "rive");
    } else {
        DesGameOverPanel();
        return;
    }
    // Called after the values are stored, because it may overwrite them outside numbered levels.
    // The panel can close at once, since the fade does not run on it.
    BackLobby();
    DesGameOverPanel();
}

void GameUIManager::DesGameOverPanel() {
    // openedPanel is cleared only if a result panel was really closed, so a name set for another
    // end panel survives this call.
    if (GameObject* panel = resultPanel_ ? resultPanel_->Close() : nullptr) {
        openedPanel.clear();
        // A watch button of that panel is gone with it.
        if (watchVideo_) watchVideo_->ForgetUnder(panel);
    }
    filedTrans = nullptr;
}

bool GameUIManager::ReviveOfferOpen() const {
    return resultPanel_ && resultPanel_->ReviveOfferOpen();
}

void GameUIManager::SuccessByEveryDay() {
    openedPanel = "everyday";
    // The reward is added on each call, with or without a panel, so a won challenge must lead here
    // once.
    PlayerAssets::SetUserDiamondCount(PlayerAssets::UserDiamondCount() + kEveryDayDiamonds);
    if (gameEndPanel_)
        gameEndPanel_->ShowEveryDayWin(Data().GetTitleByEveryDay(), kEveryDayDiamonds);
}

void GameUIManager::FailByModel(bool isEveryDay) {
    openedPanel = "fail_model";
    if (gameEndPanel_) gameEndPanel_->ShowFailed(isEveryDay, Data().GetTitleByEveryDay());
}

void GameUIManager::SuccessByEndLess(int totalScore) {
    openedPanel = "endless";
    int best = Data().HighestScoreByEndLess();
    // Compared before the new score is stored, because the panel needs to know whether the old
    // best was beaten.
    const bool record = best < totalScore;
    if (record) {
        Data().SetHighestScoreByEndLess(totalScore);
        best = totalScore;
    }
    const int tier = Data().DifficultyEndLess();
    // The limit itself does not count: 3000 points earn nothing, 3001 earn the tier's award.
    if (totalScore > kEndLessAwardScore) {
        // Tier rewards: 1 an extra-life prop, 2 a meteor skill, 3 gold, 4 and 5 diamonds.
        switch (tier) {
            case 0:
                Data().SetPropSkillCountArr(kSkillSlotBack, 1);
                break;
            case 1:
                Data().SetPropSkillCountArr(0, 1);
                break;
            case 2:
                Data().SetPropSkillCountArr(kSkillSlotMeteor, 1);
                break;
            case 3:
                PlayerAssets::SetUserGlodCount(PlayerAssets::UserGlodCount() + 2500);
                break;
            case 4:
                PlayerAssets::SetUserDiamondCount(PlayerAssets::UserDiamondCount() + 25);
                break;
            case 5:
                // The top tier pays more than the one below it.
                PlayerAssets::SetUserDiamondCount(PlayerAssets::UserDiamondCount() + 50);
                break;
            default:
                break;
        }
        // A prize may have changed the stored skill counts, so the HUD's copy is read again and
        // the buttons redrawn.
        const std::vector<int> counts = Data().GetPropSkillCountArr();
        SkillCountArr = {counts[kSkillSlotBack], counts[kSkillSlotMeteor]};
        SetPropCountText();
    }
    // Record and award are already stored here, so a missing panel costs the player only the
    // display.
    if (!gameEndPanel_) return;
    const bool awarded = totalScore > kEndLessAwardScore;
    // The last value is the award's index, one below the tier: an awarded tier 3 passes 2. A run
    // without an award passes -1.
    gameEndPanel_->ShowEndLess({totalScore, best, record, awarded ? tier - 1 : -1});
}

void GameUIManager::ArmWatchButton(Transform* button) {
    if (watchVideo_) watchVideo_->Arm(button);
}

void GameUIManager::OnClickWatchAds(GameObject* button) {
    if (watchVideo_) watchVideo_->Press(button);
}

// --- Share and platform-video rewards -----------------------------------------------------

void GameUIManager::sharedPlayergame() {
    // The revive is given only from the share's callback; without services the press does nothing.
    if (ServicesBridge* services = ServicesBridge::Current())
        services->Share([this] { InvokePlayergame(); });
}

void GameUIManager::InvokePlayergame() {
    DesGameOverPanel();
    if (GameManager* gm = GameManager::Ins()) gm->GameRevive();
}

void GameUIManager::SetGoldOffer(const std::string& picture, const std::string& caption) {
    if (resultPanel_) resultPanel_->SetGoldOffer(picture, caption);
}

void GameUIManager::sharedGoldCount() {
    if (ServicesBridge* services = ServicesBridge::Current())
        services->Share([this] {
            // After a share the offer turns into a video, and VideoGoldCount turns it back into a
            // share, so the two ways alternate. IsVideoBtn records which one is on show.
            SetGoldOffer("视频", "看视频可额外获得1500金币");
            IsVideoBtn = true;
            InvokesharedGoldCount();
        });
}

void GameUIManager::VideoGoldCount() {
    if (ServicesBridge* services = ServicesBridge::Current())
        services->ShowPlatformVideo("结算", [this] {
            SetGoldOffer("分享", "分享可额外获得1500金币");
            IsVideoBtn = false;
            InvokesharedGoldCount();
        });
}

// The common payout for the watch button, the share and the platform video. It has no guard
// against repeats, so a caller must reach it once per earned reward.
void GameUIManager::InvokesharedGoldCount() {
    ShowLog(kGoldToast);
    PlayerAssets::SetUserGlodCount(PlayerAssets::UserGlodCount() + kWatchAdsGold);
}

std::string GameUIManager::OpenPanelName() const {
    // An open pause panel hides the name of an end panel; an empty answer means neither is
    // recorded.
    return pauseObj ? "pause" : openedPanel;
}

ServicesBridge* GameUIManager::LevelAnalytics() const {
    // Null stands both for a mode that is not reported and for absent services, so callers need
    // just one test.
    return Data().gameModel == GameModel::CheckPoint ? ServicesBridge::Current() : nullptr;
}

}  // namespace lp
