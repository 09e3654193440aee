#pragma once
// The controller of the lobby scene: it lays out the screen, shows the purse and the stars,
// runs the map carousel (five maps of fifteen levels), applies the once-a-day reset, reopens
// the level start panel when the player comes back from a game, owns the bottom bar's five
// tabs, the three mode buttons, the pop-up layer every lobby panel is loaded into, the toast
// and the lobby's sounds, and it is the one place that loads the game scene.
//
// Widget references are scene-set (scenes/LobbyScene.cpp builds them); each may be missing in
// a test scene, in which case only the controller's own state changes.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace lp {

class AudioSource;
class Button;
class CanvasScaler;
class Image;
class RectTransform;
class Text;

class LobbyUIManager : public Singleton<LobbyUIManager> {
public:
    static constexpr const char* kGameSceneName = "Scenes/GameScene";
    static constexpr const char* kShoppingPanelPath = "Prefabs/PopPrefabs/ShoppingPanel";
    static constexpr const char* kSigninWeekPanelPath = "Prefabs/PopPrefabs/SigninWeekPanel";
    static constexpr const char* kTurnTablePanelPath = "Prefabs/PopPrefabs/TurnTablePanel";
    static constexpr const char* kUpgradePanelPath = "Prefabs/PopPrefabs/UpgradePanel";
    static constexpr const char* kSettingPanelPath = "Prefabs/PopPrefabs/SettingPanel";
    static constexpr const char* kStartGamePanelPath = "Prefabs/PopPrefabs/StartGamePanel";
    static constexpr const char* kGoodReputationPanelPath =
        "Prefabs/PopPrefabs/GoodReputationPanel";
    static constexpr const char* kPropShuoMingPath = "Prefabs/PopPrefabs/PropShuoMing";
    /// Stored map page shown last, 0..4.
    static constexpr const char* kMapIndexKey = "mapindex";
    /// Seconds between two openings of the lobby interstitial gate when no online value says.
    static constexpr int kDefaultPlaqueSeconds = 60;
    /// Distance of two map pages along x.
    static constexpr float kMapPageSpacing = 620;
    static constexpr int kMapCount = 5;
    static constexpr int kLevelsPerMap = 15;

    // --- Scene references ---
    CanvasScaler* mainCanvasScaler = nullptr;
    GameObject* RecruitGameUI = nullptr;
    RectTransform* TopUIRect = nullptr;
    Text* DiamondText = nullptr;
    Text* GlodText = nullptr;
    /// Star total; its parent is the star badge.
    Text* Starext = nullptr;
    Transform* PopPanelTrans = nullptr;
    Image* ProGressImg = nullptr;
    Button* BuyDismond = nullptr;
    Button* AddKTValue = nullptr;
    Button* SetBtn = nullptr;
    Button* SignIn = nullptr;  ///< child 2 its red point
    Button* Turntable = nullptr;
    Button* GameBtn = nullptr;
    Button* UpSkill = nullptr;
    Button* StoreBtn = nullptr;
    Transform* SelectJianTouTrans = nullptr;
    /// The toast; holds one text.
    Transform* ShowLogPanel = nullptr;
    AudioSource* BGMAudioSource = nullptr;
    AudioSource* CoinAudioSource = nullptr;
    Button* StartGameBtn = nullptr;
    /// Previous map (0), next map (1).
    std::array<Button*, 2> SelectMapBtns{};
    /// One child per map page, pages kMapPageSpacing apart.
    Transform* MapParentTrans = nullptr;
    Button* EveryDayBtn = nullptr;
    Button* EndLessBtn = nullptr;
    Button* CheckPointBtn = nullptr;
    Button* Checkoppo_more = nullptr;
    /// The name of the map on screen (a caption over the carousel).
    Text* MapNameText = nullptr;

