/*
 * Slides the rating pop-up in and wires its three buttons. CreateGoodReputationPanel does both and
 * has to run after the panel is loaded. The handlers work through LobbyLink, whose ShowGamePanel
 * brings back the map and, in a running lobby, scales away the open pop-ups, this one included.
 */
#include "lobby/GoodReputationPanel.h"

#include "core/Button.h"
#include "core/Tween.h"
#include "foundation/PoolManager.h"
#include "lobby/LobbyLink.h"

namespace lp {

void GoodReputationPanel::OnDestroy() {
    Unregister();
}

void GoodReputationPanel::CreateGoodReputationPanel() {
    if (Transform* body = transform->GetChild(GoodReputationPanelWidgets::kBody)) {
        body->localPosition = {-1000, 0, 0};
        Tweens::MoveX(body, 0, 0.2f);
    }
    for (auto [button, action] : {std::pair<Button*, void (GoodReputationPanel::*)()>{
                                      CloseBtn, &GoodReputationPanel::OnClick_CloseFun},
                                  {CommentBtn, &GoodReputationPanel::OnClick_Comment},
                                  {SuggestBtn, &GoodReputationPanel::OnClick_Suggest}}) {
        if (!button) continue;
        // Without this, opening a reused panel again would add one more call to the same click.
        button->onClick.RemoveAllListeners();
        auto handler = action;  // (a structured binding cannot be captured by every compiler)
        button->onClick.AddListener([this, handler] { (this->*handler)(); });
    }
}

void GoodReputationPanel::OnClick_Comment() {
    LobbyLink::PlayBTNSound();
    LobbyLink::ShowGamePanel();
    // Calling an empty std::function throws, so the rating step is skipped when the scene handed
    // none over.
    if (rateWithUrl) rateWithUrl("评论成功");
}

void GoodReputationPanel::OnClick_Suggest() {
    LobbyLink::PlayBTNSound();
    LobbyLink::ShowGamePanel();
}

void GoodReputationPanel::OnClick_CloseFun() {
    LobbyLink::PlayBTNSound();
    LobbyLink::ShowGamePanel();
    if (PoolManager* pool = PoolManager::Ins())
        pool->Dispose(gameObject);
    else
        gameObject->SetActive(false);
}

}  // namespace lp
