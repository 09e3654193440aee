#pragma once
// Receives the result of the native feedback form: sent feedback counts as this version's
// rating, so the player is not asked again.
#include "core/Singleton.h"

namespace lp {

class QNFeedback_IOS : public Singleton<QNFeedback_IOS> {
public:
    void OnDestroy() override;
    /// The feedback form was sent.
    void OnFeedBackSuccess();
    /// Opens the native feedback form; there is none on this platform.
    void OnClick_ShowFeedback() {}
};

}  // namespace lp
