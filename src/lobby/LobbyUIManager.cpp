/*
 * Runs the lobby scene: the map carousel, the tab bar, the pop-up panels and the step into a game.
 * Start derives the stars and the open map from the pass array, then paints the pages and handles
 * a return from a game. The tab panels share one path: ShowDownBtnBg retires what is open through
 * DisplayPanel, LoadPopPanel puts the new template on the pop-up layer, and the panel's own Create
 * method fills it. seleceMapIndex is the page shown, seleceMapLock the furthest open one.
 * LoadGameScene charges stamina and props before it leaves the scene.
 */
#include "lobby/LobbyUIManager.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/AppServices.h"
#include "core/AudioSource.h"
#include "core/Button.h"
#include "core/CanvasScaler.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/Image.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/RectTransform.h"
#include "core/Resources.h"
#include "core/SceneManager.h"
#include "core/Text.h"
#include "core/Tween.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "foundation/PlayerAssets.h"
#include "foundation/PlayerKey.h"
#include "foundation/PoolManager.h"
#include "foundation/SoundManager.h"
#include "foundation/TimerTools.h"
#include "lobby/AmusementModelPanel.h"
#include "lobby/GoodReputationPanel.h"
#include "lobby/MapPageLayout.h"
#include "lobby/PhysicalValuesPanel.h"
#include "lobby/RotaryTablePanel.h"
#include "lobby/SettingPanel.h"
#include "lobby/ShoppingPanel.h"
#include "lobby/SigninWeekPanel.h"
#include "lobby/StartingLevelPanel.h"
#include "lobby/UpgradePanel.h"

