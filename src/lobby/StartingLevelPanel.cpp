/*
 * Fills the level start panel for one map, tracks the level and props the player picks, and hands
 * that choice to the game scene. CreateStartGamePanel sets up the rows from the saved pass list,
 * resets column and drawer, then lets SetNextOrRive restore a selection; later clicks arrive
 * through SelectLevel. Both routes meet in MarkSelected, which highlights the button and opens the
 * drawer. The choice stays in selectedLevel and selectPropsBools until StartGameFun copies it into
 * the shared LevelDataIns and asks the lobby to load the scene. Level numbers run on across maps,
 * so a button's number and its global number must not be mixed.
 */
#include "lobby/StartingLevelPanel.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/Button.h"
#include "core/Engine.h"
#include "core/EventSystem.h"
#include "core/Image.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/RectTransform.h"
#include "core/ServicesBridge.h"
#include "core/Text.h"
#include "core/Tween.h"
#include "foundation/CommandMethod.h"
#include "foundation/EventTriggerListener.h"
#include "foundation/GameData.h"
#include "lobby/LobbyUIManager.h"

namespace lp {

namespace {

constexpr float kMoveSeconds = 0.2f;
constexpr float kSelectedScale = 1.05f;
// Measured from the selected button, because MarkSelected makes the arrow its child before placing
// it.
constexpr Vec3 kArrowAt{-320, 0, 0};
constexpr float kColumnX = -29;
// Also the stride of the saved pass list: button 4 of map index 2 is level 4 + 15 * 2 = 34, stored
// at entry 33.
constexpr int kLevelsPerMap = 15;
/// Rows of the list that stay in view above the open drawer.
constexpr int kRowsAboveDrawer = 4;

GameData& Data() {
    return *GameData::Ins();
}

/// The number after the first "_" of a level button's name, or nothing.
std::optional<int> NumberInName(const std::string& name) {
    const size_t at = name.find('_');
    if (at == std::string::npos) return std::nullopt;
    const std::string rest = name.substr(at + 1);
    int n = 0;
    auto [p, err] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    // The digits must reach the end of the name: "Level_7" gives 7, while "Level_7b" and "Level_"
    // give nothing.
    if (err != std::errc() || p != rest.data() + rest.size() || rest.empty()) return std::nullopt;
    return n;
}

// Assigns the handler instead of adding one, so a second call for the same object replaces the
// first.
void OnClick(GameObject* go, std::function<void(GameObject*)> fn) {
    if (EventTriggerListener* l = EventTriggerListener::Get(go)) l->onClick = std::move(fn);
}

LobbyUIManager* Lobby() {
    return LobbyUIManager::Ins();
}

}  // namespace

void StartingLevelPanel::Start() {
    OnClick(StartGameObj, [this](GameObject* go) { StartGameFun(go); });
    OnClick(StartGameByWactkAdsObj, [this](GameObject* go) { StartGameFun(go); });
    OnClick(ClosePropObj, [this](GameObject* go) { ClosePropFun(go); });
    OnClick(OpenHelpBtnObj, [this](GameObject* go) { OpenHelpPanelFun(go); });
    if (CloseBtn) {
        // Cleared first so that one press runs CloseFun once, whatever listeners the button
        // already had.
        CloseBtn->onClick.RemoveAllListeners();
        CloseBtn->onClick.AddListener([this] { CloseFun(); });
    }
    for (int i = 0; i < 3; ++i) {
        OnClick(BuyPropObj[i], [this](GameObject* go) { ShowShoppingPanel(go); });
        // SelectProps is a vector and may hold fewer than three entries, unlike the fixed arrays
        // beside it.
        if (i < static_cast<int>(SelectProps.size()))
            OnClick(SelectProps[i], [this](GameObject* go) { OnSelectProp(go); });
        if (SelectBgBtns[i]) SelectBgBtns[i]->sprite = SelectBgSptrite[0];
    }
}

void StartingLevelPanel::OnDestroy() {
    // The pool destroys closed panels: nobody may reach this one afterwards.
    Unregister();
}

void StartingLevelPanel::CreateStartGamePanel(int mapIndex) {
    // An index out of range becomes the nearest valid map, which keeps the pass list offsets below
    // from going negative.
    selectMapIndex = std::clamp(mapIndex, 0, LobbyUIManager::kMapCount - 1);
    selectedLevel = 0;
    if (Transform* body = transform->GetChild(0)) CommandMethod::OpenPanelAni(body, 1000, 0);
    if (MapNameText) MapNameText->text = LobbyUIManager::MapName(selectMapIndex);

    levelNumberTrans.clear();
    const std::vector<int> pass = Data().GetPassLevelArr();
    const std::string mapName = LobbyUIManager::MapName(selectMapIndex);
    if (LevelTransParent) levelNumberTrans = LevelTransParent->children();
    for (int i = 0; i < static_cast<int>(levelNumberTrans.size()); ++i) {
        Transform* button = levelNumberTrans[i];
        if (auto* b = button->gameObject->GetComponent<Button>()) {
            // Without this a second fill of the same buttons would stack listeners, and one click
            // would run SelectLevel several times.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this, button] { SelectLevel(button); });
        }
        if (Transform* caption = button->GetChild(0))
            if (auto* t = caption->gameObject->GetComponent<Text>())
                t->text = mapName + " .第" + std::to_string(i + 1) + "关";
        const size_t index = static_cast<size_t>(i + kLevelsPerMap * selectMapIndex);
        // One entry drives both stars and lock: 0 locks the button, 1 to 3 light that many stars,
        // and a negative value leaves it open without stars. A level beyond the end of the list
        // counts as 0, hence locked.
        const int entry = index < pass.size() ? pass[index] : 0;
        if (Transform* stars = button->GetChild(1))
            for (int j = 0; j < 3; ++j)
                if (Transform* star = stars->GetChild(3 + j))
                    star->gameObject->SetActive(entry > j);
        if (Transform* lock = button->GetChild(2)) lock->gameObject->SetActive(entry == 0);
        if (auto* b = button->gameObject->GetComponent<Button>()) b->interactable = entry != 0;
    }

    // Only entries above 0 count, so entries 3, 2 and -1 give 5 stars and 2 passed levels. The
    // totals 45 and 15 are written out below and have to follow kLevelsPerMap.
    int stars = 0, passed = 0;
    for (int i = 0; i < kLevelsPerMap; ++i) {
        const size_t index = static_cast<size_t>(i + kLevelsPerMap * selectMapIndex);
        if (index < pass.size() && pass[index] > 0) stars += pass[index], passed += 1;
    }
    if (MapStarsText) MapStarsText->text = std::to_string(stars) + "/45";
    if (MapPassedText) MapPassedText->text = std::to_string(passed) + "/15";

    // These resets must precede SetNextOrRive: a restored selection shows the arrow, scrolls the
    // column and opens the drawer, and a later reset would undo that.
    if (SelectJTImgTrans) SelectJTImgTrans->gameObject->SetActive(false);
    if (LevelTransParent) LevelTransParent->localPosition = {kColumnX, 0, 0};
    InitLevelBtnScale();
    ClosePropFun(nullptr);
    SetNextOrRive();
    GetSetPropCount();
}

// Refreshes propCountArr, which OnSelectProp consults, so it has to run again whenever the owned
// counts change.
void StartingLevelPanel::GetSetPropCount() {
    propCountArr = Data().GetPropSkillCountArr();
    for (int i = 0; i < 3; ++i) {
        const int count = propCountArr[i];
        if (OwnerNumber[i]) OwnerNumber[i]->text = "x" + std::to_string(count);
        if (BuyPropObj[i]) BuyPropObj[i]->SetActive(count < 1);
    }
}

// The number comes from the button's name, not from its place in the list. A name without one is
// logged and the earlier selection stays.
void StartingLevelPanel::SelectLevel(Transform* button) {
    const std::optional<int> n = button ? NumberInName(button->gameObject->name) : std::nullopt;
    if (!n) {
        Log::Warning("关卡按钮名字里没有关卡号：" + (button ? button->gameObject->name : ""));
        return;
    }
    Data().LevelDataIns.m_Level = *n + kLevelsPerMap * selectMapIndex;
    selectedLevel = Data().LevelDataIns.m_Level;
    MarkSelected(button);
    // The drawer comes up over the lower rows: a level chosen there moves up into view.
    if (*n > kRowsAboveDrawer) ScrollTo(*n);
}

void StartingLevelPanel::ScrollTo(int number) {
    // Buttons 1 and 2 scroll one step less than their number, the others by their full number up
    // to 12 steps: button 2 gives y 110, button 3 gives 330 and button 15 gives 1320.
    const int row = number < 3 ? number - 1 : number;
    if (LevelTransParent)
        LevelTransParent->localPosition = {LevelTransParent->localPosition.x,
                                           kRowStep * static_cast<float>(std::min(row, 12)), 0};
}

void StartingLevelPanel::MarkSelected(Transform* button) {
    // Puts the previous selection back to rest. It kills the buttons' tweens, so calling it after
    // the two below would cancel them.
    InitLevelBtnScale();
    Tweens::Scale(button, kSelectedScale, kMoveSeconds);
    Tweens::LocalMoveX(button, kButtonSelectedX, kMoveSeconds);
    if (SelectJTImgTrans) {
        SelectJTImgTrans->SetParent(button, false);
        SelectJTImgTrans->gameObject->SetActive(true);
        SelectJTImgTrans->localPosition = kArrowAt;
    }
    MoveDrawer(kDrawerOpenY);
}

void StartingLevelPanel::SetNextOrRive() {
    KeyValueStore& store = KeyValueStore::Ins();
    const std::string r = store.GetString(kNextOrRiveKey, "");
    const int level = Data().LevelDataIns.m_Level;
    // Without a played level, or with any value but "next" and "rive", the key is cleared and
    // nothing is preselected.
    if (level <= 0 || r == "quit" || r.empty() || (r != "next" && r != "rive")) {
        store.SetString(kNextOrRiveKey, "");
        return;
    }
    // The played level's number within this map, which is also the index of the button after it.
    // On map index 1, level 18 gives k = 3: "next" takes index 3 (button 4), "rive" index 2
    // (button 3). "next" after the fifteenth level gives 15, past a list of fifteen, so nothing is
    // selected.
    const int k = level - kLevelsPerMap * selectMapIndex;
    const int index = r == "next" ? k : k - 1;
    // A remembered level of another map (or a locked one) is not preselected.
    if (index < 0 || index >= static_cast<int>(levelNumberTrans.size())) return;
    Transform* button = levelNumberTrans[index];
    auto* b = button->gameObject->GetComponent<Button>();
    if (b && !b->interactable) return;
    // The shared level advances only once the button is known to exist and be open; a refused
    // preselection leaves it alone.
    if (r == "next") Data().LevelDataIns.m_Level += 1;
    selectedLevel = Data().LevelDataIns.m_Level;
    MarkSelected(button);
    ScrollTo(NumberInName(button->gameObject->name).value_or(1));
}

void StartingLevelPanel::InitLevelBtnScale() {
    for (Transform* button : levelNumberTrans) {
        // A tween still running would keep writing its own scale and x over the rest values set
        // here.
        Engine::Ins().tweens().Kill(button->gameObject);
        button->localScale = Vec3::One();
        button->localPosition.x = kButtonRestX;
    }
}

void StartingLevelPanel::OnSelectProp(GameObject* go) {
    auto it = std::find(SelectProps.begin(), SelectProps.end(), go);
    if (it == SelectProps.end()) return;
    const size_t p = static_cast<size_t>(it - SelectProps.begin());
    // A click on a prop whose count is 0 changes nothing, so a tick can only be set for a prop
    // owned at the last GetSetPropCount.
    if (p >= 3 || p >= propCountArr.size() || propCountArr[p] <= 0) return;
    selectPropsBools[p] = !selectPropsBools[p];
    if (Transform* check = go->transform.GetChild(0))
        check->gameObject->SetActive(selectPropsBools[p]);
    if (SelectBgBtns[p]) SelectBgBtns[p]->sprite = SelectBgSptrite[selectPropsBools[p] ? 1 : 0];
}

void StartingLevelPanel::StartGameFun(GameObject* obj) {
    if (Lobby()) Lobby()->PlayBTNSound();
    // Checks the panel's own choice, not m_Level, which may still hold the level of an earlier
    // game.
    if (selectedLevel <= 0) {
        Log::Warning("还没有选择关卡");
        return;
    }
    Data().gameModel = GameModel::CheckPoint;
    Data().LevelDataIns.m_Level = selectedLevel;
    LevelData& level = Data().LevelDataIns;
    level.Prop1 = selectPropsBools[0];
    level.Prop2 = selectPropsBools[1];
    level.Prop3 = selectPropsBools[2];
    // The props are spent by the lobby once the start is paid (or the video watched).
    const std::string name = obj ? obj->name : "";
    // The clicked object's name decides between the paid and the video start; any other name loads
    // nothing, although the choice is already stored.
    if (name == "StartBtn") {
        if (Lobby()) Lobby()->LoadGameScene(false);
    } else if (name == "StartAdsBtn") {
        if (ServicesBridge* bridge = ServicesBridge::Current())
            bridge->ShowRewardedVideo([] {
                // Looks the lobby up when the callback runs and captures nothing, since this panel
                // may be gone by then.
                if (LobbyUIManager* lobby = LobbyUIManager::Ins()) lobby->LoadGameScene(true);
            });
    }
}

void StartingLevelPanel::MoveDrawer(float y) {
    // The sign of the target tells the states apart: 330 is open, -200 closed. The flag changes at
    // once, ahead of the slide.
    drawerOpen_ = y > 0;
    if (!SelectPropPanel) return;
    // Two slides running together would pull the drawer towards different heights.
    Engine::Ins().tweens().Kill(SelectPropPanel->gameObject);
    Tweens::AnchorPos(SelectPropPanel->transform, {0, y}, kMoveSeconds);
}

void StartingLevelPanel::ClosePropFun(GameObject*) {
    if (Lobby()) Lobby()->PlayBTNSound();
    MoveDrawer(kDrawerClosedY);
}

void StartingLevelPanel::CloseFun() {
    if (Lobby()) Lobby()->ShowGamePanel();
    if (Transform* body = transform->GetChild(0)) CommandMethod::ClosePanelAni(body, gameObject);
    // SetNextOrRive treats "quit" as no request, so a panel the player closed opens next time
    // without a preselected level.
    KeyValueStore::Ins().SetString(kNextOrRiveKey, "quit");
}

void StartingLevelPanel::OpenHelpPanelFun(GameObject*) {
    if (Lobby()) Lobby()->ShowSMPanel();
}

void StartingLevelPanel::ShowShoppingPanel(GameObject*) {
    if (Lobby()) Lobby()->ShowStorePanel(0);
}

// The mini-game build alternates a platform video and a share as the free start.
void StartingLevelPanel::VideoFreeKT() {
    ServicesBridge* bridge = ServicesBridge::Current();
    if (!bridge) return;
    bridge->ShowPlatformVideo("开始", [this] {
        Data().ManagerSetImage(StartImage, "分享");
        // The flag is static, so the turn between video and share outlives this panel;
        // sharedFreeKT sets it back.
        IsVideoBtn_Start = false;
        InvokesharedFreeKT();
    });
}

void StartingLevelPanel::sharedFreeKT() {
    ServicesBridge* bridge = ServicesBridge::Current();
    if (!bridge) return;
    bridge->Share([this] {
        Data().ManagerSetImage(StartImage, "视频");
        IsVideoBtn_Start = true;
        InvokesharedFreeKT();
    });
}

void StartingLevelPanel::InvokesharedFreeKT() {
    if (Lobby()) Lobby()->LoadGameScene(true);
}

}  // namespace lp
