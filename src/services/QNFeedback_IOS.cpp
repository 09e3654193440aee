/*
 * Marks the version as rated once feedback is sent, then returns the lobby to its main panel.
 */
#include "services/QNFeedback_IOS.h"

#include "core/Log.h"
#include "services/QNGoodReputationSDK_IOS.h"

namespace lp {

void QNFeedback_IOS::OnDestroy() {
    Unregister();
}

void QNFeedback_IOS::OnFeedBackSuccess() {
    Log::Info("意见反馈成功回调...");
    // Stored through a static setter before the instance lookup, so the flag is kept even when no
    // rating object exists.
    QNGoodReputationSDK_IOS::SetIsVersionComment(1);
    QNGoodReputationSDK_IOS* rating = QNGoodReputationSDK_IOS::Ins();
    if (!rating) return;
    if (rating->clearLobbySelection) rating->clearLobbySelection();
    if (rating->showLobbyMainPanel) rating->showLobbyMainPanel();
}

}  // namespace lp