namespace lp {

namespace {

constexpr float kCloseSeconds = 0.2f;
// Slightly longer than kCloseSeconds, so IsOnclickDownBtn drops after the closing panels have
// finished shrinking.
constexpr float kCloseGuardSeconds = 0.24f;
constexpr float kTabSeconds = 0.2f;
constexpr float kCarouselSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kToastSeconds = 1.0f;
constexpr float kToastDrop = 600;
constexpr float kSheetDrop = 1000;
// The widths keep the row of five tabs at 700 in both states: four of 130 plus a chosen one of
// 180, or five of 140 when none is chosen.
constexpr Vec2 kTabSize{130, 139};
constexpr Vec2 kTabSizeNoneChosen{140, 139};
constexpr Vec2 kTabSizeChosen{180, 139};
constexpr Color kLockedTint = Color::Rgb(150, 150, 150, 255);

GameData& Data() {
    return *GameData::Ins();
}
KeyValueStore& Store() {
    return KeyValueStore::Ins();
}

/// A whole decimal number, nothing else; nothing when the text is not one.
template <class Int>
std::optional<Int> ParseWhole(const std::string& text) {
    Int value{};
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that does not fit, so "30s" leaves at short of end
    // and is refused. A number too large for Int comes back as an error, and empty text gives
    // nothing too.
    auto [at, err] = std::from_chars(text.data(), end, value);
    if (err != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

void SetInteractable(Button* b, bool on) {
    if (b) b->interactable = on;
}
void SetShown(Button* b, bool on) {
    if (b) b->gameObject->SetActive(on);
}
void Bind(Button* b, std::function<void()> fn) {
    if (!b) return;
    // A button carries one action here: binding it again replaces the old handler instead of
    // stacking a second one.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(fn));
}

}  // namespace

std::string LobbyUIManager::MapName(int mapIndex) {
    static const char* const kNames[] = {"上古遗迹", "沙漠迷城", "冰原高地", "熔岩峡谷",
                                         "沼泽森林"};
    // An index outside the maps gives an empty name. The table has five names, so kMapCount must
    // not grow past it.
    return mapIndex >= 0 && mapIndex < kMapCount ? kNames[mapIndex] : "";
}

bool LobbyUIManager::EveryDayFinishedToday() {
    // -1 is the count's marker for a finished challenge; DailyFirstTime puts it back to 0 on a new
    // day.
    return Data().ChallengesNumber() == -1;
}

// --- Start sequence --------------------------------------------------------------------------

void LobbyUIManager::Start() {
    LayOutScreen();
    // Clamped because the stored index is used for page positions and names, and a stale value
    // could lie outside the maps.
    seleceMapIndex = std::clamp(Store().GetInt(kMapIndexKey, 0), 0, kMapCount - 1);
    AppServices::Ins().SetTargetFrameRate(60);
    const std::vector<int> pass = Data().GetPassLevelArr();
    WireButtons();
    if (moreGamesChannel && Checkoppo_more) {
        Checkoppo_more->gameObject->SetActive(true);
        Bind(Checkoppo_more, [this] { ToandroidOppo(); });
    }
    // Has to come before PaintMapPages, guiwei and ReturnFromGame, which all read the
    // seleceMapLock worked out here.
    ComputeMapStatistics(pass);
    PaintMapPages(pass);
    guiwei();
    UpdatePlayerAssetText();
    DailyFirstTime();
    ReturnFromGame();
    // The game left through a fade to black; the lobby comes up out of it.
    if (ProGressImg) {
        ProGressImg->color.a = 1;
        Tweens::Fade(ProGressImg, 0, 0.4f);
    }
}

void LobbyUIManager::LayOutScreen() {
    float match = 0, offset = 35;
    switch (CommandMethod::GetIphoneDevice()) {
        case 1:
            offset = 90;
            break;
        case 2:
            match = 1;
            break;
        default:
            break;
    }
    if (mainCanvasScaler) mainCanvasScaler->matchWidthOrHeight = match;
    // Device code 1 places the bar at -90; the other codes leave it at -35, and code 2 changes the
    // scaler match instead.
    if (TopUIRect) TopUIRect->SetAnchoredPosition({0, -offset});
}

void LobbyUIManager::WireButtons() {
    Bind(BuyDismond, [this] { ShowStorePanel(1); });
    Bind(SetBtn, [this] { ShowSettingPanel(); });
    Bind(AddKTValue, [this] { ShowKTValuePanel(); });
    Bind(SignIn, [this] { ShowSignInPanel(); });
    Bind(Turntable, [this] { ShowTurntablePanel(); });
    Bind(UpSkill, [this] { ShowUpSkillPanel(); });
    Bind(GameBtn, [this] { ShowGameByCheckPoint(); });
    Bind(StoreBtn, [this] { ShowStorePanel(0); });
    // The order of this list is the tab index ShowDownBtnBg takes: 0 sign-in, 1 turntable, 2 game,
    // 3 upgrade, 4 store. A missing tab is kept as null so that the later ones do not move up.
    DownBtnRectBgs.clear();
    for (Button* tab : {SignIn, Turntable, GameBtn, UpSkill, StoreBtn})
        DownBtnRectBgs.push_back(tab ? tab->transform->rect() : nullptr);

    Bind(CheckPointBtn, [this] { ShowGameByCheckPoint(); });
    Bind(EveryDayBtn, [this] { StartGameByEveryDay(); });
    Bind(EndLessBtn, [this] { StartGameByEndLess(); });
    // The lobby comes up on the map, and this button leads back to the map from a mode page.
    SetShown(CheckPointBtn, false);

    Bind(SelectMapBtns[0], [this] { SelectMapBtn(-1); });
    Bind(SelectMapBtns[1], [this] { SelectMapBtn(1); });
    // Holds until guiwei sets both arrows from the page shown.
    SetInteractable(SelectMapBtns[0], false);
    Bind(StartGameBtn, [this] { StartGameByCheckPoint(); });
    if (MapParentTrans)
        for (int k = 0; k < MapParentTrans->childCount() && k < kMapCount; ++k) {
            Transform* stops = MapParentTrans->GetChild(k)->GetChild(MapPageLayout::kStops);
            for (int i = 0; stops && i < stops->childCount(); ++i) {
                // Levels count from 1 across all maps. With 15 levels a map, the third stop of the
                // second page (k 1, i 2) is level 18. It is captured by value, since the loop
                // variables are gone when the click comes.
                const int level = k * kLevelsPerMap + i + 1;
                Bind(stops->GetChild(i)->gameObject->GetComponent<Button>(),
                     [this, level] { StartGameByLevelStop(level); });
            }
        }
}

void LobbyUIManager::ComputeMapStatistics(const std::vector<int>& pass) {
    // The totals are added up from zero, so the method can be run again without counting stars
    // twice.
    mapStars.fill(0);
    mapPassed.fill(0);
    totalStars = starCapacity = 0;
    seleceMapLock = 0;
    bool frontierFound = false;
    int lastPassed = -1;
    const int count = std::min(static_cast<int>(pass.size()), GameData::LevelCount);
    for (int i = 0; i < count; ++i) {
        // Levels past the last full map are counted on the last page, which keeps the index inside
        // the arrays.
        const int m = std::min(i / kLevelsPerMap, kMapCount - 1);
        if (pass[i] > 0) {
            mapPassed[m] += 1;
            mapStars[m] += pass[i];
            totalStars += pass[i];
            // The capacity grows with passed levels alone: three levels passed with 3, 2 and 1
            // stars read "6/9".
            starCapacity += 3;
            lastPassed = i;
        } else if (pass[i] == -1) {
            // -1 marks an open level not yet passed. Should there be several, the last one
            // decides; i + 1 turns the array index into a level number.
            seleceMapLock = GameData::GetUnLockMapIndex(i + 1);
            frontierFound = true;
        }
    }
    // With no open level left (every level passed) the map of the level after the last
    // passed one is open, so a finished player keeps every page.
    if (!frontierFound && lastPassed >= 0)
        seleceMapLock = GameData::GetUnLockMapIndex(lastPassed + 2);
    if (Starext) Starext->text = std::to_string(totalStars) + "/" + std::to_string(starCapacity);
}

void LobbyUIManager::PaintMapPages(const std::vector<int>& pass) {
    if (!MapParentTrans) return;
    for (int k = 0; k < MapParentTrans->childCount(); ++k) {
        Transform* page = MapParentTrans->GetChild(k);
        // Pages up to and including seleceMapLock are open, so with a value of 1 the first two
        // pages are untinted and have no lock.
        const bool locked = k > seleceMapLock;
        if (auto* img = page->gameObject->GetComponent<Image>())
            img->color = locked ? kLockedTint : Color::White();
        if (Transform* info = page->GetChild(MapPageLayout::kInfo)) {
            // mapStars and mapPassed have no entry for pages beyond kMapCount, so such pages keep
            // the text they have.
            if (k < kMapCount) {
                if (Transform* t = info->GetChild(MapPageLayout::kStarText))
                    if (auto* text = t->gameObject->GetComponent<Text>())
                        text->text = std::to_string(mapStars[k]) + "/45";
                if (Transform* t = info->GetChild(MapPageLayout::kPassedText))
                    if (auto* text = t->gameObject->GetComponent<Text>())
                        text->text = std::to_string(mapPassed[k]) + "/15";
            }
        }
        if (Transform* lock = page->GetChild(MapPageLayout::kLock))
            lock->gameObject->SetActive(locked);
        MapPageLayout::PaintLevelStops(page, k, pass);
    }
}

// --- Return from a game ----------------------------------------------------------------------

void LobbyUIManager::ReturnFromGame() {
    // -1 means the lobby was not entered from a game; then just the music is set.
    const int back = Data().GameCallBackPara;
    if (back != -1) {
        // Levels before the last reopen their start panel; 75 and 76 (after the last level)
        // open none.
        if (back >= 1 && back < GameData::LevelCount) {
            const int map = GameData::GetUnLockMapIndex(back);
            // The carousel follows the level just played, but not onto a locked page. The new
            // index is stored and guiwei moves the page before the start panel opens over it.
            if (map != seleceMapIndex && map <= seleceMapLock) {
                seleceMapIndex = map;
                Store().SetInt(kMapIndexKey, seleceMapIndex);
                guiwei();
            }
            ShowStartGame(true);
        }
        ShowPlaqueAd();
    }
    SetBGMVolume();
}

int LobbyUIManager::PlaqueInterval() const {
    const auto& params = Data().OnLineParam;
    auto it = params.find("LobbyPlaqueTime");
    // A missing parameter quietly gives the default, while one that is not a whole number is
    // logged first.
    if (it == params.end()) return kDefaultPlaqueSeconds;
    if (auto seconds = ParseWhole<int>(it->second)) return *seconds;
    Log::Error("在线参数 LobbyPlaqueTime 不是整数：" + it->second + "，使用默认值 " +
               std::to_string(kDefaultPlaqueSeconds));
    return kDefaultPlaqueSeconds;
}

void LobbyUIManager::ShowPlaqueAd() {
    const std::string key = KeyName(PlayerKey::LobbyPlaqueTime);
    const int64_t now = TimerTools::GetNowTime();
    if (Store().HasKey(key)) {
        // A stored time that is not a number counts as none.
        if (auto last = ParseWhole<int64_t>(Store().GetString(key))) {
            // Returning here leaves the stored time alone, so the interval runs from the last
            // accepted call. With an interval of 60, a call after 45 seconds changes nothing, and
            // one after 60 stores the new time.
            if (TimerTools::GetSecondInterval(now, *last) < PlaqueInterval()) return;
        }
    }
    Store().SetString(key, std::to_string(now));
}

// --- Daily reset, purse, red point -----------------------------------------------------------

void LobbyUIManager::DailyFirstTime() {
    const std::string today = Clock::TodayShortDate();
    const std::string loginKey = KeyName(PlayerKey::LoginTimeByDay);
    // The dates are compared as text for equality, so any change of date starts a new day, not
    // just a later one.
    if (!Store().HasKey(loginKey) || Store().GetString(loginKey) != today) {
        Store().SetString(loginKey, today);
        Data().SetChallengesNumber(0);
        Data().SetChallengesNumberByEndLess(0);
        const int goal = Random::Range(0, 5);
        Data().SetEveryDayByModel(goal);
        // Goals run from 0 to 4, and goal 4 alone needs a colour, drawn from 0 to 5.
        if (goal == 4) Data().SetEveryDayByColor(Random::Range(0, 6));
    }
    const std::string signKey = KeyName(PlayerKey::SigninLastCheckTime);
    // This check can turn the point on but not off; hiding it is left to a call of
    // SetShowRedPoint(false).
    if (!Store().HasKey(signKey) || Store().GetString(signKey) != today) SetShowRedPoint(true);
}

void LobbyUIManager::UpdatePlayerAssetText() {
    if (DiamondText) DiamondText->text = std::to_string(PlayerAssets::UserDiamondCount());
    if (GlodText) GlodText->text = std::to_string(PlayerAssets::UserGlodCount());
}

void LobbyUIManager::SetShowRedPoint(bool isShow) {
    if (!SignIn) return;
    // The point is found by position as the third child of the sign-in button, so reordering those
    // children breaks this.
    if (Transform* dot = SignIn->transform->GetChild(2)) dot->gameObject->SetActive(isShow);
}

// --- Pop-up panels ---------------------------------------------------------------------------

GameObject* LobbyUIManager::LoadPopPanel(const std::string& path, const std::string& entry) {
    // Recorded before the checks, so lobby.state reports the request even when the panel cannot be
    // loaded.
    lastPanelPath = path;
    lastPanelEntry = entry;
    PoolManager* pool = PoolManager::Ins();
    if (pool) pool->ClearPool();
    // A missing template, pool or pop-up layer ends in a toast and null, and callers must stop on
    // null.
    if (!Resources::HasTemplate(path) || !pool || !PopPanelTrans) {
        Log::Info("打开面板 " + path + " → " + entry + "（面板尚未接入）");
        ShowLog("即将开放，敬请期待");
        return nullptr;
    }
    return pool->LoadPrefab(PopPanelTrans, path);
}

void LobbyUIManager::ShowKTValuePanel() {
    PlayBTNSound();
    ShowStorePanel(2);
}

void LobbyUIManager::ShowStorePanel(int index) {
    if (debugDiamonds) PlayerAssets::SetUserDiamondCount(PlayerAssets::UserDiamondCount() + 10000);
    UpdatePlayerAssetText();
    if (Guarded()) return;
    PlayBTNSound();
    HideGamePanel();
    // Must come before LoadPopPanel: it runs DisplayPanel, which shrinks and disposes whatever is
    // on the pop-up layer and would take the new panel with it. The other tab panels keep the same
    // order.
    ShowDownBtnBg(4);
    const std::string entry = "CreateShoppingPanel(" + std::to_string(index) + ")";
    if (!LoadPopPanel(kShoppingPanelPath, entry)) return;
    Log::Info(entry);
    if (ShoppingPanel* shop = ShoppingPanel::Ins()) shop->CreateShoppingPanel(index);
}

void LobbyUIManager::ShowSignInPanel() {
    if (Guarded()) return;
    PlayBTNSound();
    HideGamePanel();
    ShowDownBtnBg(0);
    if (!LoadPopPanel(kSigninWeekPanelPath, "CreateSigninPanel()")) return;
    Log::Info("CreateSigninPanel()");
    if (SigninWeekPanel* signIn = SigninWeekPanel::Ins()) signIn->CreateSigninPanel();
}

void LobbyUIManager::ShowTurntablePanel() {
    if (Guarded()) return;
    PlayBTNSound();
    HideGamePanel();
    ShowDownBtnBg(1);
    if (!LoadPopPanel(kTurnTablePanelPath, "CreateTurntablePanel()")) return;
    Log::Info("CreateTurntablePanel()");
    if (RotaryTablePanel* wheel = RotaryTablePanel::Ins()) wheel->CreateTurntablePanel();
}

void LobbyUIManager::ShowUpSkillPanel() {
    if (Guarded()) return;
    PlayBTNSound();
    HideGamePanel();
    ShowDownBtnBg(3);
    if (!LoadPopPanel(kUpgradePanelPath, "CreateUpgradePanel()")) return;
    Log::Info("CreateUpgradePanel()");
    if (UpgradePanel* upgrade = UpgradePanel::Ins()) upgrade->CreateUpgradePanel();
}

void LobbyUIManager::ShowSettingPanel() {
    PlayBTNSound();
    // Opened without HideGamePanel or ShowDownBtnBg, so the map and the chosen tab stay as they
    // are behind it.
    if (!LoadPopPanel(kSettingPanelPath, "CreateSetPanel()")) return;
    Log::Info("CreateSetPanel()");
    if (SettingPanel* settings = SettingPanel::Ins()) settings->CreateSetPanel();
}

void LobbyUIManager::ShowGoodReputation() {
    // Closes the open pop-ups without touching the tab highlight, and does so before the new panel
    // joins the layer.
    DisplayPanel();
    if (!LoadPopPanel(kGoodReputationPanelPath, "CreateGoodReputationPanel()")) return;
    Log::Info("CreateGoodReputationPanel()");
    if (GoodReputationPanel* rating = GoodReputationPanel::Ins())
        rating->CreateGoodReputationPanel();
}

void LobbyUIManager::ShowSMPanel() {
    PlayBTNSound();
    GameObject* sheet = LoadPopPanel(kPropShuoMingPath, "PropShuoMing");
    if (!sheet) return;
    Transform* body = sheet->transform.GetChild(0);
    if (body) {
        const Vec3 rest = body->localPosition;
        // The sheet starts 1000 above its resting place and drops in, with x and z kept.
        body->localPosition = {rest.x, rest.y + kSheetDrop, rest.z};
        Tweens::MoveY(body, 0, kCloseSeconds);
    }
    if (Transform* close = sheet->transform.Find("Bg/Close"))
        if (auto* b = close->gameObject->GetComponent<Button>())
            Bind(b, [this, sheet] {
                PlayBTNSound();
                if (PoolManager* pool = PoolManager::Ins()) pool->Dispose(sheet);
            });
}

void LobbyUIManager::StartLevelPanelPropCount() {
    StartingLevelPanel* panel = StartingLevelPanel::Ins();
    // The panel object can outlive its showing, so it is refreshed only while it is active in the
    // scene.
    if (panel && panel->gameObject->activeInHierarchy()) panel->GetSetPropCount();
}

void LobbyUIManager::StartGameByCheckPoint() {
    ShowStartGame(false);
}

void LobbyUIManager::StartGameByLevelStop(int level) {
    const std::vector<int> pass = Data().GetPassLevelArr();
    if (level < 1 || level > static_cast<int>(pass.size())) return;
    PlayBTNSound();
    // 0 marks a locked level: the player gets the hint and no panel opens. -1 and star counts
    // pass.
    if (pass[static_cast<size_t>(level - 1)] == 0) {
        ShowLog("通关前一关后解锁");
        return;
    }
    ShowStartGame(false);
    StartingLevelPanel* panel = StartingLevelPanel::Ins();
    // ShowStartGame opened the panel for the page shown. If the level lies on another map, or the
    // panel did not load, there is no matching stop to select.
    if (!panel || panel->selectMapIndex != GameData::GetUnLockMapIndex(level)) return;
    // Turns the level into a place on its own map: with 15 levels a map, level 18 gives 17 % 15,
    // which is 2.
    const int index = (level - 1) % kLevelsPerMap;
    if (index < static_cast<int>(panel->levelNumberTrans.size()))
        panel->SelectLevel(panel->levelNumberTrans[static_cast<size_t>(index)]);
}

void LobbyUIManager::ShowStartGame(bool isGameBcak) {
    GameObject* panel = LoadPopPanel(kStartGamePanelPath, "CreateStartGamePanel");
    if (!panel) return;
    // After a game the map comes from the level just played, not from the carousel, which stays
    // put when that map is locked.
    const int map =
        isGameBcak ? GameData::GetUnLockMapIndex(Data().GameCallBackPara) : seleceMapIndex;
    // Replaces the bare entry name LoadPopPanel recorded, now that the map is known.
    lastPanelEntry = "CreateStartGamePanel(" + std::to_string(map) + ")";
    if (StartingLevelPanel* start = panel->GetComponent<StartingLevelPanel>())
        start->CreateStartGamePanel(map);
    // Can follow the load because HideGamePanel leaves the pop-up layer alone; ShowDownBtnBg in
    // its place would close the new panel.
    HideGamePanel();
}

// --- Tabs and closing ------------------------------------------------------------------------

void LobbyUIManager::DisplayPanel() {
    IsOnclickDownBtn = true;
    if (PopPanelTrans) {
        // A copy of the list, so the loop does not depend on the layer's own children staying
        // unchanged.
        const std::vector<Transform*> open = PopPanelTrans->children();
        for (Transform* child : open) {
            GameObject* go = child->gameObject;
            // Ends a tween still running on the panel, such as its opening, so that it does not
            // work against the shrinking.
            Engine::Ins().tweens().Kill(go);
            Tweens::Scale(child, 0, kCloseSeconds).SetEase(Ease::InFlash).OnComplete([go] {
                if (PoolManager* pool = PoolManager::Ins()) pool->Dispose(go);
            });
        }
    }
    Invoke("InvokeOnclickDownBtn", kCloseGuardSeconds, [this] { InvokeOnclickDownBtn(); });
}

void LobbyUIManager::InvokeOnclickDownBtn() {
    IsOnclickDownBtn = false;
}

void LobbyUIManager::ShowDownBtnBg(int index) {
    // Choosing a tab, or clearing the choice with -1, also closes the open pop-ups.
    DisplayPanel();
    activeTab = index;
    for (RectTransform* tab : DownBtnRectBgs) {
        if (!tab) continue;
        Engine::Ins().tweens().Kill(tab->gameObject);
        tab->sizeDelta = index == -1 ? kTabSizeNoneChosen : kTabSize;
        if (auto* img = tab->gameObject->GetComponent<Image>()) img->color = {1, 1, 1, 0};
        if (Transform* icon = tab->transform->GetChild(0)) {
            // Stops a lift still under way from the previous choice before the icon is put back,
            // or it would go on moving afterwards.
            Engine::Ins().tweens().Kill(icon->gameObject);
            icon->localScale = Vec3::One();
            icon->localPosition = {0, 0, 0};
        }
    }
    // -1 and indices past the last tab end here, with every tab reset and the arrow hidden.
    if (index < 0 || index >= static_cast<int>(DownBtnRectBgs.size())) {
        if (SelectJianTouTrans) SelectJianTouTrans->gameObject->SetActive(false);
        return;
    }
    if (RectTransform* chosen = DownBtnRectBgs[index]) {
        chosen->sizeDelta = kTabSizeChosen;
        if (auto* img = chosen->gameObject->GetComponent<Image>())
            Tweens::Fade(img, 1, kTabSeconds);
        if (Transform* icon = chosen->transform->GetChild(0)) {
            Tweens::LocalMoveY(icon, 10, kTabSeconds);
            Tweens::Scale(icon, 1.2f, kTabSeconds);
        }
    }
    if (SelectJianTouTrans) {
        // Tabs are 135 apart around the middle one: index 0 gives -270, index 2 gives 0 and index
        // 4 gives 270.
        SelectJianTouTrans->localPosition = {135.0f * index - 270, 68, 0};
        SelectJianTouTrans->gameObject->SetActive(true);
    }
}

// --- Map carousel ----------------------------------------------------------------------------

void LobbyUIManager::SelectMapBtn(int index) {
    // Just the sign of index counts, and the page stops at either end instead of wrapping round.
    if (index > 0 && seleceMapIndex < kMapCount - 1) ++seleceMapIndex;
    if (index < 0 && seleceMapIndex > 0) --seleceMapIndex;
    Store().SetInt(kMapIndexKey, seleceMapIndex);
    guiwei();
}

void LobbyUIManager::guiwei() {
    SetInteractable(SelectMapBtns[0], seleceMapIndex != 0);
    SetInteractable(SelectMapBtns[1], seleceMapIndex != kMapCount - 1);
    // Locked pages can be looked at, but the start button is dead on them.
    SetInteractable(StartGameBtn, seleceMapLock >= seleceMapIndex);
    if (MapNameText) MapNameText->text = MapName(seleceMapIndex);
    if (!MapParentTrans) return;
    // The strip moves left as the index grows: page 0 rests at 0 and page 2 at minus two spacings.
    const float x = -kMapPageSpacing * static_cast<float>(seleceMapIndex);
    Transform* maps = MapParentTrans;
    // Quick taps on the arrows would otherwise leave two slides pulling the strip to different
    // pages.
    Engine::Ins().tweens().Kill(maps->gameObject);
    Tweens::LocalMoveX(maps, x, kCarouselSeconds).SetEase(Ease::OutBack).OnComplete([maps, x] {
        maps->localPosition = {x, 0, 0};
    });
}

// --- Map area and modes ----------------------------------------------------------------------

void LobbyUIManager::ShowStarBadge(bool shown) {
    // Switches the parent rather than the text, so whatever surrounds the star count goes with it.
    if (Starext && Starext->transform->parent())
        Starext->transform->parent()->gameObject->SetActive(shown);
}

void LobbyUIManager::ShowModeButtons(bool everyDay, bool endLess, bool checkPoint) {
    SetShown(EveryDayBtn, everyDay);
    SetShown(EndLessBtn, endLess);
    SetShown(CheckPointBtn, checkPoint);
}

void LobbyUIManager::ShowGamePanel() {
    if (RecruitGameUI) RecruitGameUI->SetActive(true);
    // Also closes the open pop-ups through DisplayPanel, which is how panels that call
    // ShowGamePanel get off the screen.
    ShowDownBtnBg(2);
    if (RecruitGameUI && RecruitGameUI->transform.childCount() > 0)
        CommandMethod::OpenPanelAni(RecruitGameUI->transform.GetChild(0), 1000, 0);
    ShowStarBadge(true);
    ShowModeButtons(true, true, false);
}

void LobbyUIManager::HideGamePanel() {
    if (RecruitGameUI) RecruitGameUI->SetActive(false);
    // The mode panel belongs to the scene, not to the pop-up layer, so DisplayPanel does not reach
    // it and it is closed here.
    if (AmusementModelPanel* modes = AmusementModelPanel::Ins()) modes->ClosePanel();
    ShowModeButtons(false, false, false);
    ShowStarBadge(false);
}

void LobbyUIManager::ShowGameByCheckPoint() {
    if (Guarded()) return;
    PlayBTNSound();
    ShowDownBtnBg(2);
    ShowGamePanel();
    // ShowGamePanel leaves the mode panel open, so it has to be closed separately on the way back
    // to the map.
    if (AmusementModelPanel* modes = AmusementModelPanel::Ins()) modes->ClosePanel();
    ShowModeButtons(true, true, false);
}

void LobbyUIManager::StartGameByEveryDay() {
    PlayBTNSound();
    // Comes first because it hides all three mode buttons and starts closing the mode panel. The
    // lines below then show the buttons wanted and reopen the panel, whose ShowAni stops that
    // closing tween. StartGameByEndLess relies on the same order.
    HideGamePanel();
    ShowModeButtons(false, true, true);
    // LoadGameScene reads this later to refuse a daily challenge that is already finished.
    Data().gameModel = GameModel::EveryDay;
    if (AmusementModelPanel* modes = AmusementModelPanel::Ins())
        modes->CreateStartGamePanelByEveryDay();
}

void LobbyUIManager::StartGameByEndLess() {
    PlayBTNSound();
    HideGamePanel();
    ShowModeButtons(true, false, true);
    Data().gameModel = GameModel::EndLess;
    if (AmusementModelPanel* modes = AmusementModelPanel::Ins())
        modes->CreateStartGamePanelByEndLess();
}

// --- Starting a game -------------------------------------------------------------------------

void LobbyUIManager::SpendChosenProps() {
    LevelData& level = Data().LevelDataIns;
    std::vector<int> counts = Data().GetPropSkillCountArr();
    // Pointers into LevelDataIns, so clearing a choice below changes what the game scene will
    // read.
    bool* chosen[3] = {&level.Prop1, &level.Prop2, &level.Prop3};
    for (int i = 0; i < 3; ++i) {
        if (!*chosen[i]) continue;
        // A prop that is no longer owned is not taken into the game.
        if (counts[i] < 1) {
            *chosen[i] = false;
            continue;
        }
        counts[i] -= 1;
    }
    // Written back once after the loop. With counts 1, 0, 4 and all three chosen, 0, 0, 3 is
    // stored and the second choice is dropped.
    Data().SetPropSkillCountArr(counts);
}

void LobbyUIManager::LoadGameScene(bool isFree) {
    // A second click during the fade would otherwise charge stamina and props again.
    if (startingGame_) return;
    // Tested before anything is charged, so a refused start costs nothing.
    if (Data().gameModel == GameModel::EveryDay && EveryDayFinishedToday()) {
        Log::Warning("今日挑战已完成，不能再次开始");
        ShowLog("今日挑战已完成");
        return;
    }
    Data().FreeEnergy = isFree;
    if (!isFree) {
        PhysicalValuesPanel* stamina = PhysicalValuesPanel::Ins();
        // Stamina is charged before the props, so a player short of stamina keeps the props and is
        // sent to the stamina page of the store.
        if (!stamina || !stamina->StartGameExpendKT()) {
            PlayBTNSound();
            ShowStorePanel(2);
            return;
        }
    }
    SpendChosenProps();
    // Set once payment has gone through; a start refused above can be tried again.
    startingGame_ = true;
    auto load = [] { Engine::Ins().scenes().LoadScene(kGameSceneName); };
    // Without the fade image there is nothing to wait for, so the scene is loaded at once instead
    // of when the fade completes.
    if (!ProGressImg) {
        load();
        return;
    }
    Engine::Ins().tweens().Kill(ProGressImg->gameObject);
    ProGressImg->gameObject->SetActive(true);
    Tweens::Fade(ProGressImg, 1, kFadeSeconds).OnComplete(load);
}

// --- Toast and sounds ------------------------------------------------------------------------

void LobbyUIManager::ShowLog(const std::string& context) {
    // Kept even when there is no toast panel, so lobby.state can still report the text.
    lastLog = context;
    if (!ShowLogPanel) return;
    // The resting place is read once, before the first move. Read again during a slide, it would
    // be a point on the way, and later toasts would settle there.
    if (!toastPlaced_) {
        toastRest_ = ShowLogPanel->position();
        toastPlaced_ = true;
    }
    Engine::Ins().tweens().Kill(ShowLogPanel->gameObject);
    // Starts 600 above the resting place, from where the tween brings it down in 0.2 seconds.
    ShowLogPanel->SetPosition({toastRest_.x, toastRest_.y + kToastDrop, toastRest_.z});
    Tweens::MoveY(ShowLogPanel, toastRest_.y, kCloseSeconds);
    ShowLogPanel->gameObject->SetActive(true);
    if (Text* text = ShowLogPanel->gameObject->GetComponentInChildren<Text>(true))
        text->text = context;
    // A second toast gets its own full second.
    CancelInvoke("HideLog");
    Invoke("HideLog", kToastSeconds, [this] { HideLog(); });
}

void LobbyUIManager::HideLog() {
    if (ShowLogPanel) ShowLogPanel->gameObject->SetActive(false);
}

void LobbyUIManager::SetBGMVolume() {
    if (!BGMAudioSource) return;
    // The switches count 0 as on: 1 stops the music here, and PlayCoinSound plays while the
    // effects switch is 0.
    if (Data().SoundBGMSwitch() == 1)
        BGMAudioSource->Stop();
    else
        BGMAudioSource->Play();
}

void LobbyUIManager::PlayBTNSound() {
    if (SoundManager* sound = SoundManager::Ins()) sound->PlayBtnSound();
}

void LobbyUIManager::PlayCoinSound() {
    if (CoinAudioSource && Data().SoundEffSwitch() == 0) CoinAudioSource->Play();
}

void LobbyUIManager::ToandroidOppo() {
    // The action is optional; calling an empty std::function would throw.
    if (openMoreGames) openMoreGames();
}

}  // namespace lp
