/*
 * Carries a rewarded-video button from arming to payout. Arm binds the click to Press, Press locks
 * the button and hands the services a callback, and that callback hides the button and calls pay_.
 * awaited_ links the steps: Press sets it, and the callback or ForgetUnder clears it. The click
 * handler and the callback both capture this, so the object has to outlive them.
 */
#include "game/WatchVideoOffer.h"

#include "core/Button.h"
#include "core/GameObject.h"
#include "core/ServicesBridge.h"
#include "core/Text.h"
#include "foundation/EventTriggerListener.h"
#include "game/GameOverPanelWidgets.h"

namespace lp {

WatchVideoOffer::WatchVideoOffer(std::function<void()> pay) : pay_(std::move(pay)) {}

void WatchVideoOffer::Arm(Transform* button) {
    if (!button) return;
    GameObject* go = button->gameObject;
    go->SetActive(true);
    if (auto* b = go->GetComponent<Button>()) b->interactable = true;
    if (GameOverPanelWidgets::kWatchCaption < button->childCount())
        if (auto* text = button->GetChild(GameOverPanelWidgets::kWatchCaption)
                             ->gameObject->GetComponent<Text>())
            text->color = Color::White();
    EventTriggerListener::Get(go)->onClick = [this](GameObject* clicked) { Press(clicked); };
}

void WatchVideoOffer::Press(GameObject* button) {
    Button* b = button ? button->GetComponent<Button>() : nullptr;
    // Once a panel: an unclickable button asks for no second video.
    if (b && !b->interactable) return;
    if (b) b->interactable = false;
    ServicesBridge* services = ServicesBridge::Current();
    if (!services) return;
    awaited_ = button;
    services->ShowRewardedVideo([this] {
        if (awaited_) awaited_->SetActive(false);
        awaited_ = nullptr;
        pay_();
    });
}

void WatchVideoOffer::ForgetUnder(const GameObject* panel) {
    if (!awaited_ || !panel) return;
    // Starts at the button itself and climbs parent by parent, so a panel at any height above it
    // matches.
    for (Transform* t = &awaited_->transform; t; t = t->parent())
        if (t->gameObject == panel) awaited_ = nullptr;
}

}  // namespace lp
