/*
 * Fills and drives the start panel for two game modes. The two CreateStartGamePanel methods open
 * it, pick a level into the shared LevelDataIns and arm the start buttons through SetStart.
 * Toggles then record choices in selectPropsBools, checked against the counts GetSetPropCount last
 * read. A click on an armed button reaches StartGameFun, which copies the choices to LevelDataIns
 * and leaves payment and scene change to LobbyUIManager::LoadGameScene.
 */
#include "lobby/AmusementModelPanel.h"

#include <algorithm>

#include "core/Button.h"
#include "core/Engine.h"
#include "core/Random.h"
#include "core/ServicesBridge.h"
#include "core/Text.h"
#include "core/Toggle.h"
#include "core/Tween.h"
#include "foundation/EventTriggerListener.h"
#include "foundation/GameData.h"
#include "lobby/AmusementModelLayout.h"
#include "lobby/LobbyUIManager.h"

namespace lp {

namespace {

namespace L = AmusementModelLayout;
constexpr float kAniSeconds = 0.2f;

GameData& Data() {
    return *GameData::Ins();
}
LobbyUIManager* Lobby() {
    return LobbyUIManager::Ins();
}
void Show(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void SetText(GameObject* go, const std::string& text) {
    if (Text* t = go ? go->GetComponent<Text>() : nullptr) t->text = text;
}

}  // namespace

// Gives null when the path does not exist, which Show, SetText and SetStart all accept.
GameObject* AmusementModelPanel::Child(const char* path) const {
    Transform* t = transform->Find(path);
    return t ? t->gameObject : nullptr;
}

void AmusementModelPanel::Start() {
    for (int i = 0; i < 3; ++i) {
        if (EventTriggerListener* l = EventTriggerListener::Get(BuyPropObj[i]))
            l->onClick = [this](GameObject* go) { ShowShoppingPanel(go); };
        // SelectProps is a vector and may be shorter than the fixed arrays of three.
        if (i >= static_cast<int>(SelectProps.size())) continue;
        GameObject* prop = SelectProps[i];
        // The listener is told just the new value, so the prop is captured to let OnSelectProp
        // find its slot.
        if (auto* toggle = prop->GetComponent<Toggle>())
            toggle->onValueChanged.AddListener([this, prop](bool on) { OnSelectProp(prop, on); });
    }
    if (GameObject* help = Child(L::kHelp))
        if (auto* b = help->GetComponent<Button>())
            b->onClick.AddListener([] {
                if (Lobby()) Lobby()->ShowSMPanel();
            });
}

void AmusementModelPanel::PlaceProps(const std::array<Vec3, 3>& at) {
    for (int i = 0; i < 3; ++i)
        if (PropTrans[i]) PropTrans[i]->localPosition = at[i];
}

void AmusementModelPanel::SetStart(GameObject* button, bool armed) {
    auto* b = button ? button->GetComponent<Button>() : nullptr;
    if (!b) return;
    // The old listeners go first: the same buttons serve again at the next opening, which would
    // otherwise add another start to the same click.
    b->onClick.RemoveAllListeners();
    b->interactable = armed;
    if (armed) b->onClick.AddListener([this, button] { StartGameFun(button); });
}

void AmusementModelPanel::CreateStartGamePanelByEveryDay() {
    ShowAni();
    PlaceProps(EveryDayPropPos);
    Show(Child(L::kEveryDayPage), true);
    Show(Child(L::kEndLessPage), false);
    Data().LevelDataIns.m_Level = Random::Range(1, GameData::LevelCount);  // never level 75

    StartGameObj = Child(L::kEveryDayStart);
    StartGameByWactkAdsObj = Child(L::kEveryDayVideoStart);
    GameObject* finish = Child(L::kEveryDayFinish);
    SetText(Child(L::kEveryDayGoal), "过关条件：" + Data().GetTitleByEveryDay());
    // -1 means today's challenge is done, 0 offers the paid start, and other counts offer the
    // video start.
    const int n = Data().ChallengesNumber();
    if (GameObject* t = Child(L::kEveryDayFinishToggle))
        if (auto* toggle = t->GetComponent<Toggle>()) toggle->SetIsOnWithoutNotify(n == -1);

    // Both buttons are disarmed first: only the one this page offers starts anything.
    SetStart(StartGameObj, false);
    SetStart(StartGameByWactkAdsObj, false);
    if (n == -1) {
        Show(StartGameObj, false);
        Show(StartGameByWactkAdsObj, false);
        Show(finish, true);
        Show(YiLingQuByEveryDay, true);
        GetSetPropCount();
        return;
    }
    GameObject* active = n == 0 ? StartGameObj : StartGameByWactkAdsObj;
    Show(StartGameObj, n == 0);
    Show(StartGameByWactkAdsObj, n != 0);
    Show(finish, false);
    Show(YiLingQuByEveryDay, false);
    SetStart(active, true);
    GetSetPropCount();
}

void AmusementModelPanel::CreateStartGamePanelByEndLess() {
    ShowAni();
    PlaceProps(EndLessPropPos);
    Show(Child(L::kEveryDayPage), false);
    Show(Child(L::kEndLessPage), true);
    // Range leaves out its upper bound, so the index runs from 0 to 4 and stays inside the five
    // levels.
    Data().LevelDataIns.m_Level = kEndLessLevels[static_cast<size_t>(
        Random::Range(0, static_cast<int>(kEndLessLevels.size())))];

    StartGameObj = Child(L::kEndLessStart);
    StartGameByWactkAdsObj = Child(L::kEndLessVideoStart);
    // The video start is armed whatever the count; the paid one below is disarmed once three
    // attempts are used.
    SetStart(StartGameByWactkAdsObj, true);
    const int n = Data().ChallengesNumberByEndLess();
    // With n at 2 the text reads 2/3 and the paid start is armed; at 3 it reads 3/3 and is
    // disarmed. A negative count is shown as 0.
    if (n < kEndLessPaidPerDay) {
        SetText(Child(L::kEndLessAttempts), "今天挑战次数" + std::to_string(std::max(n, 0)) + "/3");
        SetStart(StartGameObj, true);
    } else {
        SetText(Child(L::kEndLessAttempts), "今天挑战次数3/3");
        SetStart(StartGameObj, false);
    }
    SetText(Child(L::kEndLessBest), std::to_string(Data().HighestScoreByEndLess()));
    GetSetPropCount();
}

void AmusementModelPanel::GetSetPropCount() {
    // OnSelectProp tests this copy, so it has to be read again after props are bought or spent, or
    // the toggles would judge by old numbers.
    propCountArr = Data().GetPropSkillCountArr();
    for (int i = 0; i < 3; ++i)
        if (OwnerNumber[i]) OwnerNumber[i]->text = "x" + std::to_string(propCountArr[i]);
}

void AmusementModelPanel::OnSelectProp(GameObject* go, bool isOn) {
    auto it = std::find(SelectProps.begin(), SelectProps.end(), go);
    if (it == SelectProps.end()) return;
    const size_t p = static_cast<size_t>(it - SelectProps.begin());
    if (p >= 3) return;
    // A prop with none in stock cannot stay chosen. With counts 2, 0, 1 a tap on the second toggle
    // is undone and the store opens; the silent setter keeps the undo from calling this method
    // again.
    if (p >= propCountArr.size() || propCountArr[p] < 1) {
        if (auto* toggle = go->GetComponent<Toggle>()) toggle->SetIsOnWithoutNotify(false);
        selectPropsBools[p] = false;
        ShowShoppingPanel(go);
    } else {
        selectPropsBools[p] = isOn;
    }
    if (Lobby()) Lobby()->PlayBTNSound();
}

void AmusementModelPanel::StartGameFun(GameObject* obj) {
    if (Lobby()) Lobby()->PlayBTNSound();
    LevelData& level = Data().LevelDataIns;
    level.Prop1 = selectPropsBools[0];
    level.Prop2 = selectPropsBools[1];
    level.Prop3 = selectPropsBools[2];
    // The props are spent by the lobby once the start is paid (or the video watched).
    const std::string name = obj ? obj->name : "";
    // The object's name decides how the start is paid, so these names must match the last parts of
    // the button paths in AmusementModelLayout.
    if (name == "StartBtn") {
        if (Lobby()) Lobby()->LoadGameScene(false);
    } else if (name == "LessStartAdsBtn" || name == "StartAdsBtn") {
        if (ServicesBridge* bridge = ServicesBridge::Current())
            bridge->ShowRewardedVideo([] {
                // The lobby is looked up again when the video ends, because it may be gone by
                // then.
                if (LobbyUIManager* lobby = LobbyUIManager::Ins()) lobby->LoadGameScene(true);
            });
    }
}

void AmusementModelPanel::ShowShoppingPanel(GameObject*) {
    // When the lobby lets the store open, its HideGamePanel closes this panel on the way.
    if (Lobby()) Lobby()->ShowStorePanel(0);
}

void AmusementModelPanel::ShowAni() {
    open_ = true;
    Transform* bg = transform->GetChild(0);
    if (!bg) return;
    // Stops a ClosePanel tween still running, which would otherwise pull the same scale towards 0.
    Engine::Ins().tweens().Kill(bg->gameObject);
    Tweens::Scale(bg, 1, kAniSeconds).SetEase(Ease::InFlash).OnComplete([bg] {
        bg->localScale = Vec3::One();
    });
}

void AmusementModelPanel::ClosePanel() {
    open_ = false;
    Transform* bg = transform->GetChild(0);
    if (!bg) return;
    Engine::Ins().tweens().Kill(bg->gameObject);
    Tweens::Scale(bg, 0, kAniSeconds).SetEase(Ease::InFlash).OnComplete([bg] {
        bg->localScale = {0, 0, 0};
    });
}

std::string AmusementModelPanel::PageShown() const {
    // Closing scales Bg down but leaves the pages' active flags alone, so open_ has to be tested
    // before them.
    if (!open_) return "";
    GameObject* every = Child(L::kEveryDayPage);
    return every && every->activeSelf() ? "everyday" : "endless";
}

void AmusementModelPanel::sharedFreegame() {
    if (ServicesBridge* bridge = ServicesBridge::Current())
        bridge->Share([this] { InvokeFreegame(); });
}

void AmusementModelPanel::InvokeFreegame() {
    // isFree skips the stamina charge; the props stored in LevelDataIns are still spent.
    if (Lobby()) Lobby()->LoadGameScene(true);
}

}  // namespace lp
