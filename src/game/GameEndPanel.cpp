/*
 * Fills and opens the panel shown once a daily or endless run is over. Each Show method first gets
 * a panel from Open, gives up if that returns null, then switches the pages and sub-pages, writes
 * the texts and connects the buttons. Since the pool may hand back a panel used before, a method
 * turns the opposite page off as well as its own on. Leaving and the video offer go through the
 * callbacks in actions_.
 */
#include "game/GameEndPanel.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Text.h"
#include "foundation/CommandMethod.h"
#include "foundation/EventTriggerListener.h"
#include "foundation/PoolManager.h"
#include "game/GameEndPanelWidgets.h"

namespace lp {

namespace {
/// Shows or hides the widget at `path` under `root`.
void ShowAt(Transform* root, const char* path, bool on) {
    if (Transform* t = root->Find(path)) t->gameObject->SetActive(on);
}

/// Sets the text of the widget at `path` under `root`.
void SetTextAt(Transform* root, const char* path, const std::string& text) {
    // A missing widget, or one without a Text, is passed over, so the rest of the panel is still
    // filled in.
    if (Transform* t = root->Find(path))
        if (auto* label = t->gameObject->GetComponent<Text>()) label->text = text;
}
}  // namespace

GameEndPanel::GameEndPanel(Transform* popLayer, Actions actions)
    : popLayer_(popLayer), actions_(std::move(actions)) {}

void GameEndPanel::ShowEveryDayWin(const std::string& goal, int diamonds) {
    Transform* root = Open();
    if (!root) return;
    ShowAt(root, GameEndPanelWidgets::kSucceed, true);
    ShowAt(root, GameEndPanelWidgets::kFailed, false);
    ShowAt(root, GameEndPanelWidgets::kEveryDayUI, true);
    ShowAt(root, GameEndPanelWidgets::kEndLessUI, false);
    SetTextAt(root, GameEndPanelWidgets::kEveryDayContext, "过关条件: " + goal);
    SetTextAt(root, GameEndPanelWidgets::kEveryDayAward, "+" + std::to_string(diamonds));
    BackOnPress(root, GameEndPanelWidgets::kSucceedBack);
    actions_.armWatchButton(root->Find(GameEndPanelWidgets::kSucceedWatchAds));
}

void GameEndPanel::ShowFailed(bool isEveryDay, const std::string& goal) {
    Transform* root = Open();
    if (!root) return;
    ShowAt(root, GameEndPanelWidgets::kSucceed, false);
    ShowAt(root, GameEndPanelWidgets::kFailed, true);
    ShowAt(root, GameEndPanelWidgets::kFailedEveryDay, isEveryDay);
    ShowAt(root, GameEndPanelWidgets::kFailedEndLess, !isEveryDay);
    // Written for an endless run too, but ShowAt has just hidden this widget there, so the goal
    // does not appear.
    SetTextAt(root, GameEndPanelWidgets::kFailedEveryDay, "过关条件: \n" + goal);
    BackOnPress(root, GameEndPanelWidgets::kFailedBack);
}

// The award is compared with each child's index: tier 3 arrives as 2 and lights the third picture,
// while -1 matches no child and hides them all.
void GameEndPanel::ShowEndLess(const EndLessResult& result) {
    Transform* root = Open();
    if (!root) return;
    ShowAt(root, GameEndPanelWidgets::kSucceed, true);
    ShowAt(root, GameEndPanelWidgets::kFailed, false);
    ShowAt(root, GameEndPanelWidgets::kEndLessUI, true);
    ShowAt(root, GameEndPanelWidgets::kEveryDayUI, false);
    ShowAt(root, GameEndPanelWidgets::kEndLessRecord, result.record);
    SetTextAt(root, GameEndPanelWidgets::kEndLessScore, std::to_string(result.score));
    SetTextAt(root, GameEndPanelWidgets::kEndLessBest, std::to_string(result.best));
    // Only the award of the tier reached shows (a pooled panel may still show another).
    if (Transform* award = root->Find(GameEndPanelWidgets::kEndLessAwards))
        for (int i = 0; i < award->childCount(); ++i)
            award->GetChild(i)->gameObject->SetActive(i == result.award);
    BackOnPress(root, GameEndPanelWidgets::kSucceedBack);
    actions_.armWatchButton(root->Find(GameEndPanelWidgets::kSucceedWatchAds));
}

Transform* GameEndPanel::Open() {
    PoolManager* pool = PoolManager::Ins();
    GameObject* panel = pool ? pool->LoadPrefab(popLayer_, GameEndPanelWidgets::kPath) : nullptr;
    if (!panel) {
        Log::Warning(std::string("面板模板缺失: ") + GameEndPanelWidgets::kPath);
        return nullptr;
    }
    Transform* root = &panel->transform;
    // Keeps GetChild in range when a template has no body child; the panel then opens without the
    // slide.
    if (GameEndPanelWidgets::kBody < root->childCount())
        CommandMethod::OpenPanelAni(root->GetChild(GameEndPanelWidgets::kBody), 1000, 0);
    return root;
}

void GameEndPanel::BackOnPress(Transform* root, const char* path) {
    if (Transform* t = root->Find(path)) {
        // The callback is copied into the handler, so a click does not depend on this object still
        // being alive. Assigning onClick replaces the handler of an earlier opening instead of
        // adding a second.
        auto back = actions_.backToLobby;
        EventTriggerListener::Get(t->gameObject)->onClick = [back](GameObject*) { back(); };
    }
}

}  // namespace lp
