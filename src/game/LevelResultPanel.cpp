/*
 * Drives the end-of-level panel: loads its prefab into a pop-up layer, fills in its widgets and
 * passes button presses to actions supplied by the owner. Open picks the success page or the
 * failure side, and the other methods work on the transforms it stored. On success, ArmSucceedPage
 * must run before the score, star and record methods, since it finds the widgets they write to. On
 * failure, the revive page and the fail page replace each other. Close clears the stored pointers,
 * which also ends a win animation still running.
 */
#include "game/LevelResultPanel.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Image.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/Time.h"
#include "core/Tween.h"
#include "foundation/CommandMethod.h"
#include "foundation/EventTriggerListener.h"
#include "foundation/GameData.h"
#include "foundation/PoolManager.h"
#include "game/GameOverPanelWidgets.h"

namespace lp {

namespace {

void SetText(Text* t, const std::string& s) {
    if (t) t->text = s;
}

void SetActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Passes null through, so lookups can be chained from a root that failed to load.
Transform* TransformAt(Transform* t, int index) {
    return t ? t->GetChild(index) : nullptr;
}

/// Binds a press on `button` to `action`, the pressed button passed on.
void OnPress(GameObject* button, const std::function<void(GameObject*)>& action) {
    // The listener holds its own copy of `action`, so the binding doesn't refer back to the
    // caller's argument.
    if (button)
        EventTriggerListener::Get(button)->onClick = [action](GameObject* go) { action(go); };
}

}  // namespace

LevelResultPanel::LevelResultPanel(Transform* popLayer, Actions actions)
    : popLayer_(popLayer), actions_(std::move(actions)) {}

Transform* LevelResultPanel::Body() const {
    return root_ ? TransformAt(&root_->transform, GameOverPanelWidgets::kBody) : nullptr;
}

// Call Close before opening again: root_ is overwritten here without destroying the earlier panel,
// and a success opening leaves revivePage_ as it was.
void LevelResultPanel::Open(bool isSucceed) {
    PoolManager* pool = PoolManager::Ins();
    root_ = pool ? pool->LoadPrefab(popLayer_, GameOverPanelWidgets::kPath) : nullptr;
    if (!root_) Log::Warning(std::string("面板模板缺失: ") + GameOverPanelWidgets::kPath);
    Transform* body = Body();
    if (body) CommandMethod::OpenPanelAni(body, 1000, 0);
    succeedPage_ = TransformAt(body, GameOverPanelWidgets::kSucceed);
    failSide_ = TransformAt(body, GameOverPanelWidgets::kFailed);
    if (succeedPage_) succeedPage_->gameObject->SetActive(isSucceed);
    if (failSide_) failSide_->gameObject->SetActive(!isSucceed);
    // Set for a failure only, which is what keeps ReviveOfferOpen false on a success page.
    if (!isSucceed) revivePage_ = TransformAt(failSide_, GameOverPanelWidgets::Failed::kRevivePage);
}

// The returned pointer is already handed to Destroy, so use it to match against stored references,
// not to reach the panel.
GameObject* LevelResultPanel::Close() {
    GameObject* root = root_;
    if (root_) GameObject::Destroy(root_);
    root_ = nullptr;
    succeedPage_ = failSide_ = revivePage_ = nullptr;
    scoreTexts_ = {};
    stars_ = {};
    recordBest_ = nullptr;
    return root;
}

void LevelResultPanel::ArmSucceedPage() {
    if (!succeedPage_) return;
    const Vec3 buttonPos[2] = {{-110, -320, 0}, {130, -320, 0}};
    for (int i = 0; i < 2; ++i) {
        // The two lobby buttons must be neighbouring children starting at kRive, in the same order
        // as buttonPos; the score texts and stars below rely on the same layout.
        if (GameObject* b = ChildObject(succeedPage_, GameOverPanelWidgets::Succeed::kRive + i)) {
            OnPress(b, actions_.lobbyButton);
            b->transform.localPosition = buttonPos[i];
        }
    }
    for (int i = 0; i < 3; ++i) {
        GameObject* t = ChildObject(succeedPage_, GameOverPanelWidgets::Succeed::kScoreText + i);
        scoreTexts_[i] = t ? t->GetComponent<Text>() : nullptr;
        stars_[i] = ChildObject(TransformAt(succeedPage_, GameOverPanelWidgets::Succeed::kStars),
                                GameOverPanelWidgets::kFirstStar + i);
    }
    OnPress(ChildObject(succeedPage_, GameOverPanelWidgets::Succeed::kWatchAds),
            actions_.watchButton);
    recordBest_ = ChildObject(succeedPage_, GameOverPanelWidgets::Succeed::kRecordBest);
    SetActive(recordBest_, false);
}

// Runs across frames and uses `this` after each wait, so the LevelResultPanel must outlive it. The
// best score isn't touched here; SetScore supplies it.
Routine LevelResultPanel::ShowWinPage(int totalScore, int starNum, int gold) {
    constexpr float kSlideIn = 0.25f, kCountUp = 0.8f, kStarEvery = 0.3f, kStarDrop = 0.25f;
    GameObject* panel = root_;
    // Comparing with the root seen at the start stops the routine after Close, and also if a
    // different panel has been opened since.
    auto open = [this, panel] { return root_ == panel && panel && panel->activeSelf(); };
    SetText(scoreTexts_[0], "0");
    SetText(scoreTexts_[2], "0");
    for (GameObject* star : stars_) SetActive(star, false);
    co_await WaitSeconds(kSlideIn);
    for (float t = 0; t < kCountUp && open(); t += Time::deltaTime()) {
        // Fast at first, then slowing: at t = 0.4 of 0.8 s the eased value is 0.875, so a total of
        // 1000 shows 875.
        const float eased = Evaluate(Ease::OutCubic, t / kCountUp);
        SetText(scoreTexts_[0], std::to_string(static_cast<int>(totalScore * eased)));
        co_await NextFrame();
    }
    if (!open()) co_return;
    // The loop ends before an eased value of 1 is written, so the exact total is set here.
    SetText(scoreTexts_[0], std::to_string(totalScore));
    // Capped at 3 to stay inside stars_; zero or less skips the loop.
    for (int i = 0; i < std::min(starNum, 3); ++i) {
        if (!open()) co_return;
        if (GameObject* star = stars_[i]) {
            star->SetActive(true);
            // Shrinks from 2.2 to normal size in 0.25 s, within the 0.3 s gap before the next
            // star.
            star->transform.localScale = Vec3::One() * 2.2f;
            Tweens::Scale(&star->transform, 1.0f, kStarDrop).SetEase(Ease::OutBack);
        }
        // Called even when the star widget is missing; the action itself must be set, as an empty
        // std::function throws.
        actions_.starLit();
        co_await WaitSeconds(kStarEvery);
    }
    if (!open()) co_return;
    SetText(scoreTexts_[2], std::to_string(gold));
    // Zero gold is still shown as "0", but without the callback.
    if (gold > 0) actions_.goldPaid();
}

void LevelResultPanel::ShowStars(int count) {
    for (int i = 0; i < 3; ++i) SetActive(stars_[i], i < count);
}

void LevelResultPanel::SetScore(int score, int best, int gold) {
    SetText(scoreTexts_[0], std::to_string(score));
    SetText(scoreTexts_[1], std::to_string(best));
    SetText(scoreTexts_[2], std::to_string(gold));
}

void LevelResultPanel::ShowRecordBest() {
    SetActive(recordBest_, true);
}

void LevelResultPanel::SetGoldOffer(const std::string& picture, const std::string& caption) {
    GameObject* button = ChildObject(succeedPage_, GameOverPanelWidgets::Succeed::kWatchAds);
    if (!button) return;
    Image* image = nullptr;
    if (Transform* icon = button->transform.Find(GameOverPanelWidgets::kWatchIconName))
        image = icon->gameObject->GetComponent<Image>();
    // Without an icon child carrying an Image, the picture goes on the button itself.
    if (!image) image = button->GetComponent<Image>();
    GameData::Ins()->ManagerSetImage(image, picture);
    std::vector<Text*> texts;
    button->GetComponentsInChildren<Text>(texts, true);
    if (!texts.empty()) texts[0]->text = caption;
    button->SetActive(false);
}

void LevelResultPanel::ShowRevivePage() {
    SetActive(revivePage_ ? revivePage_->gameObject : nullptr, true);
    SetActive(ChildObject(failSide_, GameOverPanelWidgets::Failed::kFailPage), false);
    // Binds children 0 to kButtonCount - 1, so the buttons must come first under the revive page.
    for (int i = 0; i < GameOverPanelWidgets::RevivePage::kButtonCount; ++i)
        OnPress(ChildObject(revivePage_, i), actions_.reviveButton);
}

void LevelResultPanel::ShowFailPage(const std::string& score, const std::string& best) {
    Transform* page = TransformAt(failSide_, GameOverPanelWidgets::Failed::kFailPage);
    SetActive(page ? page->gameObject : nullptr, true);
    // Done before the null check on the page, so the revive offer closes even if the fail page is
    // missing.
    SetActive(revivePage_ ? revivePage_->gameObject : nullptr, false);
    if (!page) return;
    if (GameObject* t = ChildObject(page, GameOverPanelWidgets::FailPage::kScoreText))
        if (auto* label = t->GetComponent<Text>()) label->text = score;
    if (GameObject* t = ChildObject(page, GameOverPanelWidgets::FailPage::kBestScoreText))
        if (auto* label = t->GetComponent<Text>()) label->text = best;
    for (int i : {GameOverPanelWidgets::FailPage::kQuit, GameOverPanelWidgets::FailPage::kRive})
        OnPress(ChildObject(page, i), actions_.lobbyButton);
}

bool LevelResultPanel::ReviveOfferOpen() const {
    // Tests the whole parent chain, so hiding the failure side or the root also counts as closed.
    return root_ && revivePage_ && revivePage_->gameObject->activeInHierarchy();
}

}  // namespace lp