    // --- Build settings of the platform bridge, set by the scene ---
    /// The store channel with a more-games page: its button shows.
    bool moreGamesChannel = false;
    /// A debug build: the shop adds 10000 diamonds each time it opens.
    bool debugDiamonds = false;
    /// Opens the channel's more-games page.
    std::function<void()> openMoreGames;

    // --- Own state ---
    /// The tab buttons' rectangles, in tab order: image the tab's background, child 0 its icon.
    std::vector<RectTransform*> DownBtnRectBgs;
    /// Set by the lucky wheel while a draw runs or its award shows.
    bool IsLuckyPlaying = false;
    /// Set for 0.24 s while open pop-ups close.
    bool IsOnclickDownBtn = false;
    int seleceMapIndex = 0;
    int seleceMapLock = 0;

    // --- What the tests and the automation read ---
    /// Stars and passed levels per map page, the star total and its capacity.
    std::array<int, kMapCount> mapStars{};
    std::array<int, kMapCount> mapPassed{};
    int totalStars = 0;
    int starCapacity = 0;
    /// The pop-up template asked for last, and the entry call made on it.
    std::string lastPanelPath;
    std::string lastPanelEntry;
    /// The last toast text.
    std::string lastLog;
    /// The active bottom tab (-1 none).
    int activeTab = 2;

    void Start() override;

    void UpdatePlayerAssetText();
    void DailyFirstTime();
    void SetShowRedPoint(bool isShow);
    void ShowKTValuePanel();
    void ShowStorePanel(int index);
    void ShowSettingPanel();
    void ShowSignInPanel();
    void ShowTurntablePanel();
    void ShowUpSkillPanel();
    void ShowSMPanel();
    void ShowGoodReputation();
    void StartLevelPanelPropCount();
    void StartGameByCheckPoint();
    /// A tap on level `level`'s stop on the map: its start panel opens with it chosen; a locked
    /// level only says so.
    void StartGameByLevelStop(int level);
    void ShowStartGame(bool isGameBcak);
    void SelectMapBtn(int index);
    void guiwei();
    void ShowGamePanel();
    void HideGamePanel();
    void ShowGameByCheckPoint();
    void StartGameByEveryDay();
    void StartGameByEndLess();
    void LoadGameScene(bool isFree);
    void ShowDownBtnBg(int index);
    void DisplayPanel();
    void InvokeOnclickDownBtn();
    void ShowLog(const std::string& context);
    void HideLog();
    void SetBGMVolume();
    void PlayBTNSound();
    void PlayCoinSound();
    void ShowPlaqueAd();
    void ToandroidOppo();
    void CheckButton() {}

    /// The map's name: 0 "上古遗迹" .. 4 "沼泽森林", "" for any other index.
    static std::string MapName(int mapIndex);
    /// Whether today's daily challenge is won (nothing may start it again today).
    static bool EveryDayFinishedToday();

private:
    void LayOutScreen();
    void WireButtons();
    void ComputeMapStatistics(const std::vector<int>& pass);
    void PaintMapPages(const std::vector<int>& pass);
    void ReturnFromGame();
    /// Seconds between two openings of the interstitial gate: the online value, else 60.
    int PlaqueInterval() const;
    /// Either guard flag is set: bottom-bar actions are ignored.
    bool Guarded() const { return IsLuckyPlaying || IsOnclickDownBtn; }
    /// Empties the pool and loads a pop-up template into the pop-up layer; null (logged, and
    /// a toast) when the template is not there.
    GameObject* LoadPopPanel(const std::string& path, const std::string& entry);
    /// Spends the chosen pre-game props of the selection: the game really starts now.
    void SpendChosenProps();
    void ShowModeButtons(bool everyDay, bool endLess, bool checkPoint);
    void ShowStarBadge(bool shown);

    /// A start was accepted and the game scene is loading: further starts are ignored.
    bool startingGame_ = false;
    /// Where the toast rests (world), taken when it first shows.
    Vec3 toastRest_;
    bool toastPlaced_ = false;
};

}  // namespace lp
